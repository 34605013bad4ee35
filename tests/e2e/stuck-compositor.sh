#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up where the display is not what it should be, through the real program:
# - a Wayland socket that takes the connection and never answers, one that answers with garbage,
#   and sway stopped by SIGSTOP: with an X11 display the game shows its task box through X11 and
#   says so on stderr; without one it ends with status 1 and a message naming the socket;
# - the player's QT_QPA_PLATFORM="wayland;xcb": past a silent compositor or a stale WAYLAND_DISPLAY
#   to X11, and on an X11 desktop with no Wayland at all straight to X11 without a word;
# - sway stopped and woken again a moment later still gets the game natively;
# - no display at all, or a QT_QPA_PLATFORM naming X11 without it or a platform Qt has not: status
#   1, the message, no core dump;
# - standard error closed, with and without XDG_RUNTIME_DIR, with and without pr.ini: the task box
#   or the error box as usual.
# Every wait is generous; how long each case took is printed, not judged.
# Usage: stuck-compositor.sh GAME_BINARY ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/compositors.sh"

readonly BINARY=$1
# Кр, Ор in Windows-1251.
readonly RING_SET='\xca\xf0\r\n\xce\xf0\r\n'
readonly THROUGH_X11="окно игры откроется через X11"
readonly CANNOT_START="Игра «Торнела» не может начаться"

