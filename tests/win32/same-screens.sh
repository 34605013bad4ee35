#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whether two builds of the game for Windows look the same to the player, pixel for pixel: each
# is started under Wine with the shipped ring set and shot at its task box and after each of three
# drags, taken when its clock reads the same second, and the shots of the two are compared with
# ImageMagick. A check by hand for a change of the Windows code that must not change the window.
# Prints the differing pixels of every pair; exits with 1 if any pair differs.
# Usage: same-screens.sh BEFORE_EXE AFTER_EXE PROBE_EXE ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 4 ]] || { echo "usage: $0 BEFORE_EXE AFTER_EXE PROBE_EXE ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

# The games start in the work folder.
before_exe=$(realpath "$1") after_exe=$(realpath "$2")
win_init "$4" "$3"
cp "$(dirname "$0")/../../data/pr.ini" "$e2e_work/pr.ini"

peg_x() { echo $(((950 + 125 + 2000 * $1) / 15)); }
readonly PEG_Y=40
# Three moves of the five rings: the top one to platform 3, the next to 2, the first onto it.
readonly DRAG_FROM=(0 0 2) DRAG_TO=(2 1 1)
# The seconds the clock reads at the shot after each drag, far enough apart for a drag on a busy
# machine.
readonly SHOT_SECONDS=(10 20 30)

clock_reads() { [[ $(probe clock) == *" мин. $1 с." ]]; }

# shoot_game NAME SECONDS: the game's window once its clock reads SECONDS, still reading them after.
shoot_game() {
    e2e_wait_until 60 clock_reads "$2" || e2e_fail "$1: the clock never read $2 s (it reads «$(probe clock)»)"
    e2e_screenshot "$1" "$game" >/dev/null
    clock_reads "$2" || e2e_fail "$1: the clock went on past $2 s during the shot"
}

# play BUILD EXE: the task box and three drags of one build, shot as BUILD-*.png.
play() {
    win_start_script "exec wine \"$2\""
    local task
    task=$(e2e_wait_window "$E2E_TASK_TITLE" 60)
    sleep 1
    e2e_screenshot "$1-task" "$task" >/dev/null
    win_keys "$task" Return
    e2e_wait_window_gone "$E2E_TASK_TITLE"
    game=$(e2e_wait_window "$E2E_GAME_TITLE" 30)
    local drag
    for drag in 0 1 2; do
        win_drag "$game" 1 "$(peg_x "${DRAG_FROM[drag]}")" "$PEG_Y" "$(peg_x "${DRAG_TO[drag]}")" "$PEG_Y"
        shoot_game "$1-drag-$((drag + 1))" "${SHOT_SECONDS[drag]}"
    done
    win_keys "$game" alt+F4
    [[ $(e2e_exit_status 30) == 0 ]] || e2e_fail "$1: the game did not end with status 0"
}

play before "$before_exe"
play after "$after_exe"
mkdir -p "$4"
differing=0
for shot in task drag-1 drag-2 drag-3; do
    cp "$e2e_work/before-$shot.png" "$e2e_work/after-$shot.png" "$4/"
    size_before=$(identify -format %wx%h "$e2e_work/before-$shot.png")
    size_after=$(identify -format %wx%h "$e2e_work/after-$shot.png")
    pixels=$(compare -metric AE "$e2e_work/before-$shot.png" "$e2e_work/after-$shot.png" "$4/diff-$shot.png" 2>&1 ||
        true)
    echo "$shot: $size_before against $size_after, $pixels differing pixels"
    [[ $size_before == "$size_after" && $pixels == 0 ]] || differing=1
done
exit "$differing"
