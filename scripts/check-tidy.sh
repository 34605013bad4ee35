#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every project .cpp file in a build's
# compilation database and fails on any finding. Third-party headers (Qt, GoogleTest) are not
# reported. A clean run is remembered: while no source, header, compile command or check changes,
# the next run returns at once.
# Usage: check-tidy.sh SOURCE_ROOT BUILD_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 SOURCE_ROOT BUILD_DIR" >&2; exit 2; }
root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
database="$build/compile_commands.json"
clean_stamp="$build/clang-tidy-clean.sha256"
[[ -f "$database" ]] || { echo "No $database: configure the build first" >&2; exit 1; }

mapfile -t sources < <("$(dirname "$0")/project-sources.sh" "$root" cpp)
mapfile -t checked < <(for source in "${sources[@]}"; do
    grep -qF "\"file\": \"$source\"" "$database" && echo "$source"
done)
if [[ ${#checked[@]} -eq 0 ]]; then
    echo "No project sources in $database" >&2
    exit 1
fi
unbuilt=$(comm -23 <(printf '%s\n' "${sources[@]}") <(printf '%s\n' "${checked[@]}"))
[[ -z "$unbuilt" ]] || printf 'Not built in this configuration, so not checked: %s\n' $unbuilt

fingerprint=$({
    clang-tidy --version
    cat "$root/.clang-tidy" "$database"
    "$(dirname "$0")/project-sources.sh" "$root" | tr "\n" "\0" | xargs -0 cat
} | sha256sum | cut -d' ' -f1)
if [[ -f "$clean_stamp" && "$(cat "$clean_stamp")" == "$fingerprint" ]]; then
    echo "clang-tidy: ${#checked[@]} files unchanged since the last clean run"
    exit 0
fi
rm -f "$clean_stamp"

escaped_root=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$root")
export TIDY_BUILD=$build TIDY_HEADERS="^$escaped_root/(core|ui|app|tests|fuzz)/"
# Each file's findings are printed in one piece so that the two parallel runs do not interleave.
printf '%s\0' "${checked[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c '
    if ! findings=$(clang-tidy --quiet -p "$TIDY_BUILD" --header-filter="$TIDY_HEADERS" \
            --warnings-as-errors="*" "$1" 2>&1); then
        # Drop the compiler'"'"'s count of the warnings it kept quiet about in library headers.
        grep -v "^[0-9]* warnings\? generated\.\$" <<<"$findings"
        exit 1
    fi' check-one || { echo "clang-tidy: findings above" >&2; exit 1; }

echo "$fingerprint" >"$clean_stamp"
echo "clang-tidy: ${#checked[@]} files clean"
