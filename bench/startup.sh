#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time, peak memory and idle cost of the game against the least Qt Widgets program that
# does the same visible things (startup_baseline, from baseline.cpp), on a private X display with
# a window manager. The two run alternately so that whatever else the machine does weighs on both
# alike; the medians of RUNS runs each are printed with the ratio game/baseline.
# With EARLIER_BUILD_DIR, the game built there (another commit's) runs in the same turns too.
# Usage: startup.sh [BUILD_DIR [EARLIER_BUILD_DIR]]   (default: build/; needs the targets tornela,
#        startup_baseline and first_frame_clock)
# Environment: RUNS (default 7), IDLE_SECONDS (default 30; 0 leaves the idle cost out).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
source "$root/tests/e2e/lib.sh"

readonly RUNS=${RUNS:-7}
readonly IDLE_SECONDS=${IDLE_SECONDS:-30}
readonly GAME="$build/app/tornela"
readonly BASELINE="$build/bench/startup_baseline"
EARLIER_GAME=${2:+$(cd "$2" && pwd)/app/tornela}
readonly EARLIER_GAME
# The title of each program's main window.
declare -A WINDOW_TITLE=([$GAME]="$E2E_GAME_TITLE" [$BASELINE]="Основа")
[[ -z $EARLIER_GAME ]] || WINDOW_TITLE[$EARLIER_GAME]=$E2E_GAME_TITLE

for program in "$GAME" "$BASELINE" ${EARLIER_GAME:+"$EARLIER_GAME"} "$build/bench/first_frame_clock.so"; do
    [[ -x $program ]] || { echo "no $program: build the targets tornela, startup_baseline and first_frame_clock" >&2; exit 1; }
done
command -v /usr/bin/time >/dev/null || { echo "no /usr/bin/time (Debian package time)" >&2; exit 1; }

e2e_init ""
e2e_start_display
cp "$root/data/pr.ini" "$e2e_work/pr.ini"
mkdir -m 700 "$e2e_work/runtime"

readonly RUNNER=()
readonly LAUNCH_ENV=(QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$e2e_work/runtime")
readonly SERVER_PID=""
readonly FIRST_FRAME_CLOCK="$build/bench/first_frame_clock.so"
source "$root/bench/startup-lib.sh"
run_startup_benchmark
