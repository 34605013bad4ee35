#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs clang-tidy with the project's .clang-tidy over every project .cpp file and fails on any
# finding. Each file is analysed with its compile command from the first of the given build
# folders that builds it. Third-party headers (Qt, GoogleTest) are not reported.
# A file found clean is not analysed again while it, the project headers it includes (as Ninja
# recorded them when building it), its compile command and the checks stay the same.
# Usage: check-tidy.sh SOURCE_ROOT BUILD_DIR...
set -euo pipefail

[[ $# -ge 2 ]] || { echo "usage: $0 SOURCE_ROOT BUILD_DIR..." >&2; exit 2; }
root=$(cd "$1" && pwd)
shift
builds=()
for build in "$@"; do
    build=$(cd "$build" && pwd)
    [[ -f "$build/compile_commands.json" ]] || { echo "No compile_commands.json in $build" >&2; exit 1; }
    builds+=("$build")
done
clean_marks="${builds[0]}/clang-tidy-clean"

mapfile -t sources < <("$(dirname "$0")/project-sources.sh" "$root" cpp)
checks_fingerprint=$({ clang-tidy --version; cat "$root/.clang-tidy"; } | sha256sum | cut -d' ' -f1)

# For every build: "SOURCE<TAB>FILE" for every file under the source root that an object built
# from SOURCE depends on, the source itself included.
declare -A dependencies
for build in "${builds[@]}"; do
    dependencies[$build]=$(ninja -C "$build" -t deps | awk -v root="$root/" '
        /^[^ ]/ { source = ""; next }
        /^    / {
            file = substr($0, 5)
            if (index(file, root) != 1) next
            if (source == "" && file ~ /\.cpp$/) source = file
            if (source != "") print source "\t" file
        }')
done

builds_source() {
    grep -qF "\"file\": \"$1\"" "$2/compile_commands.json"
}

# fingerprint_of SOURCE BUILD: a fingerprint of everything the findings for SOURCE depend on;
# empty when Ninja has no record of what SOURCE includes, so that such a file is always analysed.
fingerprint_of() {
    local source=$1 build=$2 files
    files=$(awk -F'\t' -v source="$source" '$1 == source { print $2 }' <<<"${dependencies[$build]}" | sort -u)
    [[ -n "$files" ]] || return 0
    {
        echo "$checks_fingerprint"
        # In CMake's database the compile command is the line just above the file's name.
        grep -B1 -F "\"file\": \"$source\"" "$build/compile_commands.json"
        tr '\n' '\0' <<<"$files" | xargs -0 cat
    } | sha256sum | cut -d' ' -f1
}

mkdir -p "$clean_marks"
unbuilt=()
to_analyse=()  # fingerprint, build, source; three words a file
kept_marks=()
for source in "${sources[@]}"; do
    source_build=""
    for build in "${builds[@]}"; do
        if builds_source "$source" "$build"; then
            source_build=$build
            break
        fi
    done
    if [[ -z "$source_build" ]]; then
        unbuilt+=("$source")
        continue
    fi
    fingerprint=$(fingerprint_of "$source" "$source_build")
    if [[ -n "$fingerprint" && -e "$clean_marks/$fingerprint" ]]; then
        kept_marks+=("$fingerprint")
    else
        to_analyse+=("${fingerprint:-none}" "$source_build" "$source")
    fi
done
if [[ ${#unbuilt[@]} -gt 0 ]]; then
    printf 'clang-tidy: no build compiles %s\n' "${unbuilt[@]}" >&2
    exit 1
fi

# Findings are reported in the project's own headers, which sit in its top-level folders.
top_folders=$(for source in "${sources[@]}"; do
    top=${source#"$root/"}
    echo "${top%%/*}"
done | sort -u | paste -sd'|')
escaped_root=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$root")
export TIDY_HEADERS="^$escaped_root/($top_folders)/" TIDY_MARKS=$clean_marks
status=0
if [[ ${#to_analyse[@]} -gt 0 ]]; then
    # Each file's findings are printed in one piece so that parallel runs do not interleave.
    printf '%s\0' "${to_analyse[@]}" | xargs -0 -n 3 -P "$(nproc)" bash -c '
        # A build for another system names the arguments clang needs to read its commands.
        extra=()
        [[ ! -f "$2/clang-tidy-arguments" ]] || mapfile -t extra <"$2/clang-tidy-arguments"
        if findings=$(clang-tidy --quiet -p "$2" "${extra[@]}" --header-filter="$TIDY_HEADERS" \
                --warnings-as-errors="*" "$3" 2>&1); then
            [[ "$1" == none ]] || touch "$TIDY_MARKS/$1"
        else
            # Drop the compiler'"'"'s count of the warnings it kept quiet about in library headers.
            grep -v "^[0-9]* warnings\? generated\.$" <<<"$findings"
            exit 1
        fi' analyse-one || status=1
fi

# Forget the marks of file versions that are gone.
for mark in "$clean_marks"/*; do
    [[ " ${kept_marks[*]} ${to_analyse[*]} " == *" ${mark##*/} "* ]] || rm -f "$mark"
done

if [[ $status -ne 0 ]]; then
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} files clean, $((${#to_analyse[@]} / 3)) of them analysed this time"
