#pragma once

// The texts of the game's message boxes, in UTF-8. Lines inside the game's own three messages are
// broken by a lone carriage return; the start-up error, which is also printed to a terminal, by
// line feeds.

#include <string>
#include <system_error>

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

/// Follows RingSetErrorText in an installed game: where the sample ring set is and how a player
/// makes their own in the folder the menu entry starts the game in.
[[nodiscard]] std::string SampleRingSetHint(std::string_view sampleFile, std::string_view ownFolder);

}  // namespace message
}  // namespace tornela
