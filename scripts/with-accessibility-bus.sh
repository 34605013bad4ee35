#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command as a Qt program runs for a player with a screen reader: on a private X display
# (Xvfb) with a D-Bus session of its own whose assistive technology (AT-SPI) bus is up. Qt starts
# its accessibility bridge when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set; the caller decides.
# Usage: with-accessibility-bus.sh COMMAND [ARGUMENT...]   (needs xvfb, dbus and at-spi2-core)
set -euo pipefail

[[ $# -ge 1 ]] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tornela-a11y.XXXXXX")
xvfb_pid=""
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in {1..100}; do
    grep -qs '^[0-9]' "$scratch/display" && break
    sleep 0.1
done
grep -qs '^[0-9]' "$scratch/display" || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$scratch/display")"
export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch"
unset WAYLAND_DISPLAY

# The AT-SPI bus is started before the command: started on demand while a Qt program starts, it
# would come too late for Qt, which would then keep accessibility off. dbus-run-session ends both
# buses when the command ends.
# shellcheck disable=SC2016  # expanded by the inner shell
dbus-run-session -- bash -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null && "$@"' with-accessibility-bus "$@"
