#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, in a prefix of the build's own unless WINEPREFIX names one:
# quietly, and without the .NET and HTML engines a new prefix would otherwise offer to fetch.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail

program=$1
if [[ -z "${WINEPREFIX:-}" ]]; then
    # The build folder is the one that holds the program, or one of its parents.
    folder=$(cd "$(dirname "$program")" && pwd)
    until [[ -f "$folder/CMakeCache.txt" || "$folder" == / ]]; do
        folder=$(dirname "$folder")
    done
    [[ "$folder" != / ]] || folder=$(cd "$(dirname "$program")" && pwd)
    export WINEPREFIX="$folder/wineprefix"
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec wine "$@"
