// SPDX-License-Identifier: MIT
#pragma once

// What the Wayland workarounds share: whether they are needed at all.

#include <QGuiApplication>

namespace tornela {

/// Whether the game runs natively on Wayland: Qt's Wayland platforms are all named
/// wayland-something. Only once the application is made.
inline bool RunsNativelyOnWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

}  // namespace tornela
