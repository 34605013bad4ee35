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
# the test's exit status is handed on to the cleanup of lib.sh.
win_cleanup() {
    local status=$?
    set +e
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    (exit "$status")
    e2e_cleanup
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
    e2e_press_key "$task" Return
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
