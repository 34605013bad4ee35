// SPDX-License-Identifier: MIT
#pragma once

// Toolkit workaround: choosing how to reach the display before Qt starts.
// Cause: started where there is no display at all, or where the player's QT_QPA_PLATFORM names
//   only platforms that cannot start (X11 without its display, a name Qt has no platform for), Qt
//   aborts with a core dump and tells the player that reinstalling may help; started on a Wayland desktop
//   whose compositor does not answer, it waits for ever (see WaylandCompositor.h), also where the player's
//   QT_QPA_PLATFORM lists X11 after Wayland for just that case.
// Seen in: Qt 6.4.2, Debian 12.
// Shown by: tests/platform/DisplayChoiceTest.cpp (the rules) and tests/e2e/stuck-compositor.sh
//   (no display, a silent compositor with and without an X11 display, the player's list, X11 or
//   an unknown platform chosen where it cannot start).
// Deleting it: when Qt ends with a message of its own and status 1 where it has no display, and
//   falls back to X11 from a silent compositor, that end-to-end test passes without this; then
//   main.cpp calls nothing of it.

#include <string>

namespace tornela::platform {

/// What the game does about Wayland before Qt starts, from the environment alone.
struct WaylandPlan {
    /// Qt would connect to a Wayland compositor, and the game can ask it first: a Wayland desktop
    /// where the player listed no platform, or a player's QT_QPA_PLATFORM that lists Wayland before
    /// any platform Qt would take; and no connection handed down in WAYLAND_SOCKET, which can be
    /// used once only and is Qt's.
    bool askCompositor = false;
    /// The player chose nothing about Qt's title bars, so the game may leave them to a compositor
    /// that draws its own.
    bool mayLeaveTitleBars = false;
    /// An X11 display is there and the player listed no platform, or listed X11 after Wayland, so
    /// a compositor that is missing or silent can be passed over for X11.
    bool mayFallBackToX11 = false;

    friend bool operator==(const WaylandPlan&, const WaylandPlan&) = default;
};

[[nodiscard]] WaylandPlan PlanWaylandStart();

/// Why Qt would start none of the platforms it is to try, as the player is told it: no display
/// named where the player listed no platform, or, of the player's list, names Qt has no platform
/// for and displays that are not named. Empty where one may start.
[[nodiscard]] std::string NothingToStartOn();

/// The socket a Wayland client connects to: WAYLAND_DISPLAY (wayland-0 when unset) in
/// XDG_RUNTIME_DIR, or WAYLAND_DISPLAY itself when it is a full path.
[[nodiscard]] std::string WaylandSocket();

struct DisplayChoice {
    /// False when the game has nowhere to show its window and must end.
    bool goOn = true;
    /// What the player is told on stderr, if anything.
    std::string message;
    /// Qt draws no title bars, and the compositor draws none either: the game draws its own
    /// (DrawnTitleBar.h).
    bool drawTitleBars = false;
};

/// To be called before the QApplication is made. Ends the game where it has no display, asks a
/// Wayland compositor for at most about a second whether it is there and draws title bars, and
/// sets Qt's environment to match: X11 in place of a missing or silent compositor where the
/// player's list allows it (the list without its Wayland entries), and never Qt's own title bars,
/// which cost the EGL stack: none where the compositor draws them, the game's own where it does
/// not. What the player set always wins.
[[nodiscard]] DisplayChoice ChooseDisplay();

}  // namespace tornela::platform
