# GoogleTest for native and cross builds, and a helper to add a suite.
enable_testing()
if(CMAKE_CROSSCOMPILING)
    # The cross compiler has no prebuilt GoogleTest: build it from source.
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Its own CMake files name the targets GTest::gtest, GTest::gtest_main, ...
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# vowlix_gtest(NAME name SOURCES ... LIBS ... [PREFIX text]): one GoogleTest
# executable, its cases registered with ctest, their names after PREFIX.
function(vowlix_gtest)
    cmake_parse_arguments(arg "" "NAME;PREFIX" "SOURCES;LIBS" ${ARGN})
    add_executable(${arg_NAME} ${arg_SOURCES})
    vowlix_warnings(${arg_NAME})
    target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS} GTest::gtest_main)
    gtest_discover_tests(${arg_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${arg_PREFIX}")
endfunction()
