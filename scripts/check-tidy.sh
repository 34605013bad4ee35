#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every project .cpp file in a build's
# compilation database and fails on any finding. Third-party headers (Qt, GoogleTest) are not
# reported. A file found clean is not checked again while it, the project headers it includes
# (as Ninja recorded them when building it), its compile command and the checks stay the same.
# Usage: check-tidy.sh SOURCE_ROOT BUILD_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 SOURCE_ROOT BUILD_DIR" >&2; exit 2; }
root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
database="$build/compile_commands.json"
clean_marks="$build/clang-tidy-clean"
[[ -f "$database" ]] || { echo "No $database: configure the build first" >&2; exit 1; }

mapfile -t sources < <("$(dirname "$0")/project-sources.sh" "$root" cpp)
checks_fingerprint=$({ clang-tidy --version; cat "$root/.clang-tidy"; } | sha256sum | cut -d' ' -f1)

# "SOURCE<TAB>FILE" for every file under the source root that an object built from SOURCE
# depends on, the source itself included.
project_dependencies=$(ninja -C "$build" -t deps | awk -v root="$root/" '
    /^[^ ]/ { source = ""; next }
    /^    / {
        file = substr($0, 5)
        if (index(file, root) != 1) next
        if (source == "" && file ~ /\.cpp$/) source = file
        if (source != "") print source "\t" file
    }')

# A fingerprint of everything the findings for SOURCE depend on; empty when Ninja has no record
# of SOURCE's dependencies, so that such a file is always checked.
fingerprint_of() {
    local source=$1 files
    files=$(awk -F'\t' -v source="$source" '$1 == source { print $2 }' <<<"$project_dependencies" | sort -u)
    [[ -n "$files" ]] || return 0
    {
        echo "$checks_fingerprint"
        # In CMake's database the compile command is the line just above the file's name.
        grep -B1 -F "\"file\": \"$source\"" "$database"
        tr '\n' '\0' <<<"$files" | xargs -0 cat
    } | sha256sum | cut -d' ' -f1
}

mkdir -p "$clean_marks"
checked=0
unbuilt=()
to_check=()
kept_marks=()
for source in "${sources[@]}"; do
    if ! grep -qF "\"file\": \"$source\"" "$database"; then
        unbuilt+=("$source")
        continue
    fi
    checked=$((checked + 1))
    fingerprint=$(fingerprint_of "$source")
    if [[ -n "$fingerprint" && -e "$clean_marks/$fingerprint" ]]; then
        kept_marks+=("$fingerprint")
    else
        to_check+=("${fingerprint:-none}" "$source")
    fi
done
[[ ${#unbuilt[@]} -eq 0 ]] || printf 'Not built in this configuration, so not checked: %s\n' "${unbuilt[@]}"
if [[ $checked -eq 0 ]]; then
    echo "No project sources in $database" >&2
    exit 1
fi

escaped_root=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$root")
export TIDY_BUILD=$build TIDY_HEADERS="^$escaped_root/(core|ui|app|tests|fuzz)/" TIDY_MARKS=$clean_marks
status=0
if [[ ${#to_check[@]} -gt 0 ]]; then
    # Each file's findings are printed in one piece so that parallel runs do not interleave.
    printf '%s\0' "${to_check[@]}" | xargs -0 -n 2 -P "$(nproc)" bash -c '
        if findings=$(clang-tidy --quiet -p "$TIDY_BUILD" --header-filter="$TIDY_HEADERS" \
                --warnings-as-errors="*" "$2" 2>&1); then
            [[ "$1" == none ]] || touch "$TIDY_MARKS/$1"
        else
            # Drop the compiler'"'"'s count of the warnings it kept quiet about in library headers.
            grep -v "^[0-9]* warnings\? generated\.$" <<<"$findings"
            exit 1
        fi' check-one || status=1
fi

# Forget the marks of file versions that no longer exist.
for mark in "$clean_marks"/*; do
    name=${mark##*/}
    [[ " ${kept_marks[*]} ${to_check[*]} " == *" $name "* ]] || rm -f "$mark"
done

if [[ $status -ne 0 ]]; then
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: $checked files clean, $((${#to_check[@]} / 2)) of them checked this time"
