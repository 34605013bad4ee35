// SPDX-License-Identifier: MIT
#pragma once

// Workaround: a message box with no window behind it, shown before any window of the program has
// been framed by the window manager, stands above and left of the middle of the screen. Qt places
// it for a window frame it guesses, 40 pixels high and 10 wide, and the window manager then frames
// the box around the spot Qt meant for the frame; the more so at larger scale factors.
// Seen in: Qt 6.4.2 as Debian 12 ships it, on X11 with openbox (xcb).
// Shown by: the e2e test (tests/e2e/play.sh, the task box in the middle of the screen) and
// ui.GameMessageBoxTest.
// To delete: when Qt centres such a box by its real frame, take out the call in
// GameMessageBox::showEvent and these two files; the e2e test shows whether the task box still
// stands in the middle.

class QWidget;

namespace tornela {

/// Puts a window that has its final size, and no window behind it, in the middle of its screen.
void PlaceInTheMiddleOfTheScreen(QWidget& window);

}  // namespace tornela
