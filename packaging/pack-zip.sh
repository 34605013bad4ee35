#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs files and folders into a zip whose bytes depend on nothing but their contents and names:
# the entries sorted by name, each with the same time and mode (stage-files.sh), in UTC, without
# the owner and the extra times that zip otherwise keeps.
# Usage: pack-zip.sh ZIP EPOCH SOURCE...
set -euo pipefail

[[ $# -ge 3 ]] || { echo "usage: $0 ZIP EPOCH SOURCE..." >&2; exit 2; }
# shellcheck source=packaging/stage-files.sh
source "$(dirname "$0")/stage-files.sh"
zip=$(realpath -m "$1")
epoch=$2
shift 2

staging=$(mktemp -d "$zip.XXXXXX")
trap 'rm -rf "$staging"' EXIT
stage_files "$staging" "$epoch" "$@"
rm -f "$zip"
# A zip entry's time is the local time of the packing machine: in UTC it is the same on every one.
(cd "$staging" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | TZ=UTC0 zip -q -X -@ "$zip")
