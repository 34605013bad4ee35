#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Wine prefix WINEPREFIX, or brings it up to date, for tests that make windows: with
# Wine's null display driver they need no X server, and show nothing on a developer's screen. A
# desktop already running there keeps the driver it started with, so the prefix's programs are
# ended; the next window starts the desktop again, with this driver.
set -euo pipefail

"$(dirname "$0")/../../scripts/wine-run.sh" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
wineserver -k
wineserver -w
