# The word data the Windows zip carries beside the programs, as Windows has
# neither WordNet nor a system word list: categories.txt, the word
# categories made from Debian's wordnet-base at build time by
# vowlix-categories, a program of the build machine (built here in a
# native build of its own, as this build makes Windows programs); words.txt,
# Debian's wamerican list, the base list --discover draws random phrases
# from; and words-copyright.txt, that list's copyright notice.
include(ExternalProject)

foreach(data IN ITEMS "WORDNET_INDEX;index.noun;/usr/share/wordnet" "WORDNET_DATA;data.noun;/usr/share/wordnet"
                      "WORD_LIST;words;/usr/share/dict" "WORD_LIST_COPYRIGHT;copyright;/usr/share/doc/wamerican")
    list(GET data 0 variable)
    list(GET data 1 file)
    list(GET data 2 folder)
    find_file(VOWLIX_${variable} ${file} PATHS ${folder} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endforeach()

set(host_tools ${PROJECT_BINARY_DIR}/host-tools)
set(categories_tool ${host_tools}/app/vowlix-categories${CMAKE_HOST_EXECUTABLE_SUFFIX})
ExternalProject_Add(vowlix_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_tools}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVOWLIX_QT=OFF -DVOWLIX_WIN32=OFF -DVOWLIX_TESTS=OFF -DVOWLIX_BENCH=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_tools} --target vowlix-categories
    # The native build is asked each time; it rebuilds only what changed.
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${categories_tool})

set(word_data ${CMAKE_CURRENT_BINARY_DIR}/package)
add_custom_command(OUTPUT ${word_data}/categories.txt
    COMMAND ${categories_tool} ${VOWLIX_WORDNET_INDEX} ${VOWLIX_WORDNET_DATA} ${word_data}/categories.txt
    DEPENDS vowlix_host_tools ${categories_tool} ${VOWLIX_WORDNET_INDEX} ${VOWLIX_WORDNET_DATA}
    COMMENT "Writing the word categories from WordNet" VERBATIM)
add_custom_target(vowlix_word_categories ALL DEPENDS ${word_data}/categories.txt)

# The notice with CR LF line ends, as the readme has them for Notepad.
file(READ ${VOWLIX_WORD_LIST_COPYRIGHT} notice)
string(REPLACE "\n" "\r\n" notice "${notice}")
file(WRITE ${word_data}/words-copyright.txt "${notice}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VOWLIX_WORD_LIST_COPYRIGHT})

install(FILES ${word_data}/categories.txt ${word_data}/words-copyright.txt DESTINATION .)
install(FILES ${VOWLIX_WORD_LIST} DESTINATION . RENAME words.txt)
