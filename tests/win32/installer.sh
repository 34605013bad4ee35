#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer under Wine: a per-user install with the Start-menu entry and the uninstall entry,
# the entry starting the game in the folder of the ring set, an upgrade that keeps the ring set the
# player edited, an install into another folder that moves the first copy there, an install or
# uninstall while the game runs that changes nothing and says why, and uninstalls, silent and as a
# player answers them, that leave nothing behind but a ring set the player edited and kept.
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
win_keys "$task" Return
e2e_wait_until 30 e2e_find_window "$E2E_GAME_TITLE" >/dev/null || e2e_fail "no game window after the task box"
game=$(e2e_find_window "$E2E_GAME_TITLE")
win_keys "$game" alt+F4
e2e_wait_window_gone "$E2E_GAME_TITLE" 30
wineserver -w

# An upgrade over a ring set the player has edited keeps it.
printf 'Кр\r\nОр\r\n' >"$folder/pr.ini"
cp "$folder/pr.ini" "$e2e_work/edited.ini"
wine "$SETUP" /S || e2e_fail "the silent upgrade failed"
cmp -s "$e2e_work/edited.ini" "$folder/pr.ini" || e2e_fail "the upgrade replaced the edited pr.ini"
[[ -f "$folder/tornela.exe" ]] || e2e_fail "the upgrade left no tornela.exe"

readonly UNINSTALL_TITLE="Удаление Торнела"
windows_ring_set="$windows_folder\\pr.ini"

# installed_everything: the game, its uninstaller, the menu entry and the uninstall entry.
installed_everything() {
    [[ -f "$folder/tornela.exe" && -f "$folder/uninstall.exe" && -f "$shortcut" ]] &&
        wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1
}

# uninstalled_all_but_ring_set: nothing the installer made is left but the ring set, if any.
uninstalled_all_but_ring_set() {
    if [[ -d $folder ]]; then
        local left
        left=$(find "$folder" -mindepth 1 -not -name pr.ini | tr '\n' ' ')
        [[ -z $left ]] || e2e_fail "the uninstall left $left"
    fi
    [[ ! -e "$shortcut" ]] || e2e_fail "the uninstall left the Start-menu entry"
    ! wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || e2e_fail "the uninstall left its registry key"
}

uninstall_entry_gone() { ! wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1; }

# uninstall_silently: as a package tool runs the uninstall entry's QuietUninstallString. The
# uninstaller copies itself elsewhere and ends at once, so the copy's status is taken as Windows
# installers document: a copy run with _?= and the folder. Prints the status.
uninstall_silently() {
    local copy=$e2e_work/uninstaller status=0
    mkdir -p "$copy"
    cp "$folder/uninstall.exe" "$copy/"
    wine "$copy/uninstall.exe" /S "_?=$windows_folder" || status=$?
    rm -rf "$copy"
    echo "$status"
}

# uninstall_interactively ANSWER: the uninstaller as a player runs it, its first page confirmed
# with Enter. The question about the ring set is answered ANSWER (yes or no); with "none", no
# question may come. Its last page is closed with Enter.
uninstall_interactively() {
    wine "$folder/uninstall.exe"
    e2e_wait_until 60 e2e_find_window "$UNINSTALL_TITLE.*" >/dev/null || e2e_fail "the uninstaller shows no window"
    local wizard
    wizard=$(e2e_find_window "$UNINSTALL_TITLE.*")
    win_keys "$wizard" Return
    if [[ $1 == none ]]; then
        e2e_wait_until 60 uninstall_entry_gone || e2e_fail "the uninstall did not end"
        ! probe box "$UNINSTALL_TITLE" >/dev/null || e2e_fail "a question came: «$(probe box "$UNINSTALL_TITLE")»"
    else
        e2e_wait_until 60 probe box "$UNINSTALL_TITLE" >/dev/null || e2e_fail "no question about the edited pr.ini"
        e2e_screenshot "asked-to-keep-$1" >/dev/null
        expect_text "the question" "$(probe box "$UNINSTALL_TITLE")" "Сохранить ваш набор колец $windows_ring_set?"
        probe answer "$UNINSTALL_TITLE" "$1"
        e2e_wait_until 60 uninstall_entry_gone || e2e_fail "the uninstall did not end"
    fi
    win_keys "$wizard" Return
    e2e_wait_until 30 e2e_window_absent "$UNINSTALL_TITLE.*" || e2e_fail "the uninstaller's window stays open"
    wineserver -w
}

