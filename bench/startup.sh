#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time, peak memory and idle cost of the game against the least Qt Widgets program that
# does the same visible things (startup_baseline, from baseline.cpp), on a private X display with
# a window manager. The two run alternately so that whatever else the machine does weighs on both
# alike; the medians of RUNS runs each are printed with the ratio game/baseline.
# Usage: startup.sh [BUILD_DIR]   (default: build/; needs the targets tornela and startup_baseline)
# Environment: RUNS (default 7), IDLE_SECONDS (default 30).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
source "$root/tests/e2e/lib.sh"

readonly RUNS=${RUNS:-7}
readonly IDLE_SECONDS=${IDLE_SECONDS:-30}
readonly GAME="$build/app/tornela"
readonly BASELINE="$build/bench/startup_baseline"
# The title of each program's main window.
declare -A WINDOW_TITLE=([$GAME]="$E2E_GAME_TITLE" [$BASELINE]="Основа")

for program in "$GAME" "$BASELINE"; do
    [[ -x $program ]] || { echo "no $program: build the targets tornela and startup_baseline" >&2; exit 1; }
done
command -v /usr/bin/time >/dev/null || { echo "no /usr/bin/time (Debian package time)" >&2; exit 1; }

e2e_init ""
e2e_start_display
cp "$root/data/pr.ini" "$e2e_work/pr.ini"
mkdir -m 700 "$e2e_work/runtime"

readonly RUNNER=()
readonly LAUNCH_ENV=(QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$e2e_work/runtime")
readonly SERVER_PID=""
source "$root/bench/startup-lib.sh"
run_startup_benchmark
