// SPDX-License-Identifier: MIT
#pragma once

// Toolkit workaround: asking the Wayland compositor before Qt does, with a time limit.
// Cause: Qt's Wayland platform waits for the compositor's first answer without a limit, so a
//   compositor that accepts the connection and never answers (stopped, hung, or not a compositor
//   at all) leaves the game without a window for ever, even where an X11 display is there. Qt 6
//   also loads the whole EGL stack on the first window it shows only to ask whether it could draw
//   its own title bars, tripling the game's memory where the compositor draws them anyway.
// Seen in: Qt 6.4.2, Debian 12.
// Shown by: tests/e2e/stuck-compositor.sh (a silent socket, a stopped compositor, one that sends
//   garbage) and tests/e2e/wayland.sh (no EGL stack on sway).
// Deleting it: when Qt gives up on a silent compositor by itself and falls back to the next
//   platform, and no longer loads EGL for decorations nobody asked for, both tests pass without
//   this file; remove it and its call in DisplayChoice.cpp, and the TORNELA_WAYLAND option.

#include <chrono>

namespace tornela::platform {

enum class CompositorAnswer {
    /// The game was built without the Wayland client library and cannot ask.
    NotAsked,
    /// Nothing listens on the socket.
    Unreachable,
    /// The compositor did not answer within the limit, or answered with something that is not
    /// Wayland.
    Silent,
    DrawsTitleBars,
    LeavesTitleBarsToClients,
};

/// Connects to the compositor that WAYLAND_DISPLAY names, as Qt would, and waits at most `limit`
/// for its list of globals, which says whether it draws title bars for its clients. The connection
/// is closed again before Qt makes its own.
[[nodiscard]] CompositorAnswer AskWaylandCompositor(std::chrono::milliseconds limit);

}  // namespace tornela::platform
