#!/usr/bin/env bash
# Builds the game twice and runs every test in each build:
#   build/       g++, the configuration the game is played in;
#   build-asan/  clang++ with AddressSanitizer, UndefinedBehaviorSanitizer and the libFuzzer
#                targets, plus the clang-format and clang-tidy checks as tests.
# Anything that fails stops the run with a non-zero exit. Run again with nothing changed, it
# only re-runs the tests.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

build_and_test() {
    local build=$1
    shift
    "$root/scripts/configure.sh" "$build" "$@"
    cmake --build "$build" -j "$jobs"
    (cd "$build" && ctest --output-on-failure -j "$jobs")
}

"$root/scripts/install-deps.sh" test

build_and_test "$root/build"

# Stop at the first finding, with the whole stack, so a report points at its cause.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build_and_test "$root/build-asan" -DCMAKE_CXX_COMPILER=clang++ -DTORNELA_SANITIZE=ON -DTORNELA_FUZZ=ON \
    -DTORNELA_LINT=ON
