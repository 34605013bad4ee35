#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game for Windows with MinGW-w64 into build-windows/: tornela.exe, its tests (run them
# with `ctest --test-dir build-windows`, under Wine) and, with the target `windows_packages`, the
# portable zip and the installer. Installs the Debian packages it needs first. BUILD_DIR names
# another build folder.
# Usage: [BUILD_DIR=FOLDER] build-windows.sh [CMAKE_OPTION...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-windows}

"$root/scripts/install-deps.sh" windows
"$root/scripts/configure.sh" "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel "$@"
cmake --build "$build" -j "$(nproc)"
