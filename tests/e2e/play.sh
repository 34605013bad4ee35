#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the game as a person would, on a private X display with a window manager: the task
# message before the window, moves by real drags with each mouse button, refused and outside
# releases, the move log as the screen shows it (a move, a click or a key selects an entry, a
# click below the entries does not, a long log scrolls by whole entries), the clock running while
# the hint is open, starting over, the fixed size, both ways to leave, and the error shown when
# pr.ini is missing.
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

# The inside of the move log in pixels of the client area, the right end of its entries' text, a
# column right of every entry's text, where only the highlight shows, and the colour of the text.
readonly LOG_LEFT=417 LOG_TOP=41 LOG_BOTTOM=313 LOG_TEXT_RIGHT=500 LOG_BLANK_X=518
readonly LOG_TEXT=400000

# highlight_band SHOT: prints the first and the last row of pixels of the log's highlight.
highlight_band() {
    "$E2E_CONVERT" "$1" -crop "1x$((LOG_BOTTOM - LOG_TOP + 1))+$LOG_BLANK_X+$LOG_TOP" +repage -depth 8 txt:- |
        awk -F '[,:]' -v top="$LOG_TOP" 'NR > 1 && !/#FFFFFF/ { if (first == "") first = $2 + top; last = $2 + top }
            END { if (first != "") print first, last }'
}

# shows_text SHOT TOP BOTTOM: whether the log's rows of pixels from TOP to BOTTOM show letters.
shows_text() {
    [[ $("$E2E_CONVERT" "$1" -crop "$((LOG_TEXT_RIGHT - LOG_LEFT))x$(($3 - $2 + 1))+$LOG_LEFT+$2" +repage \
        -depth 8 txt:-) == *"#$LOG_TEXT"* ]]
}

# expect_selected ROW SHOT: the highlight covers the ROW-th whole entry shown from the top of the
# log (0 for the top one), and every entry above it shows its text.
expect_selected() {
    local first last height row name
    name=$(basename "$2")
    read -r first last < <(highlight_band "$2")
    [[ -n ${first:-} ]] || e2e_fail "$name: no entry of the log is highlighted"
    height=$((last - first + 1))
    ((first == LOG_TOP + $1 * height)) ||
        e2e_fail "$name: the highlight starts at pixel row $first, not at entry $1 from the top"
    for ((row = 0; row < $1; row++)); do
        shows_text "$2" $((LOG_TOP + row * height)) $((LOG_TOP + (row + 1) * height - 1)) ||
            e2e_fail "$name: entry $row from the top of the log shows no text"
    done
}

# log_pixels SHOT: the log's pixels, to compare two screenshots by.
log_pixels() {
    "$E2E_CONVERT" "$1" -crop "$((LOG_BLANK_X - LOG_LEFT + 10))x$((LOG_BOTTOM - LOG_TOP + 1))+$LOG_LEFT+$LOG_TOP" \
        +repage -format '%#' info:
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
}

# The board's states, each a check of a screenshot.
started() {
    expect_ring "$1" 1 0 1 "$RED"
    expect_ring "$1" 2 0 2 "$ORANGE"
    expect_ring "$1" 3 0 3 "$YELLOW"
    expect_no_ring "$1" 1 2 1
}
two_moves_made() {
    expect_ring "$1" 3 2 1 "$YELLOW"
    expect_ring "$1" 2 1 1 "$ORANGE"
    expect_ring "$1" 1 0 1 "$RED"
    expect_no_ring "$1" 2 0 2
    expect_selected 1 "$1"
}
started_over() {
    expect_ring "$1" 3 0 3 "$YELLOW"
    expect_ring "$1" 2 0 2 "$ORANGE"
    expect_no_ring "$1" 3 2 1
}

e2e_init "$2"
e2e_start_display

start_game
started "$(e2e_screenshot_when started "$game" started)"

# Left button from the peg to the bare base area of platform 3: the yellow ring moves.
drag_with 1 "$(peg_x 0)" "$PEG_Y" "$(base_x 2)" "$BASE_Y"
# Right button from the bottom ring to the peg of platform 2: the orange ring, now on top, moves.
drag_with 3 "$(ring_x 1 0)" "$(slot_y 1)" "$(peg_x 1)" "$PEG_Y"
two_moves_made "$(e2e_screenshot_when two-moves "$game" two_moves_made)"

