#include "WaylandDecorations.h"

#include <QByteArray>
#include <QtGlobal>

#if TORNELA_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#endif

namespace tornela {

namespace {

// What the player set wins: a platform other than Wayland, or any choice about Qt's decorations or
// shell.
bool PlayerHasChosen() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.contains("wayland")) {
        return true;
    }
    for (const char* choice :
         {"QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_DECORATION", "QT_WAYLAND_SHELL_INTEGRATION"}) {
        if (qEnvironmentVariableIsSet(choice)) {
            return true;
        }
    }
    return false;
}

// Only a desktop Qt would run natively on is asked. A socket handed down in WAYLAND_SOCKET can be
// connected once, and that one connection is Qt's; without XDG_RUNTIME_DIR libwayland would only
// complain on stderr.
bool OnAWaylandDesktop() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return false;
    }
    const bool waylandSession = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                                qgetenv("XDG_SESSION_TYPE") == "wayland" ||
                                qgetenv("QT_QPA_PLATFORM").contains("wayland");
    return waylandSession && qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
}

#if TORNELA_WAYLAND_CLIENT
// One short connection of our own, gone before Qt makes its own: the compositor's list of globals
// says whether it draws decorations for its clients.
bool CompositorDrawsTitleBars() {
    wl_display* const display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    static const wl_registry_listener kListener{
        .global =
            [](void* offered, wl_registry* /*registry*/, std::uint32_t /*name*/, const char* interface,
               std::uint32_t /*version*/) {
                if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
                    *static_cast<bool*>(offered) = true;
                }
            },
        .global_remove = [](void* /*offered*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {},
    };
    bool offered = false;
    wl_registry* const registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}
#else
// Built without the Wayland client library: Qt keeps its own title bars everywhere.
bool CompositorDrawsTitleBars() { return false; }
#endif

}  // namespace

void LeaveTitleBarsToACompositorThatDrawsThem() {
    if (!PlayerHasChosen() && OnAWaylandDesktop() && CompositorDrawsTitleBars()) {
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    }
}

}  // namespace tornela
