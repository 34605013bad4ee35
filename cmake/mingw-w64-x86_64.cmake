# SPDX-License-Identifier: MIT
# Cross-compiles the game for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# The posix thread model gives the standard library its threads and mutexes, which GoogleTest
# needs; every program links its runtime statically, so a .exe needs no DLL beyond Windows' own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(tornela_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${tornela_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tornela_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${tornela_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${tornela_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and tools built here run on this machine under Wine, in the build folder's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
