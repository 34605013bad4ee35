#!/usr/bin/env bash
# Checks the formatting, then builds the game twice and runs every test in each build:
#   build/       g++, the configuration the game is played in;
#   build-asan/  clang++ with AddressSanitizer, UndefinedBehaviorSanitizer and the libFuzzer
#                targets.
# clang-tidy runs between the second build and its tests. Anything that fails stops the run
# with a non-zero exit. Run again with nothing changed, it only re-runs the tests.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

build() {
    local folder=$1
    shift
    "$root/scripts/configure.sh" "$folder" "$@"
    cmake --build "$folder" -j "$jobs"
}

run_tests() {
    (cd "$1" && ctest --output-on-failure -j "$jobs")
}

"$root/scripts/install-deps.sh" test
"$root/scripts/check-format.sh" "$root"

build "$root/build"
run_tests "$root/build"

build "$root/build-asan" -DCMAKE_CXX_COMPILER=clang++ -DTORNELA_SANITIZE=ON -DTORNELA_FUZZ=ON
# Each file is analysed once, with its g++ build's flags; the fuzz target, which only the
# sanitizer build compiles, with that build's.
"$root/scripts/check-tidy.sh" "$root" "$root/build" "$root/build-asan"

# Stop at the first finding, with the whole stack, so a report points at its cause.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
run_tests "$root/build-asan"
