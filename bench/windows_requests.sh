#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How many requests tornela.exe and the baseline of bench/windows_startup.sh make to Wine's server
# from their start until their task box is shown. Each is a round trip through the server, and
# the round trips are most of what a start-up under Wine costs beyond loading its libraries; unlike
# the time, the count does not change with the machine's load. The programs start in turns in one
# Wine prefix whose server logs every request with the thread that made it (wineserver -d1); the
# counts are those of the program's own threads, up to the request that shows its first window,
# the task box. With EARLIER_BUILD_DIR, the game built there (another commit's) is counted too.
# Usage: windows_requests.sh [BUILD_DIR [EARLIER_BUILD_DIR]]   (default: build-windows/)
# Environment: RUNS (default 3); the counts of one program differ by a few from run to run.
# THEMED_BASELINE=1 counts the baseline with the game's manifest (windows_startup_baseline_themed)
# instead.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
source "$root/tests/win32/lib.sh"

readonly RUNS=${RUNS:-3}
readonly GAME="$build/win32/tornela.exe"
readonly BASELINE="$build/bench/win32/windows_startup_baseline${THEMED_BASELINE:+_themed}.exe"
EARLIER_GAME=${2:+$(cd "$2" && pwd)/win32/tornela.exe}
readonly EARLIER_GAME
readonly PROGRAMS=("$GAME" ${EARLIER_GAME:+"$EARLIER_GAME"} "$BASELINE")

for program in "${PROGRAMS[@]}"; do
    [[ -f $program ]] || { echo "no $program: run scripts/build-windows.sh" >&2; exit 1; }
done

win_init "" ""
cp "$root/data/pr.ini" "$e2e_work/pr.ini"
readonly RUNNER=(wine)
readonly LAUNCH_ENV=()
# For launch and median.
source "$root/bench/startup-lib.sh"

# The prefix's server, which win_init let end, once more, now logging, and kept running so that no
# start pays for starting it; a first program brings up Wine's own services before anything is
# counted.
readonly LOG="$e2e_work/server.log"
wineserver -f -d1 -p >"$LOG" 2>&1 &
e2e_pids+=($!)
(cd "$e2e_work" && wine cmd /c exit) >/dev/null 2>&1

# requests_to_first_window PID: how many requests process PID's threads made, in the log lines on
# standard input, up to the one that shows its first top-level window (set_window_pos with
# SWP_SHOWWINDOW, 0x40, for a window whose parent is the desktop window).
requests_to_first_window() {
    awk -v pid="$1" '
        function hex(text,    value, i) {
            value = 0
            for (i = 1; i <= length(text); i++) value = value * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
            return value
        }
        function field(name) { return match($0, name "=[0-9a-f]+") ? substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1) : "" }
        # Read to the end: an early exit would break the pipe that feeds the log.
        shown { next }
        { thread = substr($1, 1, index($1, ":") - 1) }
        /init_(first_)?thread\( unix_pid=/ && field("unix_pid") == pid { own[thread] = 1 }
        !(thread in own) { next }
        # The first window any program makes is a top-level one: its parent is the desktop window.
        $2 == "create_window(" && desktop == "" { desktop = field("parent") }
        $2 == "create_window()" && field("parent") == desktop { top_level[field("handle")] = 1 }
        $2 !~ /^[a-z_]+\($/ { next }
        { count++ }
        $2 == "set_window_pos(" && (field("handle") in top_level) && int(hex(field("swp_flags")) / 64) % 2 == 1 {
            print count
            shown = 1
        }'
}

declare -A counts
for ((run = 1; run <= RUNS; run++)); do
    for program in "${PROGRAMS[@]}"; do
        from=$(($(wc -l <"$LOG") + 1))
        launch "${RUNNER[@]}" "$program"
        # Ended once its box is up: all that is counted is in the log by then, and the window
        # manager need not be waited for, which the logging server makes slow.
        e2e_wait_window "$E2E_TASK_TITLE" >/dev/null
        e2e_stop_process "$e2e_program_pid"
        count=$(tail -n "+$from" "$LOG" | requests_to_first_window "$e2e_program_pid")
        [[ -n $count ]] || e2e_fail "no window of $program in the server's log"
        counts[$program]+="$count "
    done
done

printf '%-64s %8s   %s\n' "requests to Wine's server up to the task box" median runs
for program in "${PROGRAMS[@]}"; do
    printf '%-64s %8s   %s\n' "${program#"$root/"}" "$(tr ' ' '\n' <<<"${counts[$program]}" | grep . | median)" \
        "${counts[$program]}"
done
