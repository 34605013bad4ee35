#!/usr/bin/env bash
# Feeds the real game pr.ini files that no player should write: things that are not files at
# all must be refused at once with the clear error, and any bytes at all in a regular file must
# give a game, also a 1 GiB single line, which must load in bounded memory.
# Usage: hostile.sh GAME_BINARY ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly BINARY=$1
# Extra resident memory the 1 GiB line may cost over a five-line file, in KiB.
readonly MEMORY_ALLOWANCE_KIB=5120

# played NAME: the game starts; prints its peak resident memory in KiB once the window is up.
played() {
    e2e_start_program_as_is "$BINARY"
    local task game status peak
    task=$(e2e_wait_window "$E2E_TASK_TITLE" 30)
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

e2e_init "$2"
e2e_start_display

mkdir "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a folder"
mkfifo "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a named pipe"
ln -s /dev/zero "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a link to /dev/zero"
ln -s /dev/urandom "$e2e_work/pr.ini"
e2e_expect_refusal "$BINARY" "a link to /dev/urandom"

printf '\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n\xc7\xeb\r\n\xc3\xeb\r\n' >"$e2e_work/pr.ini"
usual=$(played "the usual five rings")
printf 'Кр\r\nОр\r\n' >"$e2e_work/pr.ini"
played "a UTF-8 file" >/dev/null
printf '\xef\xbb\xbf\xca\xf0\r\n' >"$e2e_work/pr.ini"
played "a byte-order mark" >/dev/null
head -c 65536 /dev/urandom >"$e2e_work/pr.ini"
played "random bytes" >/dev/null
# A sparse file: one line of 1 GiB of zero bytes that takes no room on the disk.
truncate -s 1G "$e2e_work/pr.ini"
huge=$(played "a 1 GiB single line")
((huge - usual < MEMORY_ALLOWANCE_KIB)) ||
    e2e_fail "the 1 GiB line cost $((huge - usual)) KiB more memory than five rings"
echo "e2e: the 1 GiB line cost $((huge - usual)) KiB over five rings"
