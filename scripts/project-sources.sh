#!/usr/bin/env bash
# Lists the project's own C++ files (sources and headers), one absolute path a line, sorted.
# Usage: project-sources.sh SOURCE_ROOT [EXTENSION...]   (default extensions: cpp h)
set -euo pipefail

root=$(cd "$1" && pwd)
shift
extensions=("$@")
[[ ${#extensions[@]} -gt 0 ]] || extensions=(cpp h)

name_tests=()
for extension in "${extensions[@]}"; do
    name_tests+=(${name_tests[@]+-o} -name "*.$extension")
done

dirs=()
for dir in core ui app tests fuzz; do
    [[ -d "$root/$dir" ]] && dirs+=("$root/$dir")
done
[[ ${#dirs[@]} -gt 0 ]] || exit 0
find "${dirs[@]}" -type f \( "${name_tests[@]}" \) | LC_ALL=C sort
