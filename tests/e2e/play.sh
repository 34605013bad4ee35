#!/usr/bin/env bash
# Plays the game as a person would, on a private X display with a window manager: the task
# message before the window, moves by real drags with each mouse button, refused and outside
# releases, the clock running while the hint is open, starting over, the fixed size, both ways
# to leave, and the error shown when pr.ini is missing.
# Usage: play.sh GAME_BINARY ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly BINARY=$1
# Кр, Ор, Жл in Windows-1251, one code a line with CR LF.
readonly RING_SET='\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n'
readonly RED=FF0000 ORANGE=FF7F00 YELLOW=FFFF00

# Points of the client area, in pixels: a peg above any stack, a bare corner of a base area, and
# the inside left end of ring K lying n-th from the floor of platform j.
peg_x() { echo $(((950 + 125 + 2000 * $1) / 15)); }
readonly PEG_Y=40
base_x() { echo $(((200 + 2000 * $1) / 15 + 5)); }
readonly BASE_Y=18
ring_x() { echo $(((150 + 50 * $1 + 2000 * $2) / 15 + 6)); }
slot_y() { echo $(((4500 - 400 * $1 + 200) / 15)); }

# expect_ring SHOT RING PLATFORM SLOT COLOUR
expect_ring() {
    local colour
    colour=$(e2e_pixel "$1" "$(ring_x "$2" "$3")" "$(slot_y "$4")")
    [[ $colour == "$5" ]] || e2e_fail "$(basename "$1"): ring $2 on platform $(($3 + 1)) at height $4 is $colour, not $5"
}

# expect_no_ring SHOT RING PLATFORM SLOT: the place shows the window's face, not a ring.
expect_no_ring() {
    local colour
    colour=$(e2e_pixel "$1" "$(ring_x "$2" "$3")" "$(slot_y "$4")")
    case $colour in
        "$RED" | "$ORANGE" | "$YELLOW") e2e_fail "$(basename "$1"): a ring ($colour) lies on platform $(($3 + 1)) at height $4" ;;
    esac
}

# drag_with BUTTON X1 Y1 X2 Y2: a real drag in the game window with a mouse button (1 left, 3 right).
drag_with() {
    xdotool mousemove --window "$game" "$2" "$3" sleep 0.1 mousedown "$1" sleep 0.1 \
        mousemove --window "$game" "$4" "$5" sleep 0.1 mouseup "$1" sleep 0.3
}

clock_pixels() {
    "$E2E_CONVERT" "$1" -crop 137x21+416+12 +repage -format '%#' info:
}

# expect_centred WINDOW: with no window behind it, a box stands in the middle of the screen. Its
# client area is measured, which the window manager frames where it is (xdotool would report it
# shifted by the frame).
expect_centred() {
    local x y width height size=${E2E_SCREEN%x*}
    read -r x y width height < <(xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x, y, w, h }')
    local dx=$((x + width / 2 - ${size%x*} / 2)) dy=$((y + height / 2 - ${size#*x} / 2))
    ((dx * dx <= 4 * 4 && dy * dy <= 4 * 4)) ||
        e2e_fail "the task box at $x,$y ($width×$height) is not in the middle of the screen"
}

start_game() {
    e2e_start_program "$BINARY" "$RING_SET"
    # The task message comes first; the game window is shown only once it is closed.
    task=$(e2e_wait_window "$E2E_TASK_TITLE")
    expect_centred "$task"
    e2e_window_absent "$E2E_GAME_TITLE" || e2e_fail "the game window is shown before the task message is closed"
    e2e_press_key "$task" Return
    e2e_wait_window_gone "$E2E_TASK_TITLE"
    game=$(e2e_wait_window "$E2E_GAME_TITLE")
    sleep 0.5
}

e2e_init "$2"
e2e_start_display

start_game
shot=$(e2e_screenshot started "$game")
expect_ring "$shot" 1 0 1 "$RED"
expect_ring "$shot" 2 0 2 "$ORANGE"
expect_ring "$shot" 3 0 3 "$YELLOW"
expect_no_ring "$shot" 1 2 1

# Left button from the peg to the bare base area of platform 3: the yellow ring moves.
drag_with 1 "$(peg_x 0)" "$PEG_Y" "$(base_x 2)" "$BASE_Y"
# Right button from the bottom ring to the peg of platform 2: the orange ring, now on top, moves.
drag_with 3 "$(ring_x 1 0)" "$(slot_y 1)" "$(peg_x 1)" "$PEG_Y"
shot=$(e2e_screenshot two-moves "$game")
expect_ring "$shot" 3 2 1 "$YELLOW"
expect_ring "$shot" 2 1 1 "$ORANGE"
expect_ring "$shot" 1 0 1 "$RED"
expect_no_ring "$shot" 2 0 2

# Refused: orange onto the smaller yellow. Outside: a release over the move list.
drag_with 1 "$(peg_x 1)" "$PEG_Y" "$(peg_x 2)" "$PEG_Y"
drag_with 1 "$(peg_x 0)" "$PEG_Y" 480 150
shot=$(e2e_screenshot refused "$game")
expect_ring "$shot" 3 2 1 "$YELLOW"
expect_ring "$shot" 2 1 1 "$ORANGE"
expect_ring "$shot" 1 0 1 "$RED"
expect_no_ring "$shot" 2 2 2

# The clock goes on while the hint is open.
e2e_click "$game" 623 217
hint=$(e2e_wait_window "$E2E_HINT_TITLE")
before=$(clock_pixels "$(e2e_screenshot hint-open "$game")")
sleep 2.2
after=$(clock_pixels "$(e2e_screenshot hint-later "$game")")
[[ $before != "$after" ]] || e2e_fail "the clock stood still while the hint was open"
e2e_press_key "$hint" Return
e2e_wait_window_gone "$E2E_HINT_TITLE"

# Starting over shows the task again over the board, already back on platform 1.
e2e_click "$game" 623 36
task=$(e2e_wait_window "$E2E_TASK_TITLE")
shot=$(e2e_screenshot start-over)
e2e_press_key "$task" Return
e2e_wait_window_gone "$E2E_TASK_TITLE"
sleep 0.3
shot=$(e2e_screenshot started-over "$game")
expect_ring "$shot" 3 0 3 "$YELLOW"
expect_ring "$shot" 2 0 2 "$ORANGE"
expect_no_ring "$shot" 3 2 1

# A resize from outside springs back.
xdotool windowsize "$game" 900 600
sleep 0.5
size=$(xdotool getwindowgeometry "$game" | awk '/Geometry/ {print $2}')
[[ $size == 667x342 ]] || e2e_fail "after a resize the client area is $size, not 667x342"

# The exit button ends the game with status 0.
e2e_click "$game" 623 309
status=$(e2e_exit_status)
[[ $status == 0 ]] || e2e_fail "the exit button ended the game with status $status"

# So does the window manager's close.
start_game
xdotool windowactivate --sync "$game" key --clearmodifiers alt+F4
status=$(e2e_exit_status)
[[ $status == 0 ]] || e2e_fail "closing the window ended the game with status $status"

# Without pr.ini: one clear error naming the file, no game window, a failing status.
rm "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a missing pr.ini"

echo "e2e: played, started over, left both ways, and refused a missing pr.ini"
