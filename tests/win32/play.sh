#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the Windows build under Wine as a person would, on a private X display with a window
# manager, and reads every text from the real windows with the probe: the task before the window,
# moves by real drags with two mouse buttons and the log's entries and selection, refused releases
# (a larger ring on a smaller, over the list, over another program's window), the clock going on
# under the hint, the hint and about texts, starting over, the fixed size, both ways to leave, a
# ring set in UTF-8 with a NUL in a code, and the error box with its reason for a missing pr.ini,
# a folder, a file past 1 MiB, a link to itself, a socket and (as root) the kernel's messages.
# Usage: play.sh TORNELA_EXE PROBE_EXE ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 3 ]] || { echo "usage: $0 TORNELA_EXE PROBE_EXE ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly GAME_EXE=$1
readonly ABOUT_TITLE="О программе"
# Кр, Ор, Жл in Windows-1251, one code a line with CR LF.
readonly RING_SET='\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n'

win_init "$3" "$2"

# The hint as the player must read it.
hint_text() {
    echo "Имеются 3 площадки, и на 1-й из них сложена торнела${CR}из $1 колец разного диаметра. Необходимо, как можно за${CR}меньшее число ходов, сложить кольца на 3-й площадке,${CR}перетаскивая их мышью.${CR}(По правилам на меньшее кольцо нельзя класть кольцо${CR}большего диаметра.)"
}

# start_game RING_COUNT: the task box comes first, with its text; the window only once it is closed.
start_game() {
    win_start_script "exec wine \"$GAME_EXE\""
    local task
    task=$(e2e_wait_window "$E2E_TASK_TITLE" 60)
    e2e_window_absent "$E2E_GAME_TITLE" || e2e_fail "the game window is shown before the task box is closed"
    expect_text "the task box" "$(probe box "$E2E_TASK_TITLE")" "$(task_text "$1")"
    win_keys "$task" Return
    e2e_wait_window_gone "$E2E_TASK_TITLE"
    game=$(e2e_wait_window "$E2E_GAME_TITLE" 30)
    sleep 0.5
}

# Client-area pixels at 96 dpi: a peg above any stack, a bare corner of a base area, the list,
# and the buttons.
peg_x() { echo $(((950 + 125 + 2000 * $1) / 15)); }
readonly PEG_Y=40 BASE_Y=18 LIST_X=480 LIST_Y=150 BUTTON_X=623
readonly NEW_Y=36 REFER_Y=217 ABOUT_Y=270 END_Y=309
base_x() { echo $(((200 + 2000 * $1) / 15 + 5)); }

# drag BUTTON X1 Y1 X2 Y2: a real drag in the game window with a mouse button (1 left, 3 right).
drag() {
    win_drag "$game" "$@"
}

expect_log() {
    local expected
    expected=$(printf '%s\n' "$@")
    expect_text "the move log" "$(probe log)" "$expected"
    expect_text "the selected entry" "$(probe selected)" "$(($# - 1))"
}

# open_box BUTTON_Y TITLE: clicks a button and prints the id of the box it opens.
open_box() {
    win_click "$game" "$BUTTON_X" "$1"
    e2e_wait_window "$2" 30
}

printf "$RING_SET" >"$e2e_work/pr.ini"
start_game 3
# The preview column: Кр at its foot; where a tenth ring would lie, with a margin, nothing but the
# window's face.
shot=$(e2e_screenshot started "$game")
[[ $(e2e_pixel "$shot" 606 190) == FF0000 ]] || e2e_fail "the preview's first ring is not red (see started.png)"
[[ $("$E2E_CONVERT" "$shot" -crop 56x20+579+64 -format %k info:) == 1 ]] ||
    e2e_fail "the preview column shows an element for a ring the set does not have (see started.png)"
expect_log

# Left button from the peg of platform 1 to the bare base area of platform 3: the top ring, Жл.
drag 1 "$(peg_x 0)" "$PEG_Y" "$(base_x 2)" "$BASE_Y"
expect_log "01. Жл[1] - 3"
# Right button from the bottom ring of platform 1 to the peg of platform 2: Ор, now on top.
drag 3 "$(((200 + 10) / 15))" 292 "$(peg_x 1)" "$PEG_Y"
expect_log "01. Жл[1] - 3" "02. Ор[1] - 2"
e2e_screenshot two-moves "$game" >/dev/null

# Refused: Ор onto the smaller Жл; released over the list; released over another program's window
# lying over platform 2, where the same drag then moves Жл once that window is gone.
drag 1 "$(peg_x 1)" "$PEG_Y" "$(peg_x 2)" "$PEG_Y"
drag 1 "$(peg_x 0)" "$PEG_Y" "$LIST_X" "$LIST_Y"
eval "$(xdotool getwindowgeometry --shell "$game")"
# shellcheck disable=SC2153  # X and Y come from xdotool
cover_x=$((X + $(peg_x 1))) cover_y=$((Y + PEG_Y + 100))
wine "$win_probe_exe" cover $((cover_x - 40)) $((cover_y - 40)) 80 80 >"$e2e_work/cover.log" 2>&1 &
cover_pid=$!
e2e_pids+=("$cover_pid")
e2e_wait_until 30 xdotool search --onlyvisible --name '^tornela-cover$' >/dev/null ||
    e2e_fail "the covering window did not appear"
