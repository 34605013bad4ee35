#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a move costs the Windows build under Wine: the CPU time of the game's process and of Wine's
# server over a number of drags made at a person's pace, per move; then as many drags as fast as
# the input goes, and how many of them the move log took. Each given tornela.exe is measured in
# the same Wine prefix on a private X display with a window manager, so that two builds can be set
# side by side in one run.
# Usage: windows_moves.sh [TORNELA_EXE...]   (default: build-windows/win32/tornela.exe)
# Environment: MOVES (default 100).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/win32/lib.sh"
readonly MOVES=${MOVES:-100}
readonly PROBE="$root/build-windows/tests/win32/probe.exe"
games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=("$root/build-windows/win32/tornela.exe")
for game_exe in "${games[@]}" "$PROBE"; do
    [[ -f $game_exe ]] || { echo "no $game_exe: run scripts/build-windows.sh -DBUILD_TESTING=ON" >&2; exit 1; }
done

win_init "" "$PROBE"
wineserver -p
# Кр, Ор, Жл: the top ring goes from platform 1 to 2 and back, a legal move each time.
printf '\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n' >"$e2e_work/pr.ini"

# cpu_ticks PID: the user and system time of a process so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
server_pid() { pgrep -n wineserver; }
readonly TICKS_PER_SECOND=$(getconf CLK_TCK)
readonly PEG_1_X=71 PEG_2_X=205 PEG_Y=40

# drags COUNT PAUSE: drags from peg 1 to peg 2 and back, PAUSE seconds between the input steps.
drags() {
    local count=$1 pause=$2 i from to
    for ((i = 0; i < count; i++)); do
        if ((i % 2 == 0)); then from=$PEG_1_X to=$PEG_2_X; else from=$PEG_2_X to=$PEG_1_X; fi
        xdotool mousemove --window "$game" "$from" "$PEG_Y" sleep "$pause" mousedown 1 sleep "$pause" \
            mousemove --window "$game" "$to" "$PEG_Y" sleep "$pause" mouseup 1 sleep "$pause"
    done
}

printf '%-60s %14s %14s %16s\n' "build" "game ms/move" "server ms/move" "fast drags kept"
for game_exe in "${games[@]}"; do
    win_play "$game_exe"
    sleep 2
    game_pid=$(pgrep -n -x tornela.exe)
    server=$(server_pid)
    game_before=$(cpu_ticks "$game_pid") server_before=$(cpu_ticks "$server")
    drags "$MOVES" 0.05
    sleep 2
    game_after=$(cpu_ticks "$game_pid") server_after=$(cpu_ticks "$server")
    # As fast as xdotool sends them: the game keeps up or loses drags.
    logged_before=$(probe log | wc -l)
    drags "$MOVES" 0
    sleep 3
    kept=$(($(probe log | wc -l) - logged_before))
    awk -v name="$game_exe" -v moves="$MOVES" \
        -v tps="$TICKS_PER_SECOND" -v game=$((game_after - game_before)) \
        -v server=$((server_after - server_before)) -v kept="$kept" \
        'BEGIN { printf "%-60s %14.2f %14.2f %12d/%d\n", name, game * 1000 / tps / moves,
                 server * 1000 / tps / moves, kept, moves }'
    kill "$game_pid" 2>/dev/null || true
    e2e_wait_until 30 bash -c "! kill -0 $game_pid 2>/dev/null" || true
done
