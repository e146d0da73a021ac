# vowlix_man_page(SOURCE NAME): configures the man page template SOURCE
# (@PROJECT_VERSION@ filled in) into NAME.1.gz and installs it in section 1.
find_program(VOWLIX_GZIP gzip REQUIRED)
include(GNUInstallDirs)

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
