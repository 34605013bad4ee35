#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Peak memory and time of reading ring set files that are one single line, with the game's own
# reader (load_ring_set, from LoadRingSetMain.cpp): the Windows-1251 code Кр followed by zero bytes
# up to exactly 1 MiB, the longest file the game reads, and up to 1 GiB, which it refuses; both are
# sparse, so they take no disk space, and are deleted afterwards. /proc/self/pagemap, whose size
# shows as 0, is refused only after 1 MiB of it has been read. The sample pr.ini is read the same
# way for comparison.
# Usage: big_ring_set.sh [BUILD_DIR]   (default: build/; needs the target load_ring_set)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
loader="$build/bench/load_ring_set"
[[ -x $loader ]] || { echo "no $loader: build the target load_ring_set" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "no /usr/bin/time (Debian package time)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tornela-big-pr.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# single_line BYTES: a sparse file of Кр and zero bytes; prints its path.
single_line() {
    local file="$scratch/$1.ini"
    printf '\xca\xf0' >"$file"
    truncate -s "$1" "$file"
    echo "$file"
}

# measure NAME FILE: prints what the reader found or why it refused the file, its peak resident
# memory and its time.
measure() {
    local report output kib seconds
    report=$(mktemp)
    if ! output=$(/usr/bin/time -f '%M %e' -o "$report" "$loader" "$2" 2>&1); then
        output="refused, ${output##*: }"
    fi
    read -r kib seconds < <(tail -n 1 "$report")
    rm -f "$report"
    awk -v name="$1" -v kib="$kib" -v seconds="$seconds" -v output="$output" \
        'BEGIN { printf "%s: %s; peak resident memory %.2f MiB, %s s\n", name, output, kib / 1024, seconds }'
}

measure "sample pr.ini ($(stat -c %s "$root/data/pr.ini") bytes)" "$root/data/pr.ini"
measure "1 MiB single line (1048576 bytes)" "$(single_line 1M)"
measure "1 GiB single line (1073741824 bytes)" "$(single_line 1G)"
measure "/proc/self/pagemap" /proc/self/pagemap
