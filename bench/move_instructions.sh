#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions per move with the mouse on the game's thread (window_benchmark under callgrind),
# with accessibility off and on, after 0, 1,000 and 10,000 moves: a figure that the machine's
# other work does not change, unlike the time. Qt Test has callgrind write its counts right
# around the measured moves (the mode its -callgrind option starts), so the moves made before are
# not counted; each thread is counted apart, and the figure is the game's main thread, where
# every move is made, drawn and announced. The D-Bus threads that carry the announcements to the
# assistive technology bus are left out: their count varies by millions from run to run.
# Usage: move_instructions.sh [BUILD_DIR] [ROW...]
#   (default: build/ and the rows "fresh game", "after 1000 moves" and "after 10000 moves"; needs
#   the target window_benchmark, valgrind, Xvfb, dbus and at-spi2-core; about 15 minutes)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
rows=("$@")
[[ ${#rows[@]} -gt 0 ]] || rows=("fresh game" "after 1000 moves" "after 10000 moves")
benchmark="$build/bench/window_benchmark"
[[ -x $benchmark ]] || { echo "no $benchmark: build the target window_benchmark" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind not found" >&2; exit 1; }
readonly MOVES=40
# Past Qt Test's five minutes a test function is ended as hung; under callgrind 10,000 moves take
# longer.
export QTEST_FUNCTION_TIMEOUT=3600000

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tornela-instructions.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# instructions_per_move ROW
instructions_per_move() {
    rm -f "$scratch"/callgrind.out.*
    (cd "$scratch" && "$root/scripts/with-accessibility-bus.sh" valgrind --tool=callgrind \
        --separate-threads=yes --instr-atstart=yes --quiet \
        "$benchmark" -callgrindchild -iterations "$MOVES" "pressAndRelease:$1" >"$scratch/log" 2>&1) ||
        { cat "$scratch/log" >&2; return 1; }
    # Qt Test runs the measured moves twice and has each run written out; the main thread's (01)
    # last one is taken.
    local dump
    dump=$(find "$scratch" -name 'callgrind.out.*.[0-9]-01' | sort -V | tail -n 1)
    [[ -n $dump ]] || { echo "callgrind wrote no counts for \"$1\"" >&2; return 1; }
    echo $(($(sed -n 's/^summary: //p' "$dump") / MOVES))
}

for accessibility in off on; do
    if [[ $accessibility == on ]]; then
        export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    fi
    for row in "${rows[@]}"; do
        printf 'accessibility %-3s  %-18s  %10d instructions per move\n' \
            "$accessibility" "$row" "$(instructions_per_move "$row")"
    done
done
