// SPDX-License-Identifier: MIT
#pragma once

// Toolkit workaround: repaints through the X11 socket instead of shared memory.
// Cause: the clock repaints its label every second. Over X11 shared memory (MIT-SHM) each repaint
//   costs Qt extra round trips to the X server, waking the idle game four times a second instead
//   of once; the few bytes of a repaint travel just as well through the socket.
// Seen in: Qt 6.4.2, Debian 12.
// Shown by: bench/startup.sh, whose idle wake-ups (BENCHMARKS.md) are four a second without it.
// Deleting it: when the idle game on X11 wakes once a second with shared memory on, remove this
//   file, its test and its call in main.cpp.

namespace tornela::platform {

/// To be called before the QApplication is made. A player's own QT_XCB_NO_MITSHM wins.
void RepaintThroughTheX11Socket();

}  // namespace tornela::platform
