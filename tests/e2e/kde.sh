#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game natively on KDE Plasma's compositor, KWin, on its virtual backend, played as desktop.sh
# tells, with the test's own fake input client.
# Usage: kde.sh GAME_BINARY KWIN_INPUT_CLIENT ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 3 ]] || { echo "usage: $0 GAME_BINARY KWIN_INPUT_CLIENT ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/compositors.sh"
source "$(dirname "$0")/desktop.sh"

e2e_init "$3"
e2e_start_kwin "$2"
e2e_play_on_desktop kwin "$1"
