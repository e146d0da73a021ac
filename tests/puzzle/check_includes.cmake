# The core includes nothing of the system and nothing of ours beyond itself:
# every #include <...> in puzzle/ is a header of the C++ standard library or
# the compiler's vector intrinsics, every #include "..." one of puzzle/.
# Run as: cmake -DPUZZLE_DIR=... -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(standard
    algorithm any array atomic barrier bit bitset cassert cctype cerrno cfloat charconv chrono
    cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
    csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
    deque exception execution filesystem forward_list fstream functional future initializer_list
    iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource
    mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
    semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf
    string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version
    # The compiler's own vector intrinsics, for the block pass on x86.
    immintrin.h tmmintrin.h)

file(GLOB_RECURSE sources "${PUZZLE_DIR}/*.h" "${PUZZLE_DIR}/*.cpp")
set(found "")
foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "include[ \t]*<([^>]*)>")
            if(NOT CMAKE_MATCH_1 IN_LIST standard)
                string(APPEND found "\n  puzzle/${name}: <${CMAKE_MATCH_1}>")
            endif()
        elseif(NOT line MATCHES "include[ \t]*\"puzzle/[^\"]*\"")
            string(APPEND found "\n  puzzle/${name}: ${line}")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "puzzle/ includes headers outside the C++ standard library and itself:${found}")
endif()
list(LENGTH sources count)
message(STATUS "puzzle/: ${count} files, standard headers only")
