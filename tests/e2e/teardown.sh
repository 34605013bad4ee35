#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start and close under load: the game started and closed again and again natively on sway and on
# weston, both headless, beside four busy loops that keep the cores taken, as on a busy machine. On
# each cycle the game starts without pr.ini and its error box is closed: on sway by sway
# (`swaymsg kill`), on weston by the Return key. Every cycle must end the game with status 1 within
# a generous limit: a game that hangs as it ends, or any instance of it left running
# at the end, fails the test.
# Usage: teardown.sh GAME_BINARY ARTIFACT_DIR WESTON_INPUT_MODULE [CYCLES]
set -euo pipefail

[[ $# -ge 3 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR WESTON_INPUT_MODULE [CYCLES]" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/compositors.sh"

readonly BINARY=$1 WESTON_INPUT_MODULE=$3 CYCLES=${4:-40}
# A game that ends does so within a second or two even beside the loops; one that hangs never does.
readonly END_LIMIT=30


# expect_end NAME STATUS: the game ends with STATUS within the limit; a hang fails the test with the
# threads of the game as they wait.
expect_end() {
    e2e_wait_until "$END_LIMIT" test -e "$e2e_work/program.status" || {
        grep -H . /proc/"$e2e_program_pid"/task/*/wchan >"$e2e_work/hung-threads.txt" 2>&1 || true
        e2e_fail "$1: the game did not end within $END_LIMIT s (its threads: $(tr '\n' ' ' <"$e2e_work/hung-threads.txt"))"
    }
    [[ $(cat "$e2e_work/program.status") == "$2" ]] ||
        e2e_fail "$1: the game ended with status $(cat "$e2e_work/program.status"), not $2"
}

# Each cycle starts the game without pr.ini, so that it shows its error box at once, and has the
# box closed: a close ends the game as any other, and this way a cycle is short.
sway_cycle() {
    e2e_start_program_as_is "$BINARY"
    e2e_wait_until "$E2E_PATIENCE" sway_shows "$E2E_ERROR_TITLE" || e2e_fail "sway $1: no error box"
    swaymsg "[title=\"^$E2E_ERROR_TITLE\$\"] kill" >/dev/null
    expect_end "sway $1" 1
}

weston_cycle() {
    e2e_start_program_as_is "$BINARY"
    e2e_wait_until "$E2E_PATIENCE" weston_shows "$E2E_ERROR_TITLE" || e2e_fail "weston $1: no error box"
    e2e_answer_until weston weston_hides "$E2E_ERROR_TITLE" || e2e_fail "weston $1: the error box was not answered"
    expect_end "weston $1" 1
}

e2e_init "$2"
e2e_require sway weston jq
for loop in 1 2 3 4; do
    sh -c 'while :; do :; done' &
    e2e_pids+=($!)
done

started=$SECONDS
e2e_start_sway
e2e_program_env=($(e2e_wayland_env) "$(e2e_full_unwind)")
for ((cycle = 1; cycle <= CYCLES; cycle++)); do sway_cycle "$cycle"; done
echo "e2e: on sway $CYCLES starts and closes beside four busy loops, each ended ($((SECONDS - started)) s)"

started=$SECONDS
e2e_start_weston "$WESTON_INPUT_MODULE"
e2e_program_env=($(e2e_wayland_env) "$(e2e_full_unwind)")
for ((cycle = 1; cycle <= CYCLES; cycle++)); do weston_cycle "$cycle"; done
echo "e2e: on weston $CYCLES starts and closes beside four busy loops, each ended ($((SECONDS - started)) s)"

# Only this test's games count, those started in its folder: other tests may be playing theirs.
left=""
for game in $(pgrep -f -x "$BINARY" || true); do
    [[ $(readlink "/proc/$game/cwd" 2>/dev/null) == "$e2e_work" ]] && left+="$game "
done
[[ -z $left ]] || e2e_fail "instances of the game were left running: $left"
echo "e2e: no start or close hung, and no game was left behind"
