#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on X11 and natively on Wayland, in one run: start-up time and memory on a private X
# display with a window manager (Xvfb, openbox), there again with the variables a GNOME session
# sets (GNOME on Xorg), on sway, which draws title bars itself (so the
# game leaves its own off), on sway with Qt's title bar chosen by the player
# (QT_WAYLAND_DISABLE_WINDOWDECORATION=0, what every compositor cost before), and on weston, which
# draws no title bars (so the game draws its own), and on GNOME's mutter and KDE's KWin, both
# headless, the one drawing no title bars for its clients (the game's own again), bare and with
# the variables of a GNOME session, and the other drawing them. Each session runs in turn,
# RUNS times, so that whatever else the machine does weighs on all alike; medians are printed.
# Start-up: from the exec of the game to the first frame Qt hands to the display server (the task
# box's), the same event everywhere, timed by the library first_frame_clock preloaded into the
# game; beside it the processor time the game used up to that frame. Memory: resident a second
# after that frame, with the task box shown; and resident and private (not shared with any other
# process) once the main window has been shown for a second, where the bench can answer the task
# box (X11, sway, weston; on mutter and KWin that takes input through their own remote-control
# interfaces, which only the end-to-end tests drive).
# Usage: wayland.sh [BUILD_DIR]   (default: build/; needs the targets tornela, first_frame_clock
#                                  and e2e_weston_input)
# Also needs mutter, kwin-wayland and dbus (dbus-run-session).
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
readonly SESSIONS=(x11 x11-gnome sway sway-qt-title-bar weston mutter mutter-gnome kwin)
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

# start_in_session NAME COMMAND...: COMMAND in a D-Bus session of its own, with a runtime folder
# NAME in the work folder, where it is to make its Wayland socket NAME; e2e_wayland_socket is then
# the socket's path.
start_in_session() {
    local name=$1 runtime="$e2e_work/$1"
    shift
    mkdir -m 700 "$runtime"
    # Ending dbus-run-session would leave the compositor running: the compositor's own PID is kept,
    # and the session ends with it.
    (cd "$runtime" && exec dbus-run-session -- sh -c 'echo $$ >pid && exec "$@"' sh \
        env XDG_RUNTIME_DIR="$runtime" "$@") >"$e2e_work/$name.log" 2>&1 &
    e2e_wait_until 10 test -s "$runtime/pid" || e2e_fail "$name did not start (see $name.log)"
    e2e_pids+=("$(cat "$runtime/pid")")
    # The software renderer takes mutter several seconds on a busy machine.
    e2e_wait_until 60 test -S "$runtime/$name" || e2e_fail "$name did not start (see $name.log)"
    e2e_wayland_socket="$runtime/$name"
}
start_in_session mutter mutter --headless --wayland --no-x11 --wayland-display=mutter --virtual-monitor 1280x1024
mutter_socket=$e2e_wayland_socket
# kwin_wayland carries a file capability that a container cannot grant, so it cannot be run there;
# a copy of it has none, and finds its plugins as long as it keeps its name.
mkdir "$e2e_work/kwin-binary"
cp /usr/bin/kwin_wayland "$e2e_work/kwin-binary/kwin_wayland"
start_in_session kwin env KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$e2e_work/kwin-binary/kwin_wayland" \
    --virtual --width 1280 --height 1024 --socket kwin --no-lockscreen --no-global-shortcuts --no-kactivities
kwin_socket=$e2e_wayland_socket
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
        # X11 with the variables of a GNOME session, as under GNOME on Xorg.
        x11-gnome) echo -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "DISPLAY=$x11_display" "${E2E_GNOME_SESSION[@]}" ;;
        mutter) echo -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland "WAYLAND_DISPLAY=$mutter_socket" ;;
        mutter-gnome) echo -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland "WAYLAND_DISPLAY=$mutter_socket" "${E2E_GNOME_SESSION[@]}" ;;
        kwin) echo -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland "WAYLAND_DISPLAY=$kwin_socket" ;;
    esac
}

# answerable SESSION: the bench can answer the task box in SESSION.
answerable() { [[ $1 != mutter* && $1 != kwin ]]; }

shown() {
    case $1 in
        x11*) xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 ;;
        sway*) e2e_wayland_socket=$sway_socket e2e_sway_window "$2" >/dev/null ;;
        weston) e2e_wayland_socket=$weston_socket e2e_weston_window "$2" >/dev/null ;;
    esac
}

answer() {
    case $1 in
        x11*) e2e_press_key "$(e2e_find_window "$E2E_TASK_TITLE")" Return ;;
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
    sleep 1
    record "taskrss $session" "$(awk '/^VmRSS:/ { print $2 / 1024 }' "/proc/$pid/status")"
    if ! answerable "$session"; then
        kill "$pid"
        wait "$pid" || true
        return
    fi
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
    "taskrss:resident, task box (MiB)" "rss:resident, main window (MiB)" "private:private, main window (MiB)"; do
    key=${measure%%:*}
    printf '%-32s' "${measure#*:}"
    for session in "${SESSIONS[@]}"; do
        if [[ -n ${samples[$key $session]:-} ]]; then
            printf ' %18.2f' "$(printf '%s' "${samples[$key $session]}" | median)"
        else
            printf ' %18s' -
        fi
    done
    echo
done
for key in startup cpu taskrss rss private; do
    for session in "${SESSIONS[@]}"; do
        printf 'all %s %s: %s\n' "$key" "$session" "$(printf '%s' "${samples[$key $session]:-}" | tr '\n' ' ')"
    done
done >&2
