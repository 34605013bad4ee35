// SPDX-License-Identifier: MIT
#pragma once

// Workaround: on Wayland the game can hang for ever as it ends, its windows already gone, and a
// player closing it on a busy machine is left with a process that never goes. Qt destroys its
// Wayland connection with the application object and first stops its two event threads in turn.
// The first, told to stop just after the main thread had prepared a read for it, quits without
// cancelling that read; the second, reading the queue of frame events, then waits in
// wl_display_read_events for that read to end, and the stop waits for it.
// Seen in: Qt 6.4.2 as Debian 12 ships it (qt6-wayland, QWaylandDisplay's EventThread); the code
// is unchanged in qtwayland's dev branch of October 2024.
// Shown by: e2e_teardown (tests/e2e/teardown.sh), which starts and closes the game again and again
// on sway and weston beside busy loops; the hang came after a close box, a compositor's close and
// the error box alike.
// To delete: when QWaylandDisplay's event thread cancels a prepared read it quits with, take out
// the calls of EndBeforeWaylandTeardown in app/main.cpp and these two files, and run e2e_teardown
// several times.

namespace tornela {

/// Where the game runs natively on Wayland, ends the process with `status` at once, the standard
/// streams flushed and the application not destroyed: nothing of the game's is left to save.
/// Elsewhere returns `status`, for main to return. Call once the application is made.
int EndBeforeWaylandTeardown(int status);

}  // namespace tornela
