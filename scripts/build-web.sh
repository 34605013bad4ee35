#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game as a web page with emscripten into build-web/: site/ is the folder to serve
# (`python3 -m http.server -d build-web/site`), tornela-VERSION-web.zip the same packed. With
# -DBUILD_TESTING=ON the build also has the page's tests (`ctest --test-dir build-web`). Installs
# the Debian packages it needs first. BUILD_DIR names another build folder.
# Usage: [BUILD_DIR=FOLDER] build-web.sh [CMAKE_OPTION...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-web}

"$root/scripts/install-deps.sh" web
# Debian's emscripten finds its JavaScript tools through Node's system folder. Its library cache
# is frozen and prebuilt: EM_CACHE must stay unset, or emscripten looks for it elsewhere.
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
# Programs built for the build's own use run under Node.js as it is: emcmake would give it
# --experimental-wasm-threads, which Node.js 20 refuses, threads being no longer an experiment.
options=(-DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)")
# A build for playing goes without the tests, whose browser driver npm would fetch.
[[ " $* " == *" -DBUILD_TESTING="* ]] || options+=(-DBUILD_TESTING=OFF)
# emcmake adds emscripten's toolchain to the configuration.
emcmake "$root/scripts/configure.sh" "$build" "${options[@]}" "$@"
cmake --build "$build" -j "$(nproc)"
