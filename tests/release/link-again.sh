#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Links a program of a build afresh and copies it into FOLDER, for same-bytes.sh to compare two
# links made at different times; the build's own program is then the last link's.
# Usage: link-again.sh BUILD_DIR TARGET PROGRAM FOLDER
set -euo pipefail

[[ $# -eq 4 ]] || { echo "usage: $0 BUILD_DIR TARGET PROGRAM FOLDER" >&2; exit 2; }
rm -f "$3"
cmake --build "$1" --target "$2"
cp "$3" "$4"/
