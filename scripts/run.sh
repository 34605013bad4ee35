#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and starts it with the sample ring set, data/pr.ini. Without a display it still
# installs and builds, so that the game is ready, and then says how to play it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
has_display() {
    [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]
}

# Said before the minutes of installing and building, not only after them.
if ! has_display; then
    echo "No display found: the game will be built, but it needs a desktop session to be played." >&2
fi
"$root/scripts/install-deps.sh" run
# A new build folder for playing needs no tests, and so no test libraries; one the test command
# set up keeps its tests.
options=()
[[ -f "$root/build/CMakeCache.txt" ]] || options=(-DBUILD_TESTING=OFF)
"$root/scripts/configure.sh" "$root/build" "${options[@]}"
cmake --build "$root/build" --target tornela

if ! has_display; then
    cat >&2 <<'MESSAGE'
The game is built, but there is no display to show it on. To play, run scripts/run.sh again in a
terminal of a desktop session (X11 or Wayland). To try it without one, on a virtual display:
    apt-get install xvfb        (as root, or with sudo)
    xvfb-run -a scripts/run.sh
The window is then invisible: nothing can be seen or clicked, and the game runs until it is ended
(Ctrl+C).
MESSAGE
    exit 1
fi
# The game reads pr.ini from the folder it is started in.
cd "$root/data"
exec "$root/build/app/tornela"
