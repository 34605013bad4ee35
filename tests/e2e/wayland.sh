#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game natively on Wayland, with nothing chosen for it, on two compositors started headless:
# - sway draws title bars itself, so the game leaves its title bar to sway and does not load the
#   EGL stack that Qt's own title bar would cost;
# - weston does not, so the game draws a title bar of its own, again without the EGL stack.
# On each the game shows its task box and then its window at its size with the rings in their
# colours, writes nothing on stderr, ends with status 0 from its title bar's close box, and
# refuses a missing pr.ini with its error box and a failing status. On sway a kill of the window
# while the hint box is open leaves the game running with the box in front. On sway the player's own
# choice of Qt's title bar is kept, and a resize from outside leaves the game at its size. On
# weston the player's choice of Qt's title bar is kept too; its maximise box leaves the game's
# window and its task box running at their size, after weston has maximised them for a moment,
# and its minimise box hides the window, which weston's window switcher (Super+Tab) brings back.
# Usage: wayland.sh GAME_BINARY ARTIFACT_DIR WESTON_INPUT_MODULE
set -euo pipefail

[[ $# -eq 3 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR WESTON_INPUT_MODULE" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/compositors.sh"

readonly BINARY=$1 WESTON_INPUT_MODULE=$3
# Кр, Ор, Жл in Windows-1251, one code a line with CR LF.
readonly RING_SET='\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n'
# Points of the client area inside the three rings of the starting stack, and their colours.
readonly RING_POINTS=("19 286" "22 260" "26 233") RING_COLOURS=(FF0000 FF7F00 FFFF00)
readonly CLIENT_SIZE="667 342"
# The title bar the game draws where the compositor draws none, over the client area: its height,
# its colour, and the middle of its close box from the window's right edge.
readonly OWN_BAR_HEIGHT=30 OWN_BAR_COLOUR=EBEBEB OWN_CLOSE_BOX_FROM_RIGHT=19
# Libraries that only Qt's own title bar brings into the game: EGL and Mesa's software renderer.
readonly EGL_STACK='libEGL_mesa|swrast_dri|libLLVM'
# Linux input codes for the weston input module.
readonly KEY_TAB=15 KEY_LEFTMETA=125 BUTTON_LEFT=272
# The height of weston's panel, which a maximised window leaves free.
readonly WESTON_PANEL_HEIGHT=32

# expect_rings SHOT X Y: the starting stack in its colours, in a client area whose top-left corner
# is at X, Y of the screenshot.
expect_rings() {
    local index x y colour
    for index in 0 1 2; do
        read -r x y <<<"${RING_POINTS[index]}"
        colour=$(e2e_pixel "$1" $(($2 + x)) $(($3 + y)))
        [[ $colour == "${RING_COLOURS[index]}" ]] ||
            e2e_fail "$(basename "$1"): ring $((index + 1)) is $colour, not ${RING_COLOURS[index]}"
    done
}


# expect_refusal_on COMPOSITOR: without pr.ini, the error box and a failing status, the file
# named on stderr.
expect_refusal_on() {
    rm -f "$e2e_work/pr.ini"
    e2e_start_program_as_is "$BINARY"
    e2e_wait_until 20 "$1"_shows "$E2E_ERROR_TITLE" || e2e_fail "$1: no error box without pr.ini"
    "$1"_screenshot "$1-refused" >/dev/null
    e2e_answer_until "$1" e2e_program_ended || e2e_fail "$1: the error box did not close"
    local status
    status=$(e2e_exit_status)
    [[ $status != 0 ]] || e2e_fail "$1: without pr.ini the game ended with status 0"
    grep -q "$e2e_work/pr.ini" "$e2e_work/program.log" || e2e_fail "$1: the error does not name the file"
    echo "e2e: $1 refused a missing pr.ini"
}

sway_screenshot() { e2e_sway_screenshot "$1"; }

# sway_client_area TITLE: "X Y WIDTH HEIGHT" of the window's client area on the screen, and its
# border, which is "normal" when sway draws the title bar.
sway_client_area() {
    e2e_sway_window "$1" | jq -r '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.geometry.width) \(.geometry.height) \(.border)"'
}

# sway_game NAME [ENVIRONMENT...]: starts the game, answers the task box and checks the window.
sway_game() {
    local name=$1 x y width height border shot
    shift
    printf "$RING_SET" >"$e2e_work/pr.ini"
    e2e_program_env=($(e2e_wayland_env) "$@" "$(e2e_full_unwind)")
    e2e_start_program_as_is "$BINARY"
    e2e_wait_until 20 sway_shows "$E2E_TASK_TITLE" || e2e_fail "$name: no task box"
    e2e_expect_native "$name"
    e2e_answer_until sway sway_shows "$E2E_GAME_TITLE" || e2e_fail "$name: no game window"
    sleep 0.5
    read -r x y width height border < <(sway_client_area "$E2E_GAME_TITLE")
    [[ "$width $height" == "$CLIENT_SIZE" ]] || e2e_fail "$name: the client area is $width×$height"
    [[ $border == normal ]] || e2e_fail "$name: sway draws no title bar (border $border)"
    shot=$(sway_screenshot "$name")
    expect_rings "$shot" "$x" "$y"
}

e2e_init "$2"

e2e_start_sway
sway_game sway
grep -Eq "$EGL_STACK" "/proc/$e2e_program_pid/maps" && e2e_fail "sway: Qt's title bar was made all the same"
swaymsg "[title=\"^$E2E_GAME_TITLE\$\"] resize set 900 600" >/dev/null
sleep 0.5
read -r _ _ width height _ < <(sway_client_area "$E2E_GAME_TITLE")
[[ "$width $height" == "$CLIENT_SIZE" ]] || e2e_fail "sway: after a resize the client area is $width×$height"
# With the hint box open (its button is the second stop of Tab), sway's kill of the window leaves
# the game running with the box in front; once the box is answered it ends the game.
for key in Tab Tab space; do e2e_sway_press_key "$key"; done
e2e_wait_until 20 sway_shows "$E2E_HINT_TITLE" || e2e_fail "sway: no hint box"
for title in "$E2E_GAME_TITLE" "$E2E_HINT_TITLE"; do
    app_id=$(e2e_sway_window "$title" | jq -r .app_id)
    [[ $app_id == "$E2E_APP_ID" ]] || e2e_fail "sway: «$title» has the app id $app_id"
done
swaymsg "[title=\"^$E2E_GAME_TITLE\$\"] kill" >/dev/null
! e2e_wait_until 3 e2e_program_ended || e2e_fail "sway: a kill of the window behind the hint box ended the game"
[[ $(e2e_sway_window "$E2E_HINT_TITLE" | jq -r .focused) == true ]] ||
    e2e_fail "sway: after the kill the hint box is not in front: $(e2e_sway_window "$E2E_HINT_TITLE" || echo gone)"
sway_screenshot sway-hint-box-after-kill >/dev/null
e2e_answer_until sway sway_hides "$E2E_HINT_TITLE" || e2e_fail "sway: the hint box was not answered"
swaymsg "[title=\"^$E2E_GAME_TITLE\$\"] kill" >/dev/null
e2e_expect_status sway 0
e2e_expect_quiet sway
echo "e2e: sway draws the title bar, the game runs at its size without the EGL stack, and survives a kill behind its box"

# The player's choice wins: asked for Qt's title bar, the game gets it, inside sway's frame.
sway_game sway-player-choice QT_WAYLAND_DISABLE_WINDOWDECORATION=0
grep -Eq "$EGL_STACK" "/proc/$e2e_program_pid/maps" || e2e_fail "sway: the player's choice of Qt's title bar was overridden"
swaymsg "[title=\"^$E2E_GAME_TITLE\$\"] kill" >/dev/null
e2e_expect_status sway-player-choice 0
echo "e2e: on sway the player's QT_WAYLAND_DISABLE_WINDOWDECORATION=0 is kept"

e2e_program_env=($(e2e_wayland_env) "$(e2e_full_unwind)")
expect_refusal_on sway

weston_screenshot() { e2e_weston_screenshot "$1"; }

# weston_title_box TITLE INDEX: a point inside a box of Qt's title bar over the window titled
# TITLE, counted from the right (close, maximise, minimise). The bar stands 30 pixels high over
# the client area; its boxes, 18 pixels wide and 5 apart, end 8 pixels left of the window's frame,
# which is 3 pixels wide.
weston_title_box() {
    local x y width
    read -r x y width _ < <(e2e_weston_window "$1")
    echo "$((x + width + 3 - 8 - 9 - 23 * $2)) $((y - 15))"
}

weston_game_at_size() {
    local width height
    read -r _ _ width height < <(e2e_weston_window "$E2E_GAME_TITLE") && [[ "$width $height" == "$CLIENT_SIZE" ]]
}

# weston_expect_game NAME: the game's window on the screen at its size, with its rings.
weston_expect_game() {
    local x y
    e2e_wait_until 10 weston_game_at_size ||
        e2e_fail "$1: the client area is not $CLIENT_SIZE: $(e2e_weston_window "$E2E_GAME_TITLE" || echo none)"
    read -r x y _ _ < <(e2e_weston_window "$E2E_GAME_TITLE")
    expect_rings "$(weston_screenshot "$1")" "$x" "$y"
}

# weston_watch_protocol: records what weston's clients and weston say to each other from now on,
# in place of what was recorded before.
protocol_watcher=""
weston_watch_protocol() {
    [[ -z $protocol_watcher ]] || e2e_stop_process "$protocol_watcher"
    WAYLAND_DISPLAY=$e2e_wayland_socket weston-debug proto >"$e2e_work/protocol.log" 2>/dev/null &
    protocol_watcher=$!
    e2e_pids+=("$protocol_watcher")
    # The stream's first line is the watcher's own.
    e2e_wait_until 5 test -s "$e2e_work/protocol.log" || e2e_fail "weston's protocol stream did not start"
}

weston_said() { grep -qF "$1" "$e2e_work/protocol.log"; }

# weston_click_until X Y CHECK...: clicks the left button at X, Y and gives CHECK three seconds to
# come true, again and again for up to 20 seconds: on a busy machine weston now and then moves the
# pointer onto the window and sends it no button, as its protocol record shows.
weston_click_until() {
    local point="$1 $2" deadline=$((SECONDS + 20))
    shift 2
    until e2e_weston_input "click $point $BUTTON_LEFT" && e2e_wait_until 3 "$@"; do
        ((SECONDS < deadline)) || return 1
    done
}

# weston_expect_maximised NAME: weston has maximised a window, to the screen without its panel,
# and the game has asked for the normal state again.
weston_expect_maximised() {
    e2e_wait_until 10 weston_said "configure(0, 0, array)" || e2e_fail "$1: no return to the normal state"
    weston_said "configure($E2E_WAYLAND_SCREEN_WIDTH, $((E2E_WAYLAND_SCREEN_HEIGHT - WESTON_PANEL_HEIGHT)), array)" ||
        e2e_fail "$1: the maximise box did not maximise the window"
    weston_said "unset_maximized()" || e2e_fail "$1: the game did not ask for the normal state"
}

e2e_start_weston "$WESTON_INPUT_MODULE"
printf "$RING_SET" >"$e2e_work/pr.ini"
e2e_program_env=($(e2e_wayland_env) "$(e2e_full_unwind)")
e2e_start_program_as_is "$BINARY"
e2e_wait_until 20 weston_shows "$E2E_TASK_TITLE" || e2e_fail "weston-own-bar: no task box"
e2e_expect_native weston-own-bar
grep -Eq "$EGL_STACK" "/proc/$e2e_program_pid/maps" && e2e_fail "weston-own-bar: the EGL stack was loaded"
weston_answer
e2e_wait_until 10 weston_shows "$E2E_GAME_TITLE" || e2e_fail "weston-own-bar: no game window"
sleep 0.5
read -r x y width height < <(e2e_weston_window "$E2E_GAME_TITLE")
[[ "$width $((height - OWN_BAR_HEIGHT))" == "$CLIENT_SIZE" ]] ||
    e2e_fail "weston-own-bar: the window is $width×$height, not the client area and the bar"
# Weston fades a new window in: its colours are right once the fade is over.
weston_own_bar_rings() { (expect_rings "$(weston_screenshot weston-own-bar)" "$x" $((y + OWN_BAR_HEIGHT))) 2>/dev/null; }
e2e_wait_until 10 weston_own_bar_rings || expect_rings "$(weston_screenshot weston-own-bar)" "$x" $((y + OWN_BAR_HEIGHT))
shot=$e2e_work/weston-own-bar.png
bar=$(e2e_pixel "$shot" $((x + 8)) $((y + OWN_BAR_HEIGHT / 2)))
[[ $bar == "$OWN_BAR_COLOUR" ]] || e2e_fail "weston-own-bar: over the client area is $bar, not the game's title bar"
weston_click_until $((x + width - OWN_CLOSE_BOX_FROM_RIGHT)) $((y + OWN_BAR_HEIGHT / 2)) e2e_program_ended ||
    e2e_fail "weston-own-bar: the close box did not end the game"
e2e_expect_status weston-own-bar 0
e2e_expect_quiet weston-own-bar
echo "e2e: weston shows the game's own title bar over the game at its size; its close box ends the game"

# The player's choice of Qt's title bar, with its maximise and minimise boxes.
printf "$RING_SET" >"$e2e_work/pr.ini"
e2e_program_env=($(e2e_wayland_env) QT_WAYLAND_DISABLE_WINDOWDECORATION=0 "$(e2e_full_unwind)")
e2e_start_program_as_is "$BINARY"
e2e_wait_until 20 weston_shows "$E2E_TASK_TITLE" || e2e_fail "weston: no task box"
e2e_expect_native weston
grep -Eq "$EGL_STACK" "/proc/$e2e_program_pid/maps" || e2e_fail "weston: the player's choice of Qt's title bar was overridden"
# The message boxes have Qt's title bar too. Weston checks a window's size only when it draws
# anew, so a key that moves the focus makes the box draw itself.
read -r _ _ box_width box_height < <(e2e_weston_window "$E2E_TASK_TITLE")
weston_watch_protocol
weston_click_until $(weston_title_box "$E2E_TASK_TITLE" 1) weston_said "set_maximized()" ||
    e2e_fail "weston: the task box did not ask to be maximised"
weston_expect_maximised weston-task-box
e2e_weston_input "key $KEY_TAB"
sleep 0.5
e2e_expect_running
read -r _ _ width height < <(e2e_weston_window "$E2E_TASK_TITLE")
[[ "$width $height" == "$box_width $box_height" ]] ||
    e2e_fail "weston: after the maximise box the task box is $width×$height, not $box_width×$box_height"
echo "e2e: weston's maximised state passes over the task box, which keeps its size"
weston_answer
e2e_wait_until 10 weston_shows "$E2E_GAME_TITLE" || e2e_fail "weston: no game window"
sleep 0.5
weston_expect_game weston

weston_watch_protocol
weston_click_until $(weston_title_box "$E2E_GAME_TITLE" 1) weston_said "set_maximized()" ||
    e2e_fail "weston: the game did not ask to be maximised"
weston_expect_maximised weston
e2e_expect_running
weston_expect_game weston-maximise-box
echo "e2e: weston's maximised state passes, and the game is back at its size"

# Minimised, the window is gone from weston's desktop, which has no task bar; its window switcher
# shows it again.
weston_click_until $(weston_title_box "$E2E_GAME_TITLE" 2) weston_hides "$E2E_GAME_TITLE" ||
    e2e_fail "weston: the minimise box left the window"
e2e_expect_running
e2e_weston_input "key $KEY_LEFTMETA $KEY_TAB"
weston_expect_game weston-switcher
echo "e2e: weston's minimise box hides the game; its window switcher brings it back"

weston_click_until $(weston_title_box "$E2E_GAME_TITLE" 0) e2e_program_ended ||
    e2e_fail "weston: the close box did not end the game"
e2e_expect_status weston 0
e2e_expect_quiet weston
echo "e2e: weston shows Qt's title bar over the game at its size; its close box ends the game"

e2e_program_env=($(e2e_wayland_env) "$(e2e_full_unwind)")
expect_refusal_on weston
echo "e2e: the game runs natively on sway and weston"
