#!/usr/bin/env bash
# Checks the formatting, then builds the game twice, with every warning an error, and runs every
# test in each build:
#   build/       g++, the configuration the game is played in;
#   build-asan/  clang++ with AddressSanitizer, UndefinedBehaviorSanitizer and the libFuzzer
#                targets.
# clang-tidy runs between the second build and its tests; the end-to-end tests run once more
# under the C locale, as on a machine where no locale is set. Anything that fails, and any test
# that skips itself, stops the run with a non-zero exit. Run again with nothing changed, it only
# re-runs the tests.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

build() {
    local folder=$1
    shift
    "$root/scripts/configure.sh" "$folder" "$@"
    cmake --build "$folder" -j "$jobs"
}

# The tests that drive the game through an X display, a window manager and X tools; they skip
# themselves where those are missing.
readonly display_tests='e2e|e2e_hostile|package_install'

# run_tests BUILD_DIR [CTEST_OPTION...]: a display test that skips itself counts as a failure
# here, where its tools were installed first.
run_tests() {
    local folder=$1
    shift
    (cd "$folder" && ctest --output-on-failure -j "$jobs" "$@") | tee "$folder/ctest.log"
    if grep -qE " - ($display_tests) \(Skipped\)" "$folder/ctest.log"; then
        echo "End-to-end tests skipped themselves (see above): the run is not complete." >&2
        return 1
    fi
}

"$root/scripts/install-deps.sh" test
"$root/scripts/check-format.sh" "$root"

build "$root/build" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
run_tests "$root/build"
# The window titles and the tools that read them depend on the locale.
(
    unset LANG LANGUAGE "${!LC_@}"
    run_tests "$root/build" -R "^($display_tests)\$"
)

build "$root/build-asan" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DTORNELA_SANITIZE=ON -DTORNELA_FUZZ=ON
# Each file is analysed once, with its g++ build's flags; the fuzz target, which only the
# sanitizer build compiles, with that build's.
"$root/scripts/check-tidy.sh" "$root" "$root/build" "$root/build-asan"

# Stop at the first finding, with the whole stack, so a report points at its cause.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
run_tests "$root/build-asan"