# Refused: orange onto the smaller yellow. Outside: a release over the move list.
drag_with 1 "$(peg_x 1)" "$PEG_Y" "$(peg_x 2)" "$PEG_Y"
drag_with 1 "$(peg_x 0)" "$PEG_Y" 480 150
two_moves_made "$(e2e_screenshot refused "$game")"

# A click on an entry selects it; a click on the empty part below the entries changes nothing.
e2e_click "$game" 470 $((LOG_TOP + 5))
expect_selected 0 "$(e2e_screenshot_when first-entry-clicked "$game" expect_selected 0)"
e2e_click "$game" 470 250
sleep 0.5
expect_selected 0 "$(e2e_screenshot empty-part-clicked "$game")"

# The clock goes on while the hint is open.
e2e_click "$game" 623 217
hint=$(e2e_wait_window "$E2E_HINT_TITLE")
# Each window carries the menu entry's name as its class, by which desktops find its entry.
for window in "$game" "$hint"; do
    [[ $(xprop -id "$window" WM_CLASS) == "WM_CLASS(STRING) = \"tornela\", \"$E2E_APP_ID\"" ]] ||
        e2e_fail "the window $window has $(xprop -id "$window" WM_CLASS)"
done
before=$(clock_pixels "$(e2e_screenshot hint-open "$game")")
clock_moved() { [[ $(clock_pixels "$1") != "$before" ]] || e2e_fail "the clock stood still while the hint was open"; }
clock_moved "$(e2e_screenshot_when hint-later "$game" clock_moved)"
e2e_press_key "$hint" Return
e2e_wait_window_gone "$E2E_HINT_TITLE"

# Starting over shows the task again over the board, already back on platform 1.
e2e_click "$game" 623 36
task=$(e2e_wait_window "$E2E_TASK_TITLE")
shot=$(e2e_screenshot start-over)
e2e_press_key "$task" Return
e2e_wait_window_gone "$E2E_TASK_TITLE"
started_over "$(e2e_screenshot_when started-over "$game" started_over)"

# A long game: the log scrolls by whole entries, the newest selected at its foot, every entry
# above it shown. Home and End scroll it away and back, which must show the same pixels.
for ((move = 1; move <= 25; move++)); do
    if ((move % 2 == 1)); then
        drag_with 1 "$(peg_x 0)" "$PEG_Y" "$(peg_x 2)" "$PEG_Y"
    else
        drag_with 1 "$(peg_x 2)" "$PEG_Y" "$(peg_x 0)" "$PEG_Y"
    fi
done
readonly WHOLE_ENTRIES_SHOWN=18
shot=$(e2e_screenshot_when 25-moves "$game" expect_selected $((WHOLE_ENTRIES_SHOWN - 1)))
expect_selected $((WHOLE_ENTRIES_SHOWN - 1)) "$shot"
after_moves=$(log_pixels "$shot")
e2e_click "$game" 470 $((LOG_TOP + 20))
expect_selected 1 "$(e2e_screenshot_when entry-clicked "$game" expect_selected 1)"
e2e_press_key "$game" Home
expect_selected 0 "$(e2e_screenshot_when home "$game" expect_selected 0)"
e2e_press_key "$game" End
back=$(e2e_screenshot_when end "$game" expect_selected $((WHOLE_ENTRIES_SHOWN - 1)))
expect_selected $((WHOLE_ENTRIES_SHOWN - 1)) "$back"
[[ $(log_pixels "$back") == "$after_moves" ]] || e2e_fail "after Home and End the log shows other pixels"

# A resize from outside springs back.
xdotool windowsize "$game" 900 600
client_size() { xdotool getwindowgeometry "$game" | awk '/Geometry/ {print $2}'; }
# The size springs back at once; a late answer may show the asked size for a moment first.
sleep 0.5
at_fixed_size() { [[ $(client_size) == 667x342 ]]; }
e2e_wait_until "$E2E_PATIENCE" at_fixed_size ||
    e2e_fail "after a resize the client area is $(client_size), not 667x342"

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
