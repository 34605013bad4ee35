#!/usr/bin/env bash
# Peak memory of reading a 1 GiB ring set file that is one single line: the Windows-1251 code Кр
# followed by zero bytes up to 1 GiB, made sparse so that it takes no disk space. The game's own
# reader (load_ring_set, from LoadRingSetMain.cpp) reads it whole; the sample pr.ini is read the
# same way for comparison. The file is deleted afterwards.
# Usage: big_ring_set.sh [BUILD_DIR]   (default: build/; needs the target load_ring_set)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
loader="$build/bench/load_ring_set"
[[ -x $loader ]] || { echo "no $loader: build the target load_ring_set" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "no /usr/bin/time (Debian package time)" >&2; exit 1; }

big=$(mktemp "${TMPDIR:-/tmp}/tornela-big-pr.XXXXXX.ini")
trap 'rm -f "$big"' EXIT
printf '\xca\xf0' >"$big"
truncate -s 1G "$big"

# measure NAME FILE: prints what the reader found, its peak resident memory and its time.
measure() {
    local report kib seconds
    report=$(mktemp)
    /usr/bin/time -f '%M %e' -o "$report" "$loader" "$2"
    read -r kib seconds <"$report"
    rm -f "$report"
    awk -v name="$1" -v kib="$kib" -v seconds="$seconds" \
        'BEGIN { printf "%s: peak resident memory %.2f MiB, %s s\n", name, kib / 1024, seconds }'
}

measure "sample pr.ini ($(stat -c %s "$root/data/pr.ini") bytes)" "$root/data/pr.ini"
measure "1 GiB single-line pr.ini ($(stat -c %s "$big") bytes)" "$big"
