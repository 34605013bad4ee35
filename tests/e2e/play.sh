#!/usr/bin/env bash
# Plays the game as a person would: starts it on a private X display with a ring set of its
# own, answers the task message and checks that the game window comes up.
# Usage: play.sh GAME_BINARY ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly TASK_TITLE="Задание"
readonly GAME_TITLE="Торнела"
# Кр, Ор, Жл in Windows-1251, one code a line with CR LF.
readonly RING_SET='\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n'

e2e_init "$2"
e2e_start_display
e2e_start_program "$1" "$RING_SET"

# The task message comes first; the game window is shown only once it is closed.
task=$(e2e_wait_window "$TASK_TITLE")
e2e_press_key "$task" Return
e2e_wait_window_gone "$TASK_TITLE"
game=$(e2e_wait_window "$GAME_TITLE")
e2e_screenshot started "$game" >/dev/null

echo "e2e: the game window is up after the task message"
