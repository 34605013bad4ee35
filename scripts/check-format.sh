#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the places, when any of the project's C++ files differs from what clang-format
# would make of it (`clang-format -i FILE` fixes one), or when a C++ file or a shell script does not
# name its licence in an SPDX line at its top.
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

mapfile -t scripts < <("$(dirname "$0")/project-sources.sh" "$root" sh)
unlicensed=()
for file in "${files[@]}" "${scripts[@]}"; do
    head -n 2 "$file" | grep -q 'SPDX-License-Identifier: MIT' || unlicensed+=("$file")
done
if [[ ${#unlicensed[@]} -gt 0 ]]; then
    printf '%s: no "SPDX-License-Identifier: MIT" line at the top\n' "${unlicensed[@]}" >&2
    exit 1
fi