# While the game runs, an uninstall or an install over it changes nothing: its file cannot go, and
# without it the rest would be an orphan. The player is told why, and a silent run fails.
(cd "$folder" && exec wine tornela.exe) >/dev/null 2>&1 &
game_pid=$!
e2e_pids+=("$game_pid")
e2e_wait_until 60 e2e_find_window "$E2E_TASK_TITLE" >/dev/null || e2e_fail "the game did not start"
status=$(uninstall_silently)
[[ $status == 2 ]] || e2e_fail "a silent uninstall while the game runs ended with status $status"
installed_everything || e2e_fail "a silent uninstall while the game runs removed something"
wine "$folder/uninstall.exe"
e2e_wait_until 60 e2e_find_window "$UNINSTALL_TITLE.*" >/dev/null || e2e_fail "the uninstaller shows no window"
wizard=$(e2e_find_window "$UNINSTALL_TITLE.*")
win_keys "$wizard" Return
e2e_wait_until 60 probe box "$UNINSTALL_TITLE" >/dev/null || e2e_fail "no word that the game runs"
e2e_screenshot uninstall-while-the-game-runs >/dev/null
expect_text "the uninstaller's message" "$(probe box "$UNINSTALL_TITLE")" \
    "Игра «Торнела» сейчас запущена из папки $windows_folder."$'\r\n'"Закройте игру и запустите удаление снова."
probe answer "$UNINSTALL_TITLE" ok
sleep 1
win_keys "$wizard" Return
e2e_wait_until 30 e2e_window_absent "$UNINSTALL_TITLE.*" || e2e_fail "the uninstaller's window stays open"
installed_everything || e2e_fail "an uninstall while the game runs removed something"
status=0
wine "$SETUP" /S || status=$?
[[ $status == 2 ]] || e2e_fail "a silent install over the running game ended with status $status"
e2e_stop_process "$game_pid"
wineserver -w

# One install for each player: an install into another folder takes the first copy away and
# brings the edited ring set along.
# /D= takes the rest of the command line, where Wine would quote a name with a blank.
other=$(dirname "$folder")/Tornela-2
wine "$SETUP" /S "/D=$(winepath -w "$other")" || e2e_fail "the install into another folder failed"
[[ ! -e "$folder" ]] || e2e_fail "the install into another folder left $(find "$folder" | tr '\n' ' ')"
cmp -s "$e2e_work/edited.ini" "$other/pr.ini" || e2e_fail "the edited pr.ini did not come along"
expect_text "InstallLocation" "$(registry_value InstallLocation)" "$(winepath -w "$other")"
wine "$other/uninstall.exe" /S
wineserver -w
[[ ! -e "$other/tornela.exe" ]] || e2e_fail "the uninstall from the other folder left the game"
cmp -s "$e2e_work/edited.ini" "$other/pr.ini" || e2e_fail "the silent uninstall did not keep the edited pr.ini"
rm -rf "$other"

# A silent uninstall removes everything it made but a ring set the player edited: nobody said to
# remove it. The sample as shipped goes.
wine "$SETUP" /S || e2e_fail "the silent install failed"
cp "$e2e_work/edited.ini" "$folder/pr.ini"
status=$(uninstall_silently)
[[ $status == 0 ]] || e2e_fail "the silent uninstall ended with status $status"
uninstalled_all_but_ring_set
cmp -s "$e2e_work/edited.ini" "$folder/pr.ini" || e2e_fail "the silent uninstall did not keep the edited pr.ini"
rm "$folder/pr.ini"
wine "$SETUP" /S || e2e_fail "the silent install failed"
uninstall_silently >/dev/null
[[ ! -e "$folder" ]] || e2e_fail "the silent uninstall left $(find "$folder" | tr '\n' ' ')"

# As a player uninstalls: no question for the sample as shipped; for an edited ring set, Yes keeps
# it byte for byte and No removes it.
wine "$SETUP" /S || e2e_fail "the silent install failed"
uninstall_interactively none
uninstalled_all_but_ring_set
[[ ! -e "$folder" ]] || e2e_fail "the uninstall left $(find "$folder" | tr '\n' ' ')"
for answer in yes no; do
    wine "$SETUP" /S || e2e_fail "the silent install failed"
    cp "$e2e_work/edited.ini" "$folder/pr.ini"
    uninstall_interactively "$answer"
    uninstalled_all_but_ring_set
    if [[ $answer == yes ]]; then
        cmp -s "$e2e_work/edited.ini" "$folder/pr.ini" || e2e_fail "Yes did not keep the edited pr.ini as it was"
        rm "$folder/pr.ini"
    else
        [[ ! -e "$folder" ]] || e2e_fail "No left $(find "$folder" | tr '\n' ' ')"
    fi
done

echo "installer: installed, started from the menu, upgraded and moved keeping the edited pr.ini, refused" \
    "while the game runs, uninstalled silently and as a player, keeping what the player said to keep"
