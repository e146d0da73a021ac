# GoogleTest for native and cross builds, and a helper to add a suite.
enable_testing()
if(CMAKE_CROSSCOMPILING)
    # The cross compiler has no prebuilt GoogleTest: build it from source.
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gmock ALIAS gmock)
    add_library(GTest::gtest_main ALIAS gtest_main)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# vowlix_gtest(NAME name SOURCES ... LIBS ...): one GoogleTest executable,
# its cases registered with ctest.
function(vowlix_gtest)
    cmake_parse_arguments(arg "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${arg_NAME} ${arg_SOURCES})
    vowlix_warnings(${arg_NAME})
    target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS} GTest::gtest_main)
    gtest_discover_tests(${arg_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
