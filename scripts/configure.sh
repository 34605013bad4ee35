#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures a Ninja build folder of the project, but only when it needs it: when it is new, when
# one of the given -DNAME=VALUE options differs from the folder's cache, whoever set it there, or
# when a package was installed or removed since, which may change what CMake finds (pkg-config,
# the Wayland libraries, dpkg-buildflags). After that Ninja re-runs CMake by itself whenever a
# CMakeLists.txt changes.
# Usage: configure.sh BUILD_DIR [-DNAME=VALUE...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
cache="$build/CMakeCache.txt"

# cached NAME: the value of NAME in the folder's cache, empty when it has none.
cached() {
    sed -n "s/^$1:[A-Z]*=//p" "$cache"
}

up_to_date() {
    [[ -f "$build/build.ninja" && -f "$cache" ]] || return 1
    [[ /var/lib/dpkg/status -nt "$cache" ]] && return 1
    local option
    for option in "$@"; do
        [[ $option =~ ^-D([A-Za-z0-9_]+)(:[A-Z]+)?=(.*)$ ]] || return 1
        [[ $(cached "${BASH_REMATCH[1]}") == "${BASH_REMATCH[3]}" ]] || return 1
    done
}

up_to_date "$@" && exit 0
# A folder set up for another build program (make, without -G Ninja) cannot change to Ninja.
if [[ -f "$cache" && $(cached CMAKE_GENERATOR) != Ninja ]]; then
    echo "$build was configured for $(cached CMAKE_GENERATOR); configuring it afresh for Ninja"
    rm -rf "$cache" "$build/CMakeFiles"
fi
cmake -S "$root" -B "$build" -G Ninja "$@"
# CMake writes its cache only when something changed; the folder is now up to date all the same.
touch "$cache"
