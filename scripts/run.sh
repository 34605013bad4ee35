#!/usr/bin/env bash
# Builds the game and starts it with the sample ring set, data/pr.ini.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
# Playing needs no tests: without them the build needs no test libraries either.
"$root/scripts/configure.sh" "$root/build" -DBUILD_TESTING=OFF
cmake --build "$root/build" --target tornela

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: run this in a desktop session, or without one as \`xvfb-run -a scripts/run.sh\` (package xvfb)." >&2
    exit 1
fi
# The game reads pr.ini from the folder it is started in.
cd "$root/data"
exec "$root/build/app/tornela"
