# SPDX-License-Identifier: MIT
# Helpers for the tests of the Windows build: those of the Linux end-to-end tests, and Wine in a
# prefix of the test's own on the test's private display, so that the only windows the probe can
# find are this test's. Source this file, then call win_init.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# win_init ARTIFACT_DIR PROBE_EXE: the display, the window manager and a new Wine prefix, which
# takes about 12 s on a quiet machine.
win_init() {
    e2e_require wine wineserver winepath
    e2e_init "$1"
    win_probe_exe=$2
    e2e_start_display
    # Without Wine's menu builder, which copies each new Start-menu entry into the Linux desktop's
    # menus in the background and may still hold an installed file when the test goes on.
    export WINEPREFIX=$e2e_work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    trap win_cleanup EXIT
    wineboot -i >"$e2e_work/wineboot.log" 2>&1 || e2e_fail "Wine could not make its prefix (see wineboot.log)"
    wineserver -w
}

# Wine's server writes to the prefix until it ends, so it is ended before the work folder goes;
# the test's exit status is handed on to the cleanup of lib.sh. A failed test shows the input it
# sent, which is what the player did before the failure.
win_cleanup() {
    local status=$?
    set +e
    if [[ $status -ne 0 && -s $e2e_work/input.log ]]; then
        echo "--- keys pressed and drags made so far, first to last ---" >&2
        cat "$e2e_work/input.log" >&2
    fi
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    (exit "$status")
    e2e_cleanup
}

# win_keys WINDOW KEY...: gives WINDOW the focus and types the keys (X key names: Return,
# shift+Tab), one after another, noted in the input log.
win_keys() {
    local window=$1
    shift
    echo "keys: $*" >>"$e2e_work/input.log"
    xdotool windowactivate --sync "$window" key --clearmodifiers --delay 150 "$@"
}

# win_drag WINDOW BUTTON X1 Y1 X2 Y2: a real drag with a mouse button (1 left, 3 right) between two
# points of the window's client area, noted in the input log.
win_drag() {
    local window=$1 button=$2
    echo "drag: button $button from $3,$4 to $5,$6" >>"$e2e_work/input.log"
    xdotool mousemove --window "$window" "$3" "$4" sleep 0.2 mousedown "$button" sleep 0.2 \
        mousemove --window "$window" "$5" "$6" sleep 0.2 mouseup "$button" sleep 0.5
}

# win_click WINDOW X Y: a left click at a point of the window, noted in the input log.
win_click() {
    echo "click: $2,$3" >>"$e2e_work/input.log"
    e2e_click "$@"
}

# win_start_script SCRIPT: runs a shell script (how Wine is to start something) as the game, with
# the helpers of lib.sh that start it, wait for it and take its exit status.
win_start_script() {
    printf '#!/bin/sh\n%s\n' "$1" >"$e2e_work/under-wine"
    chmod +x "$e2e_work/under-wine"
    e2e_start_program_as_is "$e2e_work/under-wine"
}

# win_play EXE: starts the game under Wine with the pr.ini in the work folder, closes its task box
# with Enter and sets `game` to the id of the game's window. Not in a command substitution, whose
# subshell would keep the game's process from the clean-up.
win_play() {
    win_start_script "exec wine \"$1\""
    local task
    task=$(e2e_wait_window "$E2E_TASK_TITLE" 60)
    win_keys "$task" Return
    e2e_wait_window_gone "$E2E_TASK_TITLE"
    game=$(e2e_wait_window "$E2E_GAME_TITLE" 30)
}

# probe ARGUMENT...: what the test's own Windows tool reads from the game's windows.
probe() { wine "$win_probe_exe" "$@"; }

# win_windows_folder VARIABLE: the Unix path of one of Windows' folders, such as LOCALAPPDATA.
win_windows_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"
}

# expect_text WHAT ACTUAL EXPECTED
expect_text() {
    [[ $2 == "$3" ]] || e2e_fail "$1 reads «$2», not «$3»"
}

readonly CR=$'\r'

# task_text RING_COUNT: the task as the player must read it.
task_text() {
    echo "Как можно за меньшее число перетаски-${CR}ваний переложите торнелу из $1 колец${CR}с первой площадки на третью."
}
