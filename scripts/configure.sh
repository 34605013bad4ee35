#!/usr/bin/env bash
# Configures a Ninja build folder of the project, but only when it is new or was configured with
# other options; after that Ninja re-runs CMake by itself whenever a CMakeLists.txt changes.
# Usage: configure.sh BUILD_DIR [CMAKE_OPTION...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
options_file="$build/configured-with"
wanted="$*"

if [[ -f "$build/build.ninja" && -f "$options_file" && "$(cat "$options_file")" == "$wanted" ]]; then
    exit 0
fi
cmake -S "$root" -B "$build" -G Ninja "$@"
echo "$wanted" >"$options_file"
