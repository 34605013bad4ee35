#!/usr/bin/env bash
# Fails, naming the places, when any of the project's C++ files differs from what clang-format
# would make of it. `clang-format -i FILE` fixes one.
# Usage: check-format.sh [SOURCE_ROOT]   (default: the folder above this script)
set -euo pipefail

root=${1:-$(dirname "$0")/..}
mapfile -t files < <("$(dirname "$0")/project-sources.sh" "$root")
if [[ ${#files[@]} -eq 0 ]]; then
    echo "No C++ files found under $root" >&2
    exit 1
fi
clang-format --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
