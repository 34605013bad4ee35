// SPDX-License-Identifier: MIT
#pragma once

// The texts that only the web page shows, in UTF-8: why a ring set could not be had in a browser.

#include <string>
#include <string_view>
#include <system_error>

namespace tornela::message {

/// The page's pr.ini could not be fetched from its address: the server answered with this HTTP
/// status, or not at all (status 0). One sentence ending in a full stop.
[[nodiscard]] std::string FetchFailureText(int status, std::string_view statusText);

/// The page's pr.ini did not come whole within `seconds`: its server began to send it
/// (`answered`) and stalled, or the page saw no answer, which may also be one a browser holds
/// back until it is whole. One sentence ending in a full stop.
[[nodiscard]] std::string FetchTooSlowText(bool answered, int seconds);

/// Why a file the player picked could not be read, from the name of the browser's error, or
/// "folder" for a folder dropped onto the page.
[[nodiscard]] std::error_code PickedFileFailure(std::string_view browserError);

/// The game cannot start: the ring set at `source`, an address or a file's name, could not be had.
[[nodiscard]] std::string PageStartErrorText(std::string_view source, std::string_view reason);

/// The ring set the player picked, the file `name`, could not be read; the game goes on as it was.
[[nodiscard]] std::string PickedRingSetErrorText(std::string_view name, std::string_view reason);

}  // namespace tornela::message
