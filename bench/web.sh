#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page's sizes, time to its first painted board and memory (bench/web.cjs), and the cost
# of a move in a long game (bench/webLongGame.cjs), in Chromium and Firefox, from a build of the page with its tests, whose npm installed the browser driver.
# Usage: web.sh [BUILD_WEB_DIR]   (default: build-web/, as `scripts/build-web.sh -DBUILD_TESTING=ON`
# makes it). Environment: RUNS (default 7), and MOVES and TIMED as webLongGame.cjs reads them.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-web}" && pwd)
[[ -d "$build/tests/web/node_modules/puppeteer-core" ]] ||
    { echo "no puppeteer-core in $build: build with scripts/build-web.sh -DBUILD_TESTING=ON" >&2; exit 1; }
export NODE_PATH="$build/tests/web/node_modules"
node "$root/bench/web.cjs" "$build/site"
node "$root/bench/webLongGame.cjs" "$build/site"
