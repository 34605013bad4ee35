#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build under Wine, measured as bench/startup.sh measures the Linux build: start-up
# time, peak memory and idle cost of tornela.exe against the least Win32 program that does the
# same visible things (windows_startup_baseline, from bench/win32/baseline.cpp), alternately, in
# one Wine prefix of its own on a private X display with a window manager. Wine's server runs for
# the whole measurement, so that no start-up pays for starting it; its own idle CPU is shown too,
# since every timer tick of a program under Wine passes through it. Then the sizes of tornela.exe
# and of the installer. With EARLIER_BUILD_DIR, the game built there (another commit's) runs in the
# same turns too. The start-up is timed by the library first_map_clock of the Linux build,
# preloaded into Wine: to the moment the program's process maps its task box on the X display.
# Usage: windows_startup.sh [BUILD_DIR [EARLIER_BUILD_DIR]]   (default: build-windows/, built by
#        scripts/build-windows.sh, which makes the installer too)
# Environment: RUNS (default 7), IDLE_SECONDS (default 30); THEMED_BASELINE=1 measures against the
# baseline with the game's manifest (windows_startup_baseline_themed) instead; LINUX_BUILD_DIR
# (default build/), where first_map_clock is built.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
source "$root/tests/win32/lib.sh"

readonly RUNS=${RUNS:-7}
readonly IDLE_SECONDS=${IDLE_SECONDS:-30}
readonly GAME="$build/win32/tornela.exe"
readonly BASELINE="$build/bench/win32/windows_startup_baseline${THEMED_BASELINE:+_themed}.exe"
EARLIER_GAME=${2:+$(cd "$2" && pwd)/win32/tornela.exe}
readonly EARLIER_GAME
declare -A WINDOW_TITLE=([$GAME]="$E2E_GAME_TITLE" [$BASELINE]="Основа")
[[ -z $EARLIER_GAME ]] || WINDOW_TITLE[$EARLIER_GAME]=$E2E_GAME_TITLE

for program in "$GAME" "$BASELINE" ${EARLIER_GAME:+"$EARLIER_GAME"}; do
    [[ -f $program ]] || { echo "no $program: run scripts/build-windows.sh" >&2; exit 1; }
done
FIRST_FRAME_CLOCK=$(cd "${LINUX_BUILD_DIR:-$root/build}" && pwd)/bench/first_map_clock.so
readonly FIRST_FRAME_CLOCK
[[ -f $FIRST_FRAME_CLOCK ]] || { echo "no $FIRST_FRAME_CLOCK: build the target first_map_clock" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "no /usr/bin/time (Debian package time)" >&2; exit 1; }

win_init "" ""
cp "$root/data/pr.ini" "$e2e_work/pr.ini"
wineserver -p

# prefix_server: the PID of the Wine server of this prefix, the one whose working folder is the
# prefix's server folder, named after the prefix's device and inode (other prefixes may have
# servers of their own).
prefix_server() {
    local folder pid
    folder=server-$(stat -c '%d %i' "$WINEPREFIX" | awk '{ printf "%x-%x", $1, $2 }')
    for pid in $(pgrep wineserver); do
        if [[ $(readlink "/proc/$pid/cwd") == */"$folder" ]]; then
            echo "$pid"
            return 0
        fi
    done
    return 1
}
e2e_wait_until 10 prefix_server >/dev/null || e2e_fail "Wine's server of the prefix is not running"
SERVER_PID=$(prefix_server)
readonly SERVER_PID SERVER_NAME=wineserver
readonly RUNNER=(wine)
readonly LAUNCH_ENV=()
source "$root/bench/startup-lib.sh"
run_startup_benchmark

installer=$(ls "$build"/tornela-*-setup.exe 2>/dev/null | head -n 1)
printf '%-36s %10.3f MiB\n' "size of tornela.exe" "$(stat -c %s "$GAME" | awk '{ print $1 / 1048576 }')"
if [[ -n $installer ]]; then
    printf '%-36s %10.3f MiB\n' "size of ${installer##*/}" "$(stat -c %s "$installer" | awk '{ print $1 / 1048576 }')"
fi
