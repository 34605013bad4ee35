#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build at the densities Windows offers beyond 96 dpi, 120 (125 %) and 144 (150 %),
# set as Wine's LogPixels: the client area and every element that keeps its place where the layout
# puts it at that density, and every element's type and the peg pictures of their size at it from
# the start, read from the real windows with the probe; a move by a real drag at the scaled places.
# Then one change of density while the game runs: Wine 8 has one density for every monitor, read
# when a program starts, and never sends WM_DPICHANGED itself, so the probe sends it as Windows
# does when the window moves to a monitor of another density.
# Usage: density.sh TORNELA_EXE PROBE_EXE ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 3 ]] || { echo "usage: $0 TORNELA_EXE PROBE_EXE ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly GAME_EXE=$1
# Кр, Ор, Жл in Windows-1251, one code a line with CR LF.
readonly RING_SET='\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n'

win_init "$3" "$2"
printf "$RING_SET" >"$e2e_work/pr.ini"

# pixels TWIPS DPI: a place of the layout in pixels at a density, rounded as the game rounds.
pixels() { echo $((($1 * $2 + 720) / 1440)); }

# Client-area pixels at a density: a peg above any stack.
peg_x() { pixels $((950 + 125 + 2000 * $1)) "$2"; }
peg_y() { pixels 600 "$1"; }

# drag DPI FROM TO: a real drag from the peg of one platform to the peg of another.
drag() {
    win_drag "$game" 1 "$(peg_x "$2" "$1")" "$(peg_y "$1")" "$(peg_x "$3" "$1")" "$(peg_y "$1")"
}

# expect_places COMMAND DPI WHAT: the probe finds every element (and with `layout` the client area)
# where the layout puts it at DPI.
expect_places() {
    local differences
    differences=$(probe "$1" "$2") || e2e_fail "$3: not laid out at $2 dpi:"$'\n'"$differences"
}

# expect_sizes DPI WHAT: the type of every element and the peg pictures are of their size at DPI.
expect_sizes() {
    local differences status=0
    differences=$(probe sizes "$1") || status=$?
    ((status == 0 || status == 3)) || e2e_fail "$2: the probe could not read the type and pictures"
    ((status == 0)) || e2e_fail "$2: type or pictures not of their size at $1 dpi:"$'\n'"$differences"
}

# start_game DPI: the game started at a density, past its task box.
start_game() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        e2e_fail "cannot set LogPixels to $1"
    win_start_script "exec wine \"$GAME_EXE\""
    local task
    task=$(e2e_wait_window "$E2E_TASK_TITLE" 60)
    expect_text "the task box at $1 dpi" "$(probe box "$E2E_TASK_TITLE")" "$(task_text 3)"
    win_keys "$task" Return
    e2e_wait_window_gone "$E2E_TASK_TITLE"
    game=$(e2e_wait_window "$E2E_GAME_TITLE" 30)
    sleep 0.5
}

# leave: the close box ends the game with status 0.
leave() {
    win_keys "$game" alt+F4
    local status
    status=$(e2e_exit_status 30)
    [[ $status == 0 ]] || e2e_fail "the game ended with status $status"
}

for dpi in 120 144; do
    start_game "$dpi"
    expect_places layout "$dpi" "at start"
    expect_sizes "$dpi" "at start"
    size=$(xdotool getwindowgeometry "$game" | awk '/Geometry/ {print $2}')
    expected="$(pixels 10008 "$dpi")x$(pixels 5136 "$dpi")"
    [[ $size == "$expected" ]] || e2e_fail "at $dpi dpi the client area is $size on screen, not $expected"
    drag "$dpi" 0 2
    expect_text "the move log at $dpi dpi" "$(probe log)" "01. Жл[1] - 3"
    e2e_screenshot "at-$dpi-dpi" "$game" >/dev/null
    [[ $dpi == 144 ]] || leave
done

# From 144 to 96 dpi, back and again while the game runs. The window's frame stays as Wine drew it
# at the start, while the game sizes the window for the frame of the new density, so only the
# elements are compared.
for dpi in 96 144 96; do
    probe dpi-change "$dpi" || e2e_fail "the game's window is gone"
    expect_places places "$dpi" "after a change to $dpi dpi"
    expect_sizes "$dpi" "after a change to $dpi dpi"
done
drag 96 0 1
expect_text "the move log after a change to 96 dpi" "$(probe log)" "01. Жл[1] - 3"$'\n'"02. Ор[1] - 2"
e2e_screenshot "changed-to-96-dpi" "$game" >/dev/null
leave

echo "e2e (Windows): laid out, sized and played at 120 and 144 dpi, and anew at each change of density"
