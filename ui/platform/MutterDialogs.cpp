// SPDX-License-Identifier: MIT
#include "MutterDialogs.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstring>

#include "EveryWindow.h"
#include "OnWayland.h"

namespace tornela {

namespace {

// The part of GTK's protocol the game speaks, as its wire format has it. Every event a compositor
// may send on these objects at version 1 is listed, or the client library would end the
// connection on it; the game sets no listener, so they are dropped.
std::array<const wl_interface*, 6> kNoTypes{};
extern const wl_interface kGtkSurface;
std::array<const wl_interface*, 2> kGetGtkSurfaceTypes{&kGtkSurface, &wl_surface_interface};
const std::array<wl_message, 1> kShellRequests{{{"get_gtk_surface", "no", kGetGtkSurfaceTypes.data()}}};
const std::array<wl_message, 1> kShellEvents{{{"capabilities", "u", kNoTypes.data()}}};
const wl_interface kGtkShell{"gtk_shell1", 1, 1, kShellRequests.data(), 1, kShellEvents.data()};
const std::array<wl_message, 2> kSurfaceRequests{
    {{"set_dbus_properties", "?s?s?s?s?s?s", kNoTypes.data()}, {"set_modal", "", kNoTypes.data()}}};
const std::array<wl_message, 1> kSurfaceEvents{{{"configure", "a", kNoTypes.data()}}};
const wl_interface kGtkSurface{"gtk_surface1", 1, 2, kSurfaceRequests.data(), 1, kSurfaceEvents.data()};
constexpr std::uint32_t kGetGtkSurface = 0;
constexpr std::uint32_t kSetModal = 1;

// gtk_shell1 on a queue of the game's own, apart from Qt's.
struct GtkShell {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_proxy* shell = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
    if (std::strcmp(interface, kGtkShell.name) == 0) {
        static_cast<GtkShell*>(data)->shell =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kGtkShell, 1));
    }
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemoved};

GtkShell& Shell() {
    static GtkShell shell = [] {
        GtkShell found;
        found.display = static_cast<wl_display*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
        if (found.display == nullptr) {
            return found;
        }
        found.queue = wl_display_create_queue(found.display);
        auto* const wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(found.display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), found.queue);
        wl_registry* const registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(registry, &kRegistryListener, &found);
        wl_display_roundtrip_queue(found.display, found.queue);
        wl_registry_destroy(registry);
        return found;
    }();
    return shell;
}

// Made as a box is first shown, before Qt has made its surface; marks the box once Qt has, which
// is before the box's first frame.
class ModalDialogMark : public QObject {
    Q_OBJECT

public:
    explicit ModalDialogMark(QWidget& box) : QObject(&box) {
        QTimer::singleShot(0, this, [&box] { Mark(box); });
    }

private:
    static void Mark(QWidget& box) {
        GtkShell& shell = Shell();
        QWindow* const window = box.windowHandle();
        auto* const surface =
            window == nullptr
                ? nullptr
                : static_cast<wl_proxy*>(
                      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
        if (shell.shell == nullptr || surface == nullptr) {
            return;
        }
        wl_proxy* const gtkSurface =
            wl_proxy_marshal_constructor(shell.shell, kGetGtkSurface, &kGtkSurface, nullptr, surface);
        wl_proxy_marshal(gtkSurface, kSetModal);
        wl_display_flush(shell.display);
        // Whatever mutter says of the surface later is dropped with it: nothing is asked of it again.
        wl_proxy_destroy(gtkSurface);
        wl_display_dispatch_queue_pending(shell.display, shell.queue);
    }
};

}  // namespace

void CentreBoxesOnMutter() {
    if (RunsNativelyOnWayland()) {
        GiveEveryWindow<ModalDialogMark>(
            [](const QWidget& window) { return qobject_cast<const QMessageBox*>(&window) != nullptr; });
    }
}

}  // namespace tornela

#include "MutterDialogs.moc"
