#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One move with the mouse (window_benchmark) with accessibility off and on, on a private X display
# with its own assistive technology bus, as a player with a screen reader runs the game. Each row
# is timed over a fixed number of moves, so that the moves made before it, 100,000 in the longest
# game, are made only twice (Qt Test warms up once), not for every trial count.
# Usage: move_accessibility.sh [BUILD_DIR] [BENCHMARK_ARGUMENT...]
#   (default: build/ and -iterations 200; needs the target window_benchmark, Xvfb, dbus and
#   at-spi2-core)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
arguments=("$@")
[[ ${#arguments[@]} -gt 0 ]] || arguments=(-iterations 200)
benchmark="$build/bench/window_benchmark"
[[ -x $benchmark ]] || { echo "no $benchmark: build the target window_benchmark" >&2; exit 1; }
# Past Qt Test's five minutes a test function is ended as hung; 100,000 moves take longer.
export QTEST_FUNCTION_TIMEOUT=7200000

echo "=== accessibility off"
"$root/scripts/with-accessibility-bus.sh" "$benchmark" "${arguments[@]}"
echo "=== accessibility on"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$root/scripts/with-accessibility-bus.sh" "$benchmark" "${arguments[@]}"
