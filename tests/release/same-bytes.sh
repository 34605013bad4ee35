#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a release file twice and fails unless both are the same bytes: COMMAND runs once, and
# again in another folder, in another time zone and at a later second, each time with @FOLDER@ in
# it replaced by a new empty folder that it leaves its files in (a sub-folder there, as cpack's
# scratch, is not compared: scripts/compare-files.sh).
# Usage: same-bytes.sh COMMAND...
set -euo pipefail

[[ $# -ge 1 ]] || { echo "usage: $0 COMMAND..." >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
first=$scratch/first
second=$scratch/a/second/folder
mkdir -p "$first" "$second"

# make_in FOLDER TIME_ZONE: COMMAND run in FOLDER, into it.
make_in() {
    local folder=$1 zone=$2 word command=()
    for word in "${arguments[@]}"; do command+=("${word//@FOLDER@/$folder}"); done
    (cd "$folder" && TZ=$zone "${command[@]}") >"$folder.log" 2>&1 || {
        cat "$folder.log"
        echo "FAILED: ${command[*]}"
        exit 1
    }
}

arguments=("$@")
make_in "$first" UTC0
# The second run starts in a later second than the first ended in, on the other side of the world.
sleep 1.1
make_in "$second" XYZ-14
"$(dirname "$0")/../../scripts/compare-files.sh" "$first" "$second"
