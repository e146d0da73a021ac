# `cpack` in a build folder: on Linux the Debian package of both programs
# (vowlix_<version>_amd64.deb, dependencies from dpkg-shlibdeps), for Windows
# the zip of both programs with a sample Dic.ini and a readme
# (Vowlix-<version>-win32.zip). Both land in the build's packages/ folder.
set(CPACK_PACKAGE_NAME vowlix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vowlix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/vowlix")
set(CPACK_PACKAGE_CONTACT "The Vowlix developers <vowlix@example.org>")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME Vowlix-${PROJECT_VERSION}-win32)
    # The zip unpacks into a folder of its own.
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Below the summary line; CPack indents each line as Debian wants.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The phrases of a left column share a hidden property of their letters.
Vowlix finds which phrase of a right column shares it too, testing how
many letters of a set a phrase holds and whether letters of the set and
other letters alternate. vowlix-search runs the same search over whole
word lists from the command line.")
endif()

include(CPack)
