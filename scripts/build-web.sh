#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game as a web page with emscripten into build-web/: site/ is the folder to serve
# (`python3 -m http.server -d build-web/site`), tornela-VERSION-web.zip the same packed. With
# -DBUILD_TESTING=ON the build also has the page's tests (`ctest --test-dir build-web`). Installs
# the Debian packages it needs first.
# Usage: build-web.sh [CMAKE_OPTION...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-web

"$root/scripts/install-deps.sh" web
# Debian's emscripten finds its JavaScript tools through Node's system folder. Its library cache
# is frozen and prebuilt: EM_CACHE must stay unset, or emscripten looks for it elsewhere.
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
# emcmake adds emscripten's toolchain to the configuration.
emcmake "$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF "$@"
cmake --build "$build" -j "$(nproc)"
