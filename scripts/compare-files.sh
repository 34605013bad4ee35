#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails unless two folders hold files of the same names with the same bytes (their sub-folders are
# not looked at), naming each file it compared; diffoscope, where it is installed, shows what
# differs.
# Usage: compare-files.sh FOLDER FOLDER
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 FOLDER FOLDER" >&2; exit 2; }

# names FOLDER: the names of the files in FOLDER, one a line.
names() {
    find "$1" -mindepth 1 -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort
}

listed=$(names "$1")
[[ -n $listed ]] || { echo "FAILED: $1 holds no file"; exit 1; }
[[ $(names "$2") == "$listed" ]] || {
    echo "FAILED: $1 and $2 hold other files:"
    diff <(echo "$listed") <(names "$2") || true
    exit 1
}
status=0
while IFS= read -r name; do
    if cmp "$1/$name" "$2/$name"; then
        echo "same bytes: $name"
    else
        status=1
        if command -v diffoscope >/dev/null; then
            diffoscope "$1/$name" "$2/$name" || true
        fi
    fi
done <<<"$listed"
exit "$status"
