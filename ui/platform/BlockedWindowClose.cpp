// SPDX-License-Identifier: MIT
#include "BlockedWindowClose.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tornela {

void KeepBlockedWindowsOpen() { qApp->installEventFilter(new BlockedWindowClose(qApp)); }

bool BlockedWindowClose::eventFilter(QObject* watched, QEvent* event) {
    // The desktop's request comes as the game's own would: the game closes no window but the box
    // while a box is open.
    if (event->type() != QEvent::Close) {
        return false;
    }
    QWidget* const box = QApplication::activeModalWidget();
    const auto* const window = qobject_cast<QWidget*>(watched);
    if (box == nullptr || window == nullptr || !window->isWindow() || window == box) {
        return false;
    }
    event->ignore();
    box->raise();
    box->activateWindow();
    return true;
}

}  // namespace tornela
