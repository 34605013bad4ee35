// SPDX-License-Identifier: MIT
#pragma once

// The texts of the game's message boxes, in UTF-8. Lines inside the game's own three messages are
// broken by a lone carriage return; the start-up error, which is also printed to a terminal, by
// line feeds.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tornela {

class RingSetFileError;

namespace message {

[[nodiscard]] std::string TaskText(int ringCount);
[[nodiscard]] std::string HintText(int ringCount);
[[nodiscard]] std::string AboutText();

/// Why pr.ini could not be read, in the player's words: one sentence ending in a full stop.
[[nodiscard]] std::string ReasonText(std::error_code reason);

/// What a player who started the game from a launcher needs to know when pr.ini is unusable.
[[nodiscard]] std::string RingSetErrorText(const RingSetFileError& error);

/// The game was started where it has no display to show its window on.
[[nodiscard]] std::string NoDisplayText();

/// Why the game passes a Wayland compositor over.
enum class CompositorFault {
    /// Nothing listens on its socket: the compositor has ended, or the socket's name is stale.
    Missing,
    /// It took the connection but did not answer in time, or answered with something not Wayland.
    Silent,
};

/// The Wayland compositor at `socket` cannot be used for `fault`; `throughX11` when the game goes
/// on through the X11 display instead, else it cannot start.
[[nodiscard]] std::string UnusableCompositorText(std::string_view socket, CompositorFault fault,
                                                 bool throughX11);

/// Why no platform of the player's QT_QPA_PLATFORM can start.
struct UnstartablePlatforms {
    /// The names listed that no installed platform of Qt's has.
    std::vector<std::string> unknown;
    /// The names of the installed platforms.
    std::vector<std::string> installed;
    /// X11 is listed, and no X11 display is named.
    bool x11WithoutDisplay = false;
    /// Wayland is listed, and no Wayland display is named.
    bool waylandWithoutDisplay = false;
};

/// The player's QT_QPA_PLATFORM, `platforms`, lists no platform Qt can start, for `why`.
[[nodiscard]] std::string UnstartablePlatformsText(std::string_view platforms,
                                                   const UnstartablePlatforms& why);

}  // namespace message
}  // namespace tornela
