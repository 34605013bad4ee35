#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on X11 and natively on Wayland, in one run: start-up time and memory on a private X
# display with a window manager (Xvfb, openbox), on sway, which draws title bars itself (so the
# game leaves its own off), on sway with Qt's title bar chosen by the player
# (QT_WAYLAND_DISABLE_WINDOWDECORATION=0, what every compositor cost before), and on weston, which
# draws no title bars (so Qt draws one). Each session runs in turn, RUNS times, so that whatever
# else the machine does weighs on all alike; medians are printed.
# Start-up: from the exec of the game to the first frame Qt hands to the display server (the task
# box's), the same event everywhere, timed by the library first_frame_clock preloaded into the
# game; beside it the processor time the game used up to that frame. Memory: resident and private (not shared with any other process) once the main window has
# been shown for a second.
# Usage: wayland.sh [BUILD_DIR]   (default: build/; needs the targets tornela, first_frame_clock
#                                  and e2e_weston_input)
# Environment: RUNS (default 7).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
source "$root/tests/e2e/lib.sh"
source "$root/tests/e2e/compositors.sh"

readonly RUNS=${RUNS:-7}
readonly GAME="$build/app/tornela"
readonly WESTON_INPUT_MODULE="$build/tests/e2e/e2e_weston_input.so"
readonly FIRST_FRAME_CLOCK="$build/bench/first_frame_clock.so"
readonly SESSIONS=(x11 sway sway-qt-title-bar weston)
for file in "$GAME" "$WESTON_INPUT_MODULE" "$FIRST_FRAME_CLOCK"; do
    [[ -e $file ]] || { echo "no $file: build the targets tornela, first_frame_clock and e2e_weston_input" >&2; exit 1; }
done

e2e_init ""
e2e_start_display
x11_display=$DISPLAY
e2e_start_sway
sway_socket=$e2e_wayland_socket
e2e_start_weston "$WESTON_INPUT_MODULE"
weston_socket=$e2e_wayland_socket
cp "$root/data/pr.ini" "$e2e_work/pr.ini"
mkdir -m 700 "$e2e_work/runtime"

now_ns() { date +%s%N; }

declare -A samples
record() { samples[$1]+="$2"$'\n'; }
median() { sort -g | awk '{ value[NR] = $1 } END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'; }

# environment SESSION: how the game is started in SESSION.
environment() {
    case $1 in
        x11) echo -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "DISPLAY=$x11_display" ;;
        sway) echo -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland "WAYLAND_DISPLAY=$sway_socket" ;;
        sway-qt-title-bar) echo -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland "WAYLAND_DISPLAY=$sway_socket" QT_WAYLAND_DISABLE_WINDOWDECORATION=0 ;;
        weston) echo -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland "WAYLAND_DISPLAY=$weston_socket" ;;
    esac
}

shown() {
    case $1 in
        x11) xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 ;;
        sway*) e2e_wayland_socket=$sway_socket e2e_sway_window "$2" >/dev/null ;;
        weston) e2e_wayland_socket=$weston_socket e2e_weston_window "$2" >/dev/null ;;
    esac
}

answer() {
    case $1 in
        x11) e2e_press_key "$(e2e_find_window "$E2E_TASK_TITLE")" Return ;;
        sway*) e2e_wayland_socket=$sway_socket e2e_sway_press_key Return ;;
        weston) e2e_weston_input "key 28" ;;
    esac
}

# wait_for SECONDS WHAT COMMAND...: polls COMMAND, seldom enough to leave the cores to the game.
wait_for() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || e2e_fail "$session: $what"
        sleep 0.05
    done
}

# run SESSION: one start of the game in SESSION, with its figures recorded.
run() {
    local session=$1 pid started shown used private clock="$e2e_work/first-frame"
    rm -f "$clock"
    : >"$e2e_work/program.log"
    started=$(now_ns)
    (cd "$e2e_work" && exec env $(environment "$session") XDG_RUNTIME_DIR="$e2e_work/runtime" \
        LD_PRELOAD="$FIRST_FRAME_CLOCK" FIRST_FRAME_CLOCK_FILE="$clock" "$GAME") \
        >>"$e2e_work/program.log" 2>&1 &
    pid=$!
    wait_for 20 "no first frame" test -s "$clock"
    read -r shown used <"$clock"
    record "startup $session" "$(awk -v ns=$((shown - started)) 'BEGIN { print ns / 1e6 }')"
    record "cpu $session" "$(awk -v ns="$used" 'BEGIN { print ns / 1e6 }')"
    wait_for 20 "no task box" shown "$session" "$E2E_TASK_TITLE"
    answer "$session"
    wait_for 20 "no game window" shown "$session" "$E2E_GAME_TITLE"
    sleep 1
    record "rss $session" "$(awk '/^VmRSS:/ { print $2 / 1024 }' "/proc/$pid/status")"
    private=$(awk '/^Private_(Clean|Dirty):/ { kib += $2 } END { print kib / 1024 }' "/proc/$pid/smaps_rollup")
    record "private $session" "$private"
    kill "$pid"
    wait "$pid" || true
    [[ ! -s $e2e_work/program.log ]] || echo "$session: the game wrote: $(cat "$e2e_work/program.log")" >&2
}

echo "Start-up and memory: $RUNS runs of each session, in turn" >&2
for ((index = 1; index <= RUNS; index++)); do
    for session in "${SESSIONS[@]}"; do
        run "$session"
    done
done

printf '%-32s' "median of $RUNS runs"
printf ' %18s' "${SESSIONS[@]}"
echo
for measure in "startup:start-up to first frame (ms)" "cpu:processor time to it (ms)" \
    "rss:resident memory (MiB)" "private:private memory (MiB)"; do
    key=${measure%%:*}
    printf '%-32s' "${measure#*:}"
    for session in "${SESSIONS[@]}"; do
        printf ' %18.2f' "$(printf '%s' "${samples[$key $session]}" | median)"
    done
    echo
done
for key in startup cpu rss private; do
    for session in "${SESSIONS[@]}"; do
        printf 'all %s %s: %s\n' "$key" "$session" "$(printf '%s' "${samples[$key $session]}" | tr '\n' ' ')"
    done
done >&2
