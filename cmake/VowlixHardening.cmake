# VOWLIX_DEB_HARDENING: builds with the flags Debian builds its packages
# with, as `dpkg-buildflags` gives them with every hardening feature on
# (fortified functions, stack protector, read-only relocations bound at
# start). The package preset turns it on; it applies to everything built.
option(VOWLIX_DEB_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" OFF)

if(VOWLIX_DEB_HARDENING)
    find_program(VOWLIX_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    # vowlix_buildflags(VAR FLAG): VAR becomes dpkg-buildflags' value of FLAG.
    function(vowlix_buildflags var flag)
        # Run from the source folder: its file-prefix map then names it.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${VOWLIX_DPKG_BUILDFLAGS} --get ${flag}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        set(${var} "${value}" PARENT_SCOPE)
    endfunction()
    vowlix_buildflags(cppflags CPPFLAGS)
    vowlix_buildflags(cxxflags CXXFLAGS)
    vowlix_buildflags(ldflags LDFLAGS)
    string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
endif()
