#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer under Wine, silently, as a script or an administrator runs it: a per-user install
# with the Start-menu entry and the uninstall entry, the entry starting the game in the folder of
# the ring set, an upgrade that keeps the ring set the player edited, and a silent uninstall that
# leaves no file and no registry key behind.
# Usage: installer.sh SETUP_EXE PROBE_EXE SAMPLE_RING_SET VERSION ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 5 ]] || { echo "usage: $0 SETUP_EXE PROBE_EXE SAMPLE_RING_SET VERSION ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly SETUP=$1 SAMPLE=$3 VERSION=$4
readonly UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tornela'

win_init "$5" "$2"
folder=$(win_windows_folder LOCALAPPDATA)/Programs/Tornela
shortcut="$(win_windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Торнела.lnk"

# registry_value NAME: the value's data as reg prints it.
registry_value() {
    wine reg query "$UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^  /, ""); print }'
}

wine "$SETUP" /S || e2e_fail "the silent install failed"
for file in tornela.exe pr.ini uninstall.exe; do
    [[ -f "$folder/$file" ]] || e2e_fail "the install has no $file"
done
cmp -s "$SAMPLE" "$folder/pr.ini" || e2e_fail "the installed pr.ini is not the sample"
[[ -f "$shortcut" ]] || e2e_fail "no Start-menu entry at $shortcut"
expect_text "DisplayVersion" "$(registry_value DisplayVersion)" "$VERSION"
expect_text "Publisher" "$(registry_value Publisher)" "Tornela developers"
windows_folder=$(winepath -w "$folder")
expect_text "DisplayIcon" "$(registry_value DisplayIcon)" "$windows_folder\\tornela.exe,0"
expect_text "UninstallString" "$(registry_value UninstallString)" "\"$windows_folder\\uninstall.exe\""
size=$(registry_value EstimatedSize)
((size > 0)) || e2e_fail "EstimatedSize is «$size»"
[[ -n "$(registry_value DisplayName)" ]] || e2e_fail "the uninstall entry has no DisplayName"

# The Start-menu entry starts the game in the folder of the sample's five rings.
# Windows opens a shortcut without handing back the program it starts, so the launcher ends at once.
wine start "$(winepath -w "$shortcut")"
e2e_wait_until 60 e2e_find_window "$E2E_TASK_TITLE" >/dev/null || e2e_fail "the Start-menu entry started no game"
task=$(e2e_find_window "$E2E_TASK_TITLE")
expect_text "the task box" "$(probe box "$E2E_TASK_TITLE")" "$(task_text 5)"
e2e_screenshot started-from-the-menu >/dev/null
e2e_press_key "$task" Return
e2e_wait_until 30 e2e_find_window "$E2E_GAME_TITLE" >/dev/null || e2e_fail "no game window after the task box"
game=$(e2e_find_window "$E2E_GAME_TITLE")
xdotool windowactivate --sync "$game" key --clearmodifiers alt+F4
e2e_wait_window_gone "$E2E_GAME_TITLE" 30
wineserver -w

# An upgrade over a ring set the player has edited keeps it.
printf 'Кр\r\nОр\r\n' >"$folder/pr.ini"
cp "$folder/pr.ini" "$e2e_work/edited.ini"
wine "$SETUP" /S || e2e_fail "the silent upgrade failed"
cmp -s "$e2e_work/edited.ini" "$folder/pr.ini" || e2e_fail "the upgrade replaced the edited pr.ini"
[[ -f "$folder/tornela.exe" ]] || e2e_fail "the upgrade left no tornela.exe"

# A silent uninstall removes everything it made, the edited ring set too: nobody chose to keep it.
wine "$folder/uninstall.exe" /S || e2e_fail "the silent uninstall failed"
wineserver -w
[[ ! -e "$folder" ]] || e2e_fail "the uninstall left $(find "$folder" | tr '\n' ' ')"
[[ ! -e "$shortcut" ]] || e2e_fail "the uninstall left the Start-menu entry"
! wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || e2e_fail "the uninstall left its registry key"

echo "installer: installed, started from the menu, upgraded keeping the edited pr.ini, uninstalled without a trace"
