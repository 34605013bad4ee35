#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Feeds the real game pr.ini files that no player should write: things that are not files at
# all, links that lead nowhere and files that never end or go on past 1 MiB must be refused at
# once with the clear error and its reason; any bytes at all in a regular file within 1 MiB must
# give a game, a single line of exactly 1 MiB in bounded memory, and so must a pr.ini in a folder
# whose path is longer than the system takes whole. Last, a release over another program's
# window lying over a platform must move nothing.
# Usage: hostile.sh GAME_BINARY ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly BINARY=$1
# Extra resident memory the 1 MiB line may cost over a five-line file, in KiB.
readonly MEMORY_ALLOWANCE_KIB=5120

# The usual five rings, Кр Ор Жл Зл Гл, in Windows-1251.
readonly FIVE_RINGS='\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n\xc7\xeb\r\n\xc3\xeb\r\n'
readonly NEVER_ENDS="файл не кончается"

# played NAME [FOLDER]: the game starts (in FOLDER inside the work folder, if given); prints its
# peak resident memory in KiB once the window is up.
played() {
    e2e_start_program_as_is "$BINARY" "${2:-}"
    local task game status peak
    task=$(e2e_wait_window "$E2E_TASK_TITLE")
    e2e_press_key "$task" Return
    game=$(e2e_wait_window "$E2E_GAME_TITLE")
    e2e_screenshot "$1" "$game" >/dev/null
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$e2e_program_pid/status")
    xdotool windowactivate --sync "$game" key --clearmodifiers alt+F4
    status=$(e2e_exit_status)
    [[ $status == 0 ]] || e2e_fail "$1: the game ended with status $status"
    rm -f "$e2e_work/pr.ini"
    echo "e2e: $1 played (peak resident memory $peak KiB)" >&2
    echo "$peak"
}

e2e_require wmctrl
e2e_init "$2"
e2e_start_display

mkdir "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a folder" "это папка"
mkfifo "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a named pipe" "это не обычный файл"
ln -s /dev/zero "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a link to /dev/zero" "это не обычный файл"
ln -s /dev/urandom "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a link to /dev/urandom" "это не обычный файл"
ln -s missing.ini "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a link that leads nowhere" "ссылка, которая никуда не ведёт"
ln -s pr.ini "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a link to itself" "ведёт по кругу"
# Its size shows as 0; read, it would go on for hundreds of gibibytes.
ln -s /proc/self/pagemap "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a link to /proc/self/pagemap" "$NEVER_ENDS"
# Sparse files, which take no room on the disk.
truncate -s 8G "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "an 8 GiB file" "$NEVER_ENDS"
printf '\xca\xf0' >"$e2e_work/pr.ini"
truncate -s 1G "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a 1 GiB single line" "$NEVER_ENDS"
# Reading the kernel's messages waits for the next one; only root may open them.
if [[ $(id -u) == 0 && -r /proc/kmsg ]]; then
    ln -s /proc/kmsg "$e2e_work/pr.ini"
    e2e_expect_refusal "$BINARY" "a link to /proc/kmsg" "$NEVER_ENDS"
fi

# shellcheck disable=SC2059  # the ring set is a format: it carries the byte escapes
printf "$FIVE_RINGS" >"$e2e_work/pr.ini"
usual=$(played "the usual five rings")
printf 'Кр\r\nОр\r\n' >"$e2e_work/pr.ini"
played "a UTF-8 file" >/dev/null
printf '\xef\xbb\xbf\xca\xf0\r\n' >"$e2e_work/pr.ini"
played "a byte-order mark" >/dev/null
head -c 65536 /dev/urandom >"$e2e_work/pr.ini"
played "random bytes" >/dev/null
printf '\xca\xf0' >"$e2e_work/pr.ini"
truncate -s 1M "$e2e_work/pr.ini"
longest=$(played "a single line of exactly 1 MiB")
((longest - usual < MEMORY_ALLOWANCE_KIB)) ||
    e2e_fail "the 1 MiB line cost $((longest - usual)) KiB more memory than five rings"
echo "e2e: the 1 MiB line cost $((longest - usual)) KiB over five rings"

# 18 nested folders of 250 characters: a path of over 4,500 bytes.
deep=$(printf 'a%.0s' {1..250})
for _ in {2..18}; do deep+=/$(printf 'a%.0s' {1..250}); done
(
    cd "$e2e_work"
    IFS=/ read -ra names <<<"$deep"
    for name in "${names[@]}"; do mkdir "$name" && cd "$name"; done
    # shellcheck disable=SC2059
    printf "$FIVE_RINGS" >pr.ini
)
played "the five rings in a folder 4.5 KB deep" "$deep" >/dev/null

# Another program's window kept above the others (as a player may keep a video or notes) lying
# over platform 3: a release over it is no release over the platform and moves nothing, as a
# release outside the game's window would. The same drag with the window gone moves the top ring
# there.
readonly LIGHT_BLUE=00FFFF
# Client-area points: platform 1's peg, platform 3's peg, and where the top ring of five lies
# on platform 1 or would lie alone on platform 3.
readonly FROM_X=71 TO_X=338 PEG_Y=150
readonly TOP_RING_X=32 TOP_RING_Y=180 ALONE_X=299 ALONE_Y=286
# shellcheck disable=SC2059
printf "$FIVE_RINGS" >"$e2e_work/pr.ini"
e2e_start_program_as_is "$BINARY"
e2e_press_key "$(e2e_wait_window "$E2E_TASK_TITLE")" Return
game=$(e2e_wait_window "$E2E_GAME_TITLE")
eval "$(xdotool getwindowgeometry --shell "$game")"
# shellcheck disable=SC2153  # X and Y come from xdotool
target_x=$((X + TO_X)) target_y=$((Y + PEG_Y))
xmessage -name tornela-cover -geometry "80x80+$((target_x - 40))+$((target_y - 40))" cover &
cover_pid=$!
e2e_pids+=("$cover_pid")
e2e_wait_until "$E2E_PATIENCE" xdotool search --onlyvisible --classname tornela-cover >/dev/null ||
    e2e_fail "the covering window did not appear"
# Above, or the window manager would raise the game over it at the press.
wmctrl -x -r tornela-cover -b add,above
xdotool mousemove "$target_x" "$target_y" sleep 0.2
eval "$(xdotool getmouselocation --shell)"
[[ $WINDOW != "$game" ]] || e2e_fail "the covering window does not lie over platform 3"
xdotool mousemove --window "$game" "$FROM_X" "$PEG_Y" sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove "$target_x" "$target_y" sleep 0.1 mouseup 1 sleep 0.3
e2e_stop_process "$cover_pid"
shot=$(e2e_screenshot "release-over-another-window" "$game")
[[ $(e2e_pixel "$shot" "$TOP_RING_X" "$TOP_RING_Y") == "$LIGHT_BLUE" ]] ||
    e2e_fail "a release over another program's window moved the top ring"
e2e_drag "$game" "$FROM_X" "$PEG_Y" "$TO_X" "$PEG_Y"
moved_alone() {
    [[ $(e2e_pixel "$1" "$ALONE_X" "$ALONE_Y") == "$LIGHT_BLUE" ]] ||
        e2e_fail "the same drag with nothing over platform 3 did not move the top ring"
}
moved_alone "$(e2e_screenshot_when "release-over-platform-3" "$game" moved_alone)"
e2e_expect_running
echo "e2e: a release over another program's window moved nothing"
