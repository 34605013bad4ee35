#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the formatting, then builds the game three times, with every warning an error, and runs
# every test in each build:
#   build/          g++, the configuration the game is played in;
#   build-asan/     clang++ with AddressSanitizer, UndefinedBehaviorSanitizer and the libFuzzer
#                   targets;
#   build-windows/  MinGW-w64, the Windows game, its zip and its installer, tested under Wine;
#   build-web/      emscripten, the game as a web page, played in Chromium and Firefox, and the
#                   core's and frontend's tests run under Node, whose standard library differs.
# Each build folder gets the options these builds need, whatever the play command or a packager
# left in it. clang-tidy runs between the second build and its tests. Anything that fails stops the
# run with a non-zero exit, and so does a build without tests, an end-to-end or package test that
# skips itself (its tools were installed first), or any test that skips without naming why. Run
# again with nothing changed, it only re-runs the tests.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

build() {
    local folder=$1
    shift
    "$root/scripts/configure.sh" "$folder" -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
    cmake --build "$folder" -j "$jobs"
}

# skip_reasons BUILD_DIR NAME...: "NAME: REASON" for each named test of the folder's last ctest
# run, REASON empty where its output names none. GoogleTest writes its reason on the line after
# "FILE:LINE: Skipped"; the end-to-end tests write "SKIPPED: REASON".
skip_reasons() {
    local log="$1/Testing/Temporary/LastTest.log"
    shift
    awk -v names="$*" '
        BEGIN { split(names, list, " "); for (i in list) wanted[list[i]] = 1 }
        $1 ~ /^[0-9]+\/[0-9]+$/ && $2 == "Test:" { name = $3; reason = ""; next_line_says = 0; next }
        !(name in wanted) { next }
        next_line_says { if ($0 != "") reason = $0; next_line_says = 0 }
        /: Skipped$/ { next_line_says = 1 }
        /SKIPPED: / { reason = $0; sub(/.*SKIPPED: /, "", reason) }
        $0 == "<end of output>" { print name ": " reason; delete wanted[name] }' "$log"
}

# run_tests BUILD_DIR: every test of the build, with the skips it allows.
run_tests() {
    local folder=$1 skipped reasons line failed=0
    (cd "$folder" && ctest --output-on-failure --no-tests=error -j "$jobs") | tee "$folder/ctest.log"
    skipped=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$folder/ctest.log")
    [[ -n $skipped ]] || return 0
    # shellcheck disable=SC2086  # one test name a word
    reasons=$(skip_reasons "$folder" $skipped)
    while IFS= read -r line; do
        if [[ $line =~ ^(e2e|package|windows) ]]; then
            echo "Skipped where its tools were installed first: $line" >&2
            failed=1
        elif [[ $line == *": " ]]; then
            echo "Skipped without naming why: ${line%: }" >&2
            failed=1
        else
            echo "Skipped, as it may be here: $line"
        fi
    done <<<"$reasons"
    return "$failed"
}

"$root/scripts/install-deps.sh" test
"$root/scripts/check-format.sh" "$root"

# The compilers by their full paths, as CMake keeps them in its cache.
build "$root/build" -DCMAKE_CXX_COMPILER="$(command -v g++)" -DTORNELA_SANITIZE=OFF -DTORNELA_FUZZ=OFF
run_tests "$root/build"

build "$root/build-asan" -DCMAKE_CXX_COMPILER="$(command -v clang++)" -DTORNELA_SANITIZE=ON -DTORNELA_FUZZ=ON
# The game for Windows, cross-built; its tests run last, under Wine.
"$root/scripts/build-windows.sh" -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# The game as a web page; its tests run last, in the browsers.
"$root/scripts/build-web.sh" -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# Each file is analysed once, with its g++ build's flags; the fuzz target, which only the
# sanitizer build compiles, with that build's, the Windows front end with the MinGW build's and the
# web page's with emscripten's.
"$root/scripts/check-tidy.sh" "$root" "$root/build" "$root/build-asan" "$root/build-windows" "$root/build-web"

# Stop at the first finding, with the whole stack, so a report points at its cause; the
# symbolizer names the functions in it, and the leak suppressions match those names.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
run_tests "$root/build-asan"

# The game for Windows: the core's tests, the game played and the installer run, all under Wine.
run_tests "$root/build-windows"

# The core's and frontend's tests under Node, with the browser's standard library (emscripten's
# libc++, not the libstdc++ of the builds above), and the web page played in Chromium and Firefox.
run_tests "$root/build-web"