drag 1 "$(peg_x 2)" "$PEG_Y" "$(peg_x 1)" $((PEG_Y + 100))
e2e_screenshot released-over-another-window >/dev/null
expect_log "01. Жл[1] - 3" "02. Ор[1] - 2"
e2e_stop_process "$cover_pid"
e2e_wait_until 30 e2e_window_absent tornela-cover || e2e_fail "the covering window did not go"
drag 1 "$(peg_x 2)" "$PEG_Y" "$(peg_x 1)" $((PEG_Y + 100))
expect_log "01. Жл[1] - 3" "02. Ор[1] - 2" "03. Жл[3] - 2"

# The hint and its text; the clock goes on while it is open.
hint=$(open_box "$REFER_Y" "$E2E_HINT_TITLE")
expect_text "the hint" "$(probe box "$E2E_HINT_TITLE")" "$(hint_text 3)"
before=$(probe clock)
sleep 2.5
after=$(probe clock)
[[ $before != "$after" ]] || e2e_fail "the clock stood still at «$before» while the hint was open"
win_keys "$hint" Return
e2e_wait_window_gone "$E2E_HINT_TITLE"

about=$(open_box "$ABOUT_Y" "$ABOUT_TITLE")
about_text=$(probe box "$ABOUT_TITLE")
[[ $about_text == "Программа \"Торнела\".${CR}${CR}"?* ]] || e2e_fail "the about box reads «$about_text»"
win_keys "$about" Return
e2e_wait_window_gone "$ABOUT_TITLE"

# Starting over: the task again, the log empty, the clock from zero once the box is closed.
task=$(open_box "$NEW_Y" "$E2E_TASK_TITLE")
expect_text "the task box" "$(probe box "$E2E_TASK_TITLE")" "$(task_text 3)"
expect_log
win_keys "$task" Return
e2e_wait_window_gone "$E2E_TASK_TITLE"
sleep 1.5
clock=$(probe clock)
[[ $clock == "0 ч. 00 мин. 0"[0-4]" с." ]] || e2e_fail "after starting over the clock shows «$clock»"
drag 1 "$(peg_x 0)" "$PEG_Y" "$(peg_x 1)" "$PEG_Y"
expect_log "01. Жл[1] - 2"

# A resize from outside springs back.
xdotool windowsize "$game" 900 600
sleep 1
size=$(xdotool getwindowgeometry "$game" | awk '/Geometry/ {print $2}')
[[ $size == 667x342 ]] || e2e_fail "after a resize the client area is $size, not 667x342"

win_click "$game" "$BUTTON_X" "$END_Y"
status=$(e2e_exit_status 30)
[[ $status == 0 ]] || e2e_fail "the exit button ended the game with status $status"

# A ring set in UTF-8 whose second code holds a NUL, which the log shows as a blank as on Linux
# (Windows' list would end the entry there); the close box ends the game with status 0 as well.
printf 'Кр\r\nО\0\r\n' >"$e2e_work/pr.ini"
start_game 2
drag 1 "$(peg_x 0)" "$PEG_Y" "$(peg_x 1)" "$PEG_Y"
expect_log "01. О [1] - 2"
win_keys "$game" alt+F4
status=$(e2e_exit_status 30)
[[ $status == 0 ]] || e2e_fail "the close box ended the game with status $status"

# refused WHAT REASON: one error box naming the file in full with the reason, no game window,
# exit status 1.
refused() {
    win_start_script "exec wine \"$GAME_EXE\""
    local box text status
    box=$(e2e_wait_window "$E2E_ERROR_TITLE" 60)
    e2e_window_absent "$E2E_GAME_TITLE" || e2e_fail "$1: a game window is shown"
    text=$(probe box "$E2E_ERROR_TITLE")
    [[ $text == *"$(winepath -w "$e2e_work/pr.ini"):"$'\n'"$2"* ]] ||
        e2e_fail "$1: the error box reads «$text»"
    win_keys "$box" Return
    status=$(e2e_exit_status 30)
    [[ $status == 1 ]] || e2e_fail "$1: the game ended with status $status"
    rm -rf "$e2e_work/pr.ini"
    echo "e2e: $1 refused"
}
rm "$e2e_work/pr.ini"
refused "a missing pr.ini" "такого файла нет."
mkdir "$e2e_work/pr.ini"
refused "a folder" "это папка, а не файл."
printf '\xca\xf0' >"$e2e_work/pr.ini"
truncate -s $((1024 * 1024 + 1)) "$e2e_work/pr.ini"
refused "a file past 1 MiB" "файл не кончается или слишком длинный"
ln -s pr.ini "$e2e_work/pr.ini"
refused "a link to itself" "это ссылка, которая ведёт по кругу"
# A socket stays in its folder when the program that made it has ended.
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0]) or die "$!\n"' \
    "$e2e_work/pr.ini"
refused "a socket" "это не обычный файл (канал, устройство или сокет)."
# The kernel's messages, which Wine calls a disk file: read, they wait for the next message.
if [[ $(id -u) == 0 && -r /proc/kmsg ]]; then
    ln -s /proc/kmsg "$e2e_work/pr.ini"
    refused "a link to /proc/kmsg" "файл не кончается: чтение из него ждёт данных"
fi

echo "e2e (Windows): played, read every text, started over, left both ways, refused every ring set it must"
