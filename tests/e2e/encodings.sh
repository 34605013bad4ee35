#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One ring set saved every way an editor saves it, in Windows-1251, in UTF-8 without a byte-order
# mark, with one and with two, and in UTF-16 with its mark in either byte order, must give the same game in the real window: the same rings in their colours and, after the same
# move, the same move log.
# Usage: encodings.sh GAME_BINARY ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly BINARY=$1
# Кр, Ор, Жл, one code a line with CR LF.
readonly WINDOWS_1251='\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n'
readonly UTF_8='\xd0\x9a\xd1\x80\r\n\xd0\x9e\xd1\x80\r\n\xd0\x96\xd0\xbb\r\n'
readonly BYTE_ORDER_MARK='\xef\xbb\xbf'
# Where the three rings lie at the start, on platform 1, and their colours.
readonly RING_POINTS=("19 286" "22 260" "26 233") RING_COLOURS=(FF0000 FF7F00 FFFF00)
# The clock label, the one part of the window that differs from run to run.
readonly CLOCK_AREA=416,12,553,33

# utf16 ENCODING MARK: the ring set in UTF-16LE or UTF-16BE behind MARK, as printf escapes.
utf16() {
    # shellcheck disable=SC2059  # the ring set is a format on purpose: it carries the byte escapes
    printf "$UTF_8" | iconv -f UTF-8 -t "$1" | od -An -v -tx1 | tr -d ' \n' | sed "s/../\\\\x&/g; s/^/$2/"
}

# Where the yellow ring lies alone on platform 3 once it has moved.
readonly MOVED_POINT="292 286" YELLOW=FFFF00

# start_shown SHOT: the three rings stand on platform 1.
start_shown() {
    local index colour
    for index in 0 1 2; do
        # shellcheck disable=SC2086  # each point is two numbers
        colour=$(e2e_pixel "$1" ${RING_POINTS[index]})
        [[ $colour == "${RING_COLOURS[index]}" ]] ||
            e2e_fail "$(basename "$1"): ring $((index + 1)) is $colour, not ${RING_COLOURS[index]}"
    done
}

# moved_shown SHOT: the yellow ring stands on platform 3.
moved_shown() {
    # shellcheck disable=SC2086  # the point is two numbers
    [[ $(e2e_pixel "$1" $MOVED_POINT) == "$YELLOW" ]] || e2e_fail "$(basename "$1"): the yellow ring did not move"
}

# played NAME RING_SET: plays the yellow ring to platform 3 and keeps a screenshot of the window,
# the clock blotted out, as NAME.png.
played() {
    e2e_start_program "$BINARY" "$2"
    local task game shot
    task=$(e2e_wait_window "$E2E_TASK_TITLE")
    e2e_press_key "$task" Return
    game=$(e2e_wait_window "$E2E_GAME_TITLE")
    start_shown "$(e2e_screenshot_when "$1-start" "$game" start_shown)"
    e2e_drag "$game" 71 40 285 18
    shot=$(e2e_screenshot_when "$1-moved" "$game" moved_shown)
    moved_shown "$shot"
    "$E2E_CONVERT" "$shot" -fill black -draw "rectangle $CLOCK_AREA" "$e2e_work/$1.png"
    xdotool windowactivate --sync "$game" key --clearmodifiers alt+F4
    [[ $(e2e_exit_status) == 0 ]] || e2e_fail "$1: the game did not end cleanly"
    grep -q . "$e2e_work/program.log" && e2e_fail "$1: the game wrote $(cat "$e2e_work/program.log")"
    echo "e2e: $1 played"
}

# same_window NAME: NAME.png shows what windows-1251.png shows, pixel for pixel.
same_window() {
    local differing
    differing=$(compare -metric AE "$e2e_work/windows-1251.png" "$e2e_work/$1.png" null: 2>&1) || true
    [[ $differing == 0 ]] || e2e_fail "$1: $differing pixels differ from the Windows-1251 game"
}

e2e_require iconv od
e2e_init "$2"
e2e_start_display

played windows-1251 "$WINDOWS_1251"
played utf-8 "$UTF_8"
played utf-8-with-mark "$BYTE_ORDER_MARK$UTF_8"
played utf-8-with-two-marks "$BYTE_ORDER_MARK$BYTE_ORDER_MARK$UTF_8"
played utf-16le "$(utf16 UTF-16LE '\\xff\\xfe')"
played utf-16be "$(utf16 UTF-16BE '\\xfe\\xff')"
for name in utf-8 utf-8-with-mark utf-8-with-two-marks utf-16le utf-16be; do
    same_window "$name"
done
echo "e2e: a ring set in UTF-8, with or without byte-order marks, and in UTF-16 plays as in Windows-1251"
