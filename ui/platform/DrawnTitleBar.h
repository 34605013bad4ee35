// SPDX-License-Identifier: MIT
#pragma once

// Workaround: the game's own title bar on a Wayland compositor that leaves title bars to its
// clients (GNOME's mutter, weston).
// Cause: there Qt draws a title bar of its own, and only to ask whether it may, it initialises its
//   EGL client buffer integration: Mesa's driver and libLLVM, some 50 MiB resident, in a game
//   that draws every window with shared memory. DisplayChoice turns Qt's title bar off there and
//   the game draws this one, in the top margin of each of its windows.
// Seen in: Qt 6.4.2 as Debian 12 ships it (qtwayland, QWaylandDisplay::supportsWindowDecoration).
// Shown by: bench/wayland.sh (memory on mutter and weston), tests/e2e/gnome.sh and
//   tests/e2e/wayland.sh (the bar on the screen; its close box and a drag on it), and
//   ui.DrawnTitleBarTest.
// To delete: when Qt's own title bar no longer brings in EGL (Qt 6.8 asks the client buffer
//   integration only once something has initialised it, qtwayland commit 4c2fd790), take out the
//   call in app/main.cpp, these two files and DisplayChoice's drawTitleBars, and let DisplayChoice
//   leave Qt's title bar on where the compositor draws none.

#include <QWidget>

namespace tornela {

/// A title bar drawn in the top margin of a window: the window's title in the middle, a close box
/// at the right, a drag anywhere else moves the window and a right click opens the compositor's
/// window menu, as the compositor's own bar would.
/// It is a child of the window and owned by it; the window's contents margin at the top grows by
/// the bar's height, so the window's layout, or its own placing by contentsRect(), keeps clear of
/// it.
class DrawnTitleBar : public QWidget {
    Q_OBJECT

public:
    /// Logical pixels: as high as the bar Qt would draw, so that windows keep the size they had
    /// with it.
    static constexpr int kHeight = 30;

    explicit DrawnTitleBar(QWidget& window);

    /// Where the close box is, in the bar's coordinates.
    [[nodiscard]] QRect CloseBox() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetCloseBoxLit(bool lit);

    QWidget& window_;
    /// The close box was pressed, and closes the window if released over it.
    bool closeBoxPressed_ = false;
    /// The pointer is over the close box.
    bool closeBoxLit_ = false;
};

/// Gives every window of the program, as it is first shown, a DrawnTitleBar: the game's window and
/// its message boxes, not menus or tooltips. Call once, after the application is made and before
/// any window is shown.
void DrawTitleBarsOnEveryWindow();

}  // namespace tornela
