# Cross build for 32-bit Windows with Debian's MinGW-w64 (posix thread model),
# tests run through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(vowlix_mingw i686-w64-mingw32)
# The posix thread model: the win32 one has no std::thread or std::mutex,
# and GoogleTest needs them.
set(CMAKE_C_COMPILER ${vowlix_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vowlix_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${vowlix_mingw}-windres)
# GCC 12 reports overlapping copies that cannot happen in `"text" +
# std::string(n, c)` at -O2 and above on this 32-bit target (its bug 105329):
# with every warning an error, that false report would fail the build.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

set(CMAKE_FIND_ROOT_PATH /usr/${vowlix_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained PE32 per program: only system DLLs are imported.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The programs' PE header (app/ links them with these): Windows 6.0
# (Vista), whose functions they import, so an older Windows refuses them as
# not valid Win32 programs instead of failing on a missing entry point;
# terminal-server aware; and no link time stamp, so two builds of one
# commit are byte for byte the same.
set(VOWLIX_PE_LINK_OPTIONS
    -Wl,--major-os-version,6,--minor-os-version,0
    -Wl,--major-subsystem-version,6,--minor-subsystem-version,0
    -Wl,--tsaware -Wl,--no-insert-timestamp)
# Release programs carry no symbols: the static libraries' debug sections
# would more than double the exe.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# ctest starts every test executable through Wine.
find_program(VOWLIX_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VOWLIX_WINE})
