#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build from the keyboard alone, under Wine: Tab and Shift+Tab go through the list and
# the four buttons in their order, Space and Enter press the focused button, and after a box is
# closed its button has the focus again, so the same key opens it once more. Then the whole round
# both ways, the focus read from the game after every key: Tab from each control to the next and
# from the last back to the log, Shift+Tab from each to the one before and from the log to «Выход».
# Usage: keyboard.sh TORNELA_EXE PROBE_EXE ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 3 ]] || { echo "usage: $0 TORNELA_EXE PROBE_EXE ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly ABOUT_TITLE="О программе"
win_init "$3" "$2"

# keys KEY...: typed into the game window, which has the focus.
keys() { win_keys "$game" "$@"; }

# The controls a key reaches, in the order of the element table, by their names there, and what
# the player sees of each.
readonly TAB_ROUND=(List1 CmdNew CmdRefer CmdAbout CmdEnd)
declare -rA SEEN=([List1]="the move log" [CmdNew]="«Начать заново»" [CmdRefer]="«Подсказка»"
    [CmdAbout]="«О программе»" [CmdEnd]="«Выход»")

focus_is() { [[ $(probe focused) == "$1" ]]; }

# expect_focus NAME: the keys just typed moved the focus to that control.
expect_focus() {
    e2e_wait_until 10 focus_is "$1" && return
    local focused
    focused=$(probe focused)
    e2e_fail "the focus is on ${SEEN[$focused]:-$focused}, not on ${SEEN[$1]}"
}

# expect_box TITLE: the keys just typed opened the box TITLE; it is closed with Enter.
expect_box() {
    local box
    box=$(e2e_wait_window "$1" 30)
    win_keys "$box" Return
    e2e_wait_window_gone "$1"
}

# expect_no_box TITLE
expect_no_box() {
    sleep 1
    e2e_window_absent "$1" || e2e_fail "a box titled '$1' opened"
}

printf '\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n' >"$e2e_work/pr.ini"
win_start_script "exec wine \"$1\""
expect_box "$E2E_TASK_TITLE"
game=$(e2e_wait_window "$E2E_GAME_TITLE" 30)

# The focus starts on the move log, where Space presses nothing; the next control is start over.
keys space
expect_no_box "$E2E_TASK_TITLE"
keys Tab space
expect_box "$E2E_TASK_TITLE"
keys space
expect_box "$E2E_TASK_TITLE"

# Two more Tabs reach the about button; Enter presses it, and presses it again after the box.
keys Tab Tab Return
expect_box "$ABOUT_TITLE"
keys Return
expect_box "$ABOUT_TITLE"

# Back by one, the hint; past the last control Tab wraps round to the first, the log.
keys shift+Tab space
expect_box "$E2E_HINT_TITLE"
keys Tab Tab Tab space
expect_no_box "$E2E_TASK_TITLE"
keys Tab space
expect_box "$E2E_TASK_TITLE"
expect_focus CmdNew

# From «Начать заново», the second control, once round each way.
readonly ROUND=${#TAB_ROUND[@]}
for ((step = 1; step <= ROUND; step++)); do
    keys Tab
    expect_focus "${TAB_ROUND[(1 + step) % ROUND]}"
done
for ((step = 1; step <= ROUND; step++)); do
    keys shift+Tab
    expect_focus "${TAB_ROUND[(1 - step + ROUND) % ROUND]}"
done
e2e_expect_running
echo "e2e (Windows): the keyboard reaches every control in order both ways and presses the buttons"
