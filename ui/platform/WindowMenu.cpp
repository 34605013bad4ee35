// SPDX-License-Identifier: MIT
#include "WindowMenu.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>

#include "OnWayland.h"

namespace tornela {

namespace {

// xdg_toplevel.show_window_menu(seat, serial, x, y), the fifth request of xdg_toplevel.
constexpr std::uint32_t kShowWindowMenu = 4;

}  // namespace

void OpenWindowMenu(QWidget& window, QPoint at) {
    QWindow* const handle = window.windowHandle();
    if (!RunsNativelyOnWayland() || handle == nullptr) {
        return;
    }
    QPlatformNativeInterface* const native = QGuiApplication::platformNativeInterface();
    auto* const toplevel = static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", handle));
    auto* const seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
    if (toplevel == nullptr || seat == nullptr) {
        return;
    }
    // The compositor opens the menu only for the serial of the press that asks for it.
    const auto serial = static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(native->nativeResourceForIntegration("serial")));
    wl_proxy_marshal(toplevel, kShowWindowMenu, seat, serial, at.x(), at.y());
}

}  // namespace tornela
