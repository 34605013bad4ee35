#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shows that a release has the same bytes wherever and whenever it is made: clones the last commit
# twice, into folders of other names and depths, runs scripts/release.sh in the first clone and,
# at least a minute after it began, in the second, in another time zone, and compares the two
# dist/ folders file by file (scripts/compare-files.sh). It takes as long as two release builds.
# The clones stay in SCRATCH_DIR (build-check/ by default), which must not exist yet.
# Usage: check-release.sh [SCRATCH_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(realpath -m "${1:-$root/build-check}")
[[ ! -e $scratch ]] || { echo "$scratch exists already; name another folder or remove it" >&2; exit 2; }
commit=$(git -C "$root" rev-parse HEAD)
first=$scratch/first
second=$scratch/the/second/clone

for clone in "$first" "$second"; do
    git clone -q --no-checkout "$root" "$clone"
    git -C "$clone" checkout -q --detach "$commit"
done

began=$(date +%s)
"$first/scripts/release.sh"
wait=$((began + 60 - $(date +%s)))
if ((wait > 0)); then
    sleep "$wait"
fi
TZ=XYZ-14 "$second/scripts/release.sh"

"$root/scripts/compare-files.sh" "$first/dist" "$second/dist"
echo "Both releases of $commit are the same bytes: $first/dist and $second/dist"
