#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a program, its debug information included, names the folder of the source or of the
# build: a build in another folder would then give other bytes, its build id among them.
# Usage: no-folder-names.sh SOURCE_DIR BUILD_DIR PROGRAM...
set -euo pipefail

[[ $# -ge 3 ]] || { echo "usage: $0 SOURCE_DIR BUILD_DIR PROGRAM..." >&2; exit 2; }
folders=("$1" "$2")
shift 2
status=0
for program in "$@"; do
    [[ -s $program ]] || { echo "FAILED: no program $program"; exit 1; }
    for folder in "${folders[@]}"; do
        if grep -qaF "$folder" "$program"; then
            echo "FAILED: $program names $folder: $(grep -aoF "$folder" "$program" | wc -l) times"
            status=1
        fi
    done
done
[[ $status -ne 0 ]] || echo "no program names ${folders[*]}"
exit "$status"
