// SPDX-License-Identifier: MIT
#pragma once

// Part of the DrawnTitleBar workaround (DrawnTitleBar.h): a right click on a title bar opens the
// compositor's window menu on GNOME, and the game's own bar must ask for it as Qt's would. Qt 6.4
// has no call for it; its Wayland shell (xdg_toplevel.show_window_menu) is reached through Qt's
// private platform interface.

#include <QPoint>

class QWidget;

namespace tornela {

/// Asks the compositor to open its window menu for `window`, a top-level window of the game, at
/// `at` in the window's coordinates. Qt hands out the serial of the pointer's latest button event,
/// so this must be called while the press that asks for the menu is that event, as it is when the
/// press is handled before its release comes. Does nothing where the game does not run natively on
/// Wayland.
void OpenWindowMenu(QWidget& window, QPoint at);

}  // namespace tornela
