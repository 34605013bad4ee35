#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build holds no more GDI and USER objects after hundreds of moves and repaints than
# before them: Windows gives a program about ten thousand of each, and a leak of one per repaint
# would stop the game from painting within an hour's play. The probe plays the moves and counts
# the objects (see tests/win32/GuiObjects.h for how, under Wine).
# Usage: resources.sh TORNELA_EXE PROBE_EXE ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 3 ]] || { echo "usage: $0 TORNELA_EXE PROBE_EXE ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"

readonly GAME_EXE=$1
# Moves, each with a repaint of the whole window: the first ones fill what Windows and the game
# keep once made (fonts, brushes, the list's entries), the later ones must add nothing.
readonly WARM_UP_MOVES=50 COUNTED_MOVES=300
# Objects that Wine or the list box may still make once in a while, such as a font at a new size.
readonly ALLOWED_GROWTH=10

win_init "$3" "$2"
# Кр, Ор, Жл in Windows-1251, one code a line with CR LF.
printf '\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n' >"$e2e_work/pr.ini"
win_play "$GAME_EXE"
sleep 0.5

# objects KIND: the count of that kind the game holds now.
objects() {
    probe objects | awk -v kind="$1" '$1 == kind { print $2 }'
}

probe play "$WARM_UP_MOVES" 96 || e2e_fail "the moves found no window to play in"
gdi_before=$(objects gdi) user_before=$(objects user)
((gdi_before > 0 && user_before > 0)) || e2e_fail "no objects counted: gdi «$gdi_before», user «$user_before»"
probe play "$COUNTED_MOVES" 96 || e2e_fail "the moves found no window to play in"
gdi_after=$(objects gdi) user_after=$(objects user)
echo "after $WARM_UP_MOVES moves: $gdi_before GDI, $user_before USER objects;" \
    "$COUNTED_MOVES moves later: $gdi_after GDI, $user_after USER objects"

entries=$(probe log | wc -l)
((entries == WARM_UP_MOVES + COUNTED_MOVES)) ||
    e2e_fail "the log has $entries entries after $((WARM_UP_MOVES + COUNTED_MOVES)) moves"
e2e_screenshot after-the-moves "$game" >/dev/null
((gdi_after - gdi_before <= ALLOWED_GROWTH)) ||
    e2e_fail "$COUNTED_MOVES moves and repaints took $((gdi_after - gdi_before)) more GDI objects"
((user_after - user_before <= ALLOWED_GROWTH)) ||
    e2e_fail "$COUNTED_MOVES moves and repaints took $((user_after - user_before)) more USER objects"

win_keys "$game" alt+F4
status=$(e2e_exit_status 30)
[[ $status == 0 ]] || e2e_fail "the game ended with status $status"
echo "e2e (Windows): GDI and USER objects flat over $COUNTED_MOVES moves and repaints"
