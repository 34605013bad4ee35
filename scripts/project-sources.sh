#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lists the project's own C++ files (sources and headers), one absolute path a line, sorted:
# those git tracks and the new ones it does not ignore, so build folders stay out. In a source
# tarball, which has no git history, every such file outside the build folders.
# Usage: project-sources.sh SOURCE_ROOT [EXTENSION...]   (default extensions: cpp h)
set -euo pipefail

root=$(cd "$1" && pwd)
shift
extensions=("$@")
[[ ${#extensions[@]} -gt 0 ]] || extensions=(cpp h)

patterns=()
for extension in "${extensions[@]}"; do
    patterns+=("*.$extension")
done
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # A file deleted but not yet committed as such is still listed by git; skip it.
    git -C "$root" ls-files --cached --others --exclude-standard -- "${patterns[@]}" |
        while IFS= read -r file; do
            [[ -f "$root/$file" ]] && echo "$root/$file"
        done
else
    names=(-false)
    for pattern in "${patterns[@]}"; do
        names+=(-o -name "$pattern")
    done
    find "$root" -path "$root/build*" -prune -o -type f \( "${names[@]}" \) -print
fi | LC_ALL=C sort
