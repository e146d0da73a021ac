# vowlix_man_page(SOURCE NAME): configures the man page template SOURCE
# (@PROJECT_VERSION@ and @VOWLIX_RELEASE_DATE@ filled in) into NAME.1.gz and
# installs it in section 1.
find_program(VOWLIX_GZIP gzip REQUIRED)
include(GNUInstallDirs)

# The release's date, as the man pages give it: the date of the newest
# entry of data/debian/changelog (the build checks that entry is this
# version), as YYYY-MM-DD.
set(changelog ${PROJECT_SOURCE_DIR}/data/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} trailers REGEX "^ -- ")
list(GET trailers 0 newest)
if(NOT newest MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "data/debian/changelog: no date in its newest entry's last line: ${newest}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month LESS 0)
    message(FATAL_ERROR "data/debian/changelog: no such month in ${newest}")
endif()
math(EXPR month "${month} + 1")
string(LENGTH "${day}" length)
if(length EQUAL 1)
    set(day 0${day})
endif()
if(month LESS 10)
    set(month 0${month})
endif()
set(VOWLIX_RELEASE_DATE ${year}-${month}-${day})

function(vowlix_man_page source name)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${name}.1)
    configure_file(${source} ${page} @ONLY)
    # Man pages go compressed; -n keeps the date out, so the bytes repeat.
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${VOWLIX_GZIP} -9nc ${page} > ${page}.gz
        DEPENDS ${page} VERBATIM)
    add_custom_target(${name}-man ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
