// SPDX-License-Identifier: MIT
#include "MenuEntryName.h"

#include <QGuiApplication>

namespace tornela {

void NameWindowsAfterTheMenuEntry() {
    const QString name = QStringLiteral(TORNELA_APP_ID);
    // The Wayland app id of each window.
    QGuiApplication::setDesktopFileName(name);
    // The class of the X11 WM_CLASS, which Qt takes from the application's name.
    QGuiApplication::setApplicationName(name);
}

}  // namespace tornela
