// SPDX-License-Identifier: MIT
#pragma once

// Workaround: on Wayland the desktop closes the game's window while a message box is open over it,
// and the game ends. Qt refuses a click on a window that a modal box blocks, and on X11 also the
// window manager's request to close it; but its Wayland shell hands the compositor's close to
// QWindow::close(), which passes Qt's check for a blocking box as the program's own close would.
// So a task bar's close (KDE) and `swaymsg kill` close it. On GNOME's mutter, which was told the
// box is a modal dialog of the window (MutterDialogs), the keyboard stays with the box, and Alt+F4
// after a click on the window closes the box alone. Windows does not let the owner of a modal box
// be closed at all.
// Seen in: Qt 6.4.2 as Debian 12 ships it, on mutter 43 before the game marked its boxes modal
// there, KWin 5.27 and sway.
// Shown by: tests/e2e/desktop.sh (KWin's close) and tests/e2e/wayland.sh (`swaymsg kill` on sway),
// each with the hint box open.
// To delete: when Qt keeps a window that a modal box blocks from closing, take out the call of
// KeepBlockedWindowsOpen in app/main.cpp and these two files; those tests show whether the game
// still survives.

#include <QObject>

namespace tornela {

/// Refuses every close the desktop asks of a window while a modal box is open over it, and brings
/// the box to the front again instead, as where the box has the keyboard Alt+F4 closes the box.
class BlockedWindowClose : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Installs a BlockedWindowClose for the whole program. Call once, after the application is made.
void KeepBlockedWindowsOpen();

}  // namespace tornela
