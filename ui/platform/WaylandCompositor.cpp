// SPDX-License-Identifier: MIT
#include "WaylandCompositor.h"

#if TORNELA_WAYLAND
#include <poll.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#endif

namespace tornela::platform {

#if TORNELA_WAYLAND

namespace {

struct Globals {
    bool decorationManager = false;
    bool listed = false;
};

// Reads and dispatches what the compositor sends until `globals` are listed or the time is up,
// never blocking past it: the socket is polled, not read blindly, as wl_display_roundtrip would.
bool ListedInTime(wl_display* display, const Globals& globals, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    pollfd socket{.fd = wl_display_get_fd(display), .events = POLLIN, .revents = 0};
    while (!globals.listed) {
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) {
                return false;
            }
            continue;
        }
        // The two requests are a few bytes, which an empty socket always takes at once.
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            return false;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = left.count() > 0 ? ::poll(&socket, 1, static_cast<int>(left.count())) : 0;
        if (ready <= 0) {
            wl_display_cancel_read(display);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            return false;
        }
        // Bytes that are no Wayland message, or a closed socket, make these fail.
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

CompositorAnswer AskWaylandCompositor(std::chrono::milliseconds limit) {
    wl_display* const display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return CompositorAnswer::Unreachable;
    }
    static const wl_registry_listener kGlobalsListener{
        .global =
            [](void* globals, wl_registry* /*registry*/, std::uint32_t /*name*/, const char* interface,
               std::uint32_t /*version*/) {
                if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
                    static_cast<Globals*>(globals)->decorationManager = true;
                }
            },
        .global_remove = [](void* /*globals*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {},
    };
    // The compositor answers requests in order, so the answer to a sync after the registry request
    // comes once every global has been listed.
    static const wl_callback_listener kListedListener{
        .done = [](void* globals, wl_callback* /*callback*/,
                   std::uint32_t /*data*/) { static_cast<Globals*>(globals)->listed = true; },
    };
    Globals globals;
    wl_registry* const registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kGlobalsListener, &globals);
    wl_callback* const listed = wl_display_sync(display);
    wl_callback_add_listener(listed, &kListedListener, &globals);
    const bool answered = ListedInTime(display, globals, limit);
    wl_callback_destroy(listed);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) {
        return CompositorAnswer::Silent;
    }
    return globals.decorationManager ? CompositorAnswer::DrawsTitleBars
                                     : CompositorAnswer::LeavesTitleBarsToClients;
}

#else

CompositorAnswer AskWaylandCompositor(std::chrono::milliseconds /*limit*/) {
    return CompositorAnswer::NotAsked;
}

#endif

}  // namespace tornela::platform