since() { awk -v from="$1" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.2f", to - from }'; }

# fake_compositor NAME [REPLY]: a socket named NAME in the work folder that takes every connection
# and says REPLY (bytes as a Python literal), or nothing, and keeps it open.
fake_compositor() {
    python3 -c '
import socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen()
kept = []
while True:
    client, _ = server.accept()
    client.send(eval(sys.argv[2]))
    kept.append(client)
' "$e2e_work/$1" "${2:-b\"\"}" &
    e2e_pids+=($!)
    e2e_wait_until 10 test -S "$e2e_work/$1" || e2e_fail "the socket $1 did not appear"
}

# through_x11 NAME TEXT ENVIRONMENT...: with DISPLAY set and ENVIRONMENT, the task box comes through
# X11, and stderr says so with TEXT (which names the socket); with TEXT empty, stderr says nothing.
through_x11() {
    local name=$1 text=$2 started=$EPOCHREALTIME task
    shift 2
    printf "$RING_SET" >"$e2e_work/pr.ini"
    e2e_program_env=("$@")
    e2e_start_program_as_is "$BINARY"
    task=$(e2e_wait_window "$E2E_TASK_TITLE" 60)
    echo "e2e: $name: the task box through X11 after $(since "$started") s"
    if [[ -n $text ]]; then
        grep -qF "$THROUGH_X11" "$e2e_work/program.log" || e2e_fail "$name: stderr does not say X11 is used: $(cat "$e2e_work/program.log")"
        grep -qF "$text" "$e2e_work/program.log" || e2e_fail "$name: stderr does not say «$text»: $(cat "$e2e_work/program.log")"
    else
        [[ ! -s $e2e_work/program.log ]] || e2e_fail "$name: the game wrote $(cat "$e2e_work/program.log")"
    fi
    e2e_screenshot "$name" >/dev/null
    e2e_press_key "$task" Return
    e2e_press_key "$(e2e_wait_window "$E2E_GAME_TITLE")" alt+F4
    [[ $(e2e_exit_status 30) == 0 ]] || e2e_fail "$name: the game did not end cleanly"
}

# refused NAME TEXT [ENVIRONMENT...]: the game ends with status 1 without a window and says TEXT.
refused() {
    local name=$1 text=$2 started=$EPOCHREALTIME status
    shift 2
    e2e_program_env=("$@")
    e2e_start_program_as_is "$BINARY"
    status=$(e2e_exit_status 60)
    echo "e2e: $name: status $status after $(since "$started") s"
    [[ $status == 1 ]] || e2e_fail "$name: the game ended with status $status, not 1"
    grep -qF "$CANNOT_START" "$e2e_work/program.log" && grep -qF "$text" "$e2e_work/program.log" ||
        e2e_fail "$name: the message does not say «$text»: $(cat "$e2e_work/program.log")"
}

# sway_process: sway itself, also where something starts it in a process of its own.
sway_process() {
    local pid=${e2e_pids[-1]}
    [[ $(cat "/proc/$pid/comm") == sway ]] || pid=$(pgrep -P "$pid" -x sway)
    echo "$pid"
}

e2e_require python3
e2e_init "$2"
e2e_start_display
ulimit -c unlimited

refused no-display "DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
ls "$e2e_work"/core* >/dev/null 2>&1 && e2e_fail "no-display: a core file was left"

fake_compositor silent
# The player's QT_QPA_PLATFORM naming nothing that can start: X11 where only a Wayland socket is,
# and a name Qt has no platform for, where Qt itself aborts.
refused x11-chosen-with-only-wayland "Для xcb нет дисплея X11" -u DISPLAY QT_QPA_PLATFORM=xcb "WAYLAND_DISPLAY=$e2e_work/silent"
refused unknown-platform "Таких платформ в Qt нет: wayflan." QT_QPA_PLATFORM=wayflan
ls "$e2e_work"/core* >/dev/null 2>&1 && e2e_fail "a platform the player chose: a core file was left"
through_x11 silent-socket "$e2e_work/silent не отвечает" -u QT_QPA_PLATFORM "WAYLAND_DISPLAY=$e2e_work/silent"
through_x11 silent-socket-wayland-then-x11 "$e2e_work/silent не отвечает" "QT_QPA_PLATFORM=wayland;xcb" "WAYLAND_DISPLAY=$e2e_work/silent"
refused silent-socket-without-x11 "$e2e_work/silent" -u DISPLAY -u QT_QPA_PLATFORM "WAYLAND_DISPLAY=$e2e_work/silent"
fake_compositor garbage 'b"\xa5" * 64 + b"not wayland at all"'
through_x11 garbage-socket "$e2e_work/garbage не отвечает" -u QT_QPA_PLATFORM "WAYLAND_DISPLAY=$e2e_work/garbage"
refused garbage-socket-without-x11 "$e2e_work/garbage" -u DISPLAY -u QT_QPA_PLATFORM "WAYLAND_DISPLAY=$e2e_work/garbage"

# A compositor that has gone, its name left behind: missing, not silent.
through_x11 stale-wayland-display "$e2e_work/gone нет" "QT_QPA_PLATFORM=wayland;xcb" "WAYLAND_DISPLAY=$e2e_work/gone"
grep -qF "не отвечает" "$e2e_work/program.log" && e2e_fail "stale-wayland-display: a missing compositor is called silent"
refused stale-wayland-display-without-x11 "$e2e_work/gone нет" -u DISPLAY -u QT_QPA_PLATFORM "WAYLAND_DISPLAY=$e2e_work/gone"
# The player's list on an X11 desktop, as Wayland guides tell players to set it for good.
through_x11 x11-desktop-wayland-then-x11 "" -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "QT_QPA_PLATFORM=wayland;xcb"
through_x11 x11-desktop-x11-then-wayland "" -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "QT_QPA_PLATFORM=xcb;wayland"

if command -v sway >/dev/null; then
    e2e_start_sway
    sway=$(sway_process)
    kill -STOP "$sway"
    through_x11 stopped-sway "$e2e_wayland_socket не отвечает" -u QT_QPA_PLATFORM "WAYLAND_DISPLAY=$e2e_wayland_socket"
    refused stopped-sway-without-x11 "$e2e_wayland_socket" $(e2e_wayland_env)
    kill -CONT "$sway"
    # Stopped and woken within the limit: the game waits for it and runs natively.
    printf "$RING_SET" >"$e2e_work/pr.ini"
    kill -STOP "$sway"
    e2e_program_env=($(e2e_wayland_env))
    e2e_start_program_as_is "$BINARY"
    sleep 0.3
    kill -CONT "$sway"
    e2e_wait_until 60 e2e_sway_window "$E2E_TASK_TITLE" >/dev/null || e2e_fail "woken-sway: no task box on sway"
    grep -q libqwayland "/proc/$e2e_program_pid/maps" || e2e_fail "woken-sway: the game does not run natively"
    [[ ! -s $e2e_work/program.log ]] || e2e_fail "woken-sway: the game wrote $(cat "$e2e_work/program.log")"
    e2e_stop_process "$e2e_program_pid"
    echo "e2e: woken-sway: the task box natively on sway"
else
    echo "e2e: sway not found, no stopped compositor (scripts/install-deps.sh test installs it)"
fi

# Standard error closed: Qt's warning about XDG_RUNTIME_DIR, or the game's own error text, must not
# end up in the X11 connection.
closed_stderr="$e2e_work/closed-stderr"
e2e_program_env=(QT_QPA_PLATFORM=xcb)
for runtime in with without; do
    {
        echo '#!/bin/sh'
        [[ $runtime == with ]] || echo 'unset XDG_RUNTIME_DIR'
        echo "exec '$BINARY' 2>&-"
    } >"$closed_stderr"
    chmod +x "$closed_stderr"
    printf "$RING_SET" >"$e2e_work/pr.ini"
    e2e_start_program_as_is "$closed_stderr"
    e2e_press_key "$(e2e_wait_window "$E2E_TASK_TITLE" 60)" Return
    e2e_press_key "$(e2e_wait_window "$E2E_GAME_TITLE")" alt+F4
    [[ $(e2e_exit_status 30) == 0 ]] || e2e_fail "stderr closed, $runtime XDG_RUNTIME_DIR: the game did not end cleanly"
    rm "$e2e_work/pr.ini"
    e2e_start_program_as_is "$closed_stderr"
    e2e_press_key "$(e2e_wait_window "$E2E_ERROR_TITLE" 60)" Return
    [[ $(e2e_exit_status 30) == 1 ]] || e2e_fail "stderr closed, $runtime XDG_RUNTIME_DIR: no failing status without pr.ini"
    echo "e2e: stderr closed, $runtime XDG_RUNTIME_DIR: the task box, and the error box without pr.ini"
done

echo "e2e: a stuck compositor, no display and a closed stderr all end in a window or a message"
