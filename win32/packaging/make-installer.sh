#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the installer from the game and its sample ring set, which NSIS packs with their file
# times: copies dated EPOCH (stage-files.sh) go in, so that the installer has the same bytes
# whenever it is made.
# Usage: make-installer.sh INSTALLER EPOCH NSIS_SCRIPT GAME_EXE RING_SET
set -euo pipefail

[[ $# -eq 5 ]] || { echo "usage: $0 INSTALLER EPOCH NSIS_SCRIPT GAME_EXE RING_SET" >&2; exit 2; }
# shellcheck source=packaging/stage-files.sh
source "$(dirname "$0")/../../packaging/stage-files.sh"
installer=$(realpath -m "$1")

staging=$(mktemp -d "$installer.XXXXXX")
trap 'rm -rf "$staging"' EXIT
stage_files "$staging" "$2" "$4" "$5"
makensis -V2 -INPUTCHARSET UTF8 "-DOUTFILE=$installer" "-DFILES=$staging" "$3"
