#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game natively on GNOME's compositor, mutter, headless, played as desktop.sh tells.
# Usage: gnome.sh GAME_BINARY ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 GAME_BINARY ARTIFACT_DIR" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/compositors.sh"
source "$(dirname "$0")/desktop.sh"

e2e_init "$2"
e2e_start_mutter
e2e_play_on_desktop mutter "$1"
