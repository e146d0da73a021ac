# `cpack` in a build folder: on Linux the Debian package of both programs
# (vowlix_<version>_amd64.deb, dependencies from dpkg-shlibdeps, with its
# copyright file and changelog; build it from the package preset, which has
# Debian's hardening flags), for Windows
# the zip of both programs with a sample Dic.ini, a readme, a word list and
# the word categories (Vowlix-<version>-win32.zip). Both land in the build's packages/ folder.
set(CPACK_PACKAGE_NAME vowlix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VOWLIX_MAKER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/vowlix")
set(CPACK_PACKAGE_CONTACT "${VOWLIX_MAKER} <vowlix@example.org>")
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
    # It helps with puzzles but holds no game of its own.
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Qt's own Wayland platform: without it the window runs through XWayland.
    # A word list, /usr/share/dict/words, and WordNet's nouns: the base list
    # and the word categories of --discover.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, wamerican | wordlist, wordnet-base")
    # Below the summary line; CPack indents each line as Debian wants.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The phrases of a left column share a hidden property of their letters.
Vowlix finds which phrase of a right column shares it too, testing how
many letters of a set a phrase holds and whether letters of the set and
other letters alternate. vowlix-search runs the same search over whole
word lists from the command line, and with --discover names the property
itself: every letter set under which each rule holds, the letter sets
puzzle setters use, and phrase properties beyond the two rules.")

    # Debian's documentation files: the copyright notice and, as a native
    # package has, the changelog compressed. The changelog's newest entry is
    # the version built.
    include(GNUInstallDirs)
    find_program(VOWLIX_GZIP gzip REQUIRED)
    set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
    set(changelog ${PROJECT_SOURCE_DIR}/data/debian/changelog)
    file(STRINGS ${changelog} newest LIMIT_COUNT 1)
    if(NOT newest MATCHES "^vowlix \\(${PROJECT_VERSION}\\) ")
        message(FATAL_ERROR "data/debian/changelog has no entry for ${PROJECT_VERSION} at its top: ${newest}")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
        COMMAND ${VOWLIX_GZIP} -9nc ${changelog} > ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DEPENDS ${changelog} VERBATIM)
    add_custom_target(vowlix-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
    install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
            DESTINATION ${doc_dir})
endif()

include(CPack)
