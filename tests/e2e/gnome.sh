#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game natively on GNOME's compositor, mutter, headless, with the variables a GNOME session
# sets, played as desktop.sh tells; Qt's GTK theme stays out of the game there. Mutter
# draws no title bars for Wayland clients, so the game draws its own, without the EGL stack that
# Qt's would bring: it stands over the client area, a drag on it moves the window, and its close box
# ends the game.
# Usage: gnome.sh GAME_BINARY ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/compositors.sh"
source "$(dirname "$0")/desktop.sh"

# The bar's colour, a point of the client area on the bar left of the title, and the middle of its
# close box, whose cross is drawn in the title's colour.
readonly BAR_COLOUR=EBEBEB BAR_POINT=(8 -15) CLOSE_BOX=(648 -15)

# window_moved_to X Y SHOT: the game's client area is at X, Y of the screenshot SHOT.
window_moved_to() {
    [[ $(desktop_window_place "$3") == "$1 $2" ]] ||
        e2e_fail "$(basename "$3"): the window is at $(desktop_window_place "$3"), not $1,$2"
}

# task_box_centred SHOT: the task box, alone on the screen, stands in its middle: the box's title
# bar, in the bar's colour, is centred across the screen and starts below its top quarter.
task_box_centred() {
    local bar
    bar=$("$E2E_CONVERT" "$1" -fill black +opaque "#$BAR_COLOUR" -format '%@' info:)
    [[ $bar =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "$(basename "$1"): no task box ($bar)"
    local middle=$((BASH_REMATCH[2] + BASH_REMATCH[1] / 2)) top=${BASH_REMATCH[3]}
    ((middle >= E2E_WAYLAND_SCREEN_WIDTH / 2 - 2 && middle <= E2E_WAYLAND_SCREEN_WIDTH / 2 + 2 &&
        top > E2E_WAYLAND_SCREEN_HEIGHT / 4)) ||
        e2e_fail "$(basename "$1"): the task box stands at $bar, not in the middle of the screen"
}

e2e_init "$2"
e2e_start_mutter
e2e_play_on_desktop mutter "$1"

# shellcheck disable=SC2059  # the ring set is a format on purpose: it carries the byte escapes
printf "$DESKTOP_RING_SET" >"$e2e_work/pr.ini"
# The game's requests are recorded (WAYLAND_DEBUG) to see what a right click on its bar asks.
e2e_program_env=($(e2e_wayland_env) QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$(e2e_full_unwind)" "${E2E_GNOME_SESSION[@]}"
    WAYLAND_DEBUG=client)
e2e_start_program_as_is "$1"
e2e_wait_until "$E2E_PATIENCE" desktop_shows "$E2E_TASK_TITLE" || e2e_fail "mutter: no task box"
desktop_expect_on_screen mutter task-box-centred task_box_centred
e2e_answer_until desktop desktop_shows_only "$E2E_GAME_TITLE" || e2e_fail "mutter: the task box was not answered"
desktop_expect_on_screen mutter title-bar desktop_board DESKTOP_STARTED
read -r desktop_x desktop_y <<<"$(desktop_window_place "$desktop_shot")"
grep -Eq 'libEGL_mesa|swrast_dri|libLLVM' "/proc/$e2e_program_pid/maps" && e2e_fail "mutter: the EGL stack was loaded"
# GNOME's variables make Qt load its GTK theme, unless the game keeps Qt to its generic one.
grep -Eq 'libqgtk3|libgtk-3' "/proc/$e2e_program_pid/maps" && e2e_fail "mutter: Qt's GTK theme was loaded"
bar=$(e2e_pixel "$desktop_shot" $((desktop_x + BAR_POINT[0])) $((desktop_y + BAR_POINT[1])))
[[ $bar == "$BAR_COLOUR" ]] || e2e_fail "mutter: over the window is $bar, not the game's title bar"
[[ $(e2e_pixel "$desktop_shot" $((desktop_x + CLOSE_BOX[0])) $((desktop_y + CLOSE_BOX[1]))) != "$BAR_COLOUR" ]] ||
    e2e_fail "mutter: the title bar has no close box"

desktop_drag "${BAR_POINT[@]}" $((BAR_POINT[0] + 60)) $((BAR_POINT[1] + 40))
desktop_expect_on_screen mutter title-bar-dragged window_moved_to $((desktop_x + 60)) $((desktop_y + 40))
read -r desktop_x desktop_y <<<"$(desktop_window_place "$desktop_shot")"

# A right press on the bar asks mutter for its window menu, with the serial of that very press, as
# GNOME's own title bars do (a bare mutter has no shell to draw the menu); the button comes up once
# the menu is asked for, as a player's does once the menu shows. A double click on the bar leaves
# the window where and as it is.
desktop_move_to "${BAR_POINT[@]}"
e2e_input_command "button $DESKTOP_BUTTON_RIGHT pressed"
window_menu_asked() {
    local serial
    serial=$(grep -oP "wl_pointer@\d+\.button\(\K\d+(?=, \d+, $DESKTOP_BUTTON_RIGHT, 1\))" "$e2e_work/program.log" | tail -n 1)
    [[ -n $serial ]] && grep -qP "xdg_toplevel@\d+\.show_window_menu\(wl_seat@\d+, $serial, ${BAR_POINT[0]}, $((-BAR_POINT[1]))\)" "$e2e_work/program.log"
}
e2e_wait_until "$E2E_PATIENCE" window_menu_asked || e2e_fail "mutter: a right press on the bar asked for no window menu"
e2e_input_command "button $DESKTOP_BUTTON_RIGHT released"
desktop_park_pointer
desktop_click "${BAR_POINT[@]}"
desktop_click "${BAR_POINT[@]}"
desktop_expect_on_screen mutter title-bar-double-clicked window_moved_to "$desktop_x" "$desktop_y"
desktop_expect_on_screen mutter title-bar-double-clicked desktop_board DESKTOP_STARTED
e2e_expect_running
desktop_click "${CLOSE_BOX[@]}"
e2e_expect_status mutter-close-box 0
# Nothing but the recorded requests.
! grep -vE '^\[ *[0-9]+\.[0-9]+\] ' "$e2e_work/program.log" || e2e_fail "mutter-close-box: the game wrote the lines above"
echo "e2e: on mutter the game's own title bar moved the window, asked for the window menu, took a double click, and its close box ended the game"
