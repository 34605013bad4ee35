// SPDX-License-Identifier: MIT
#pragma once

// The texts that only a game installed with its menu entry shows: where its ring sets are.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tornela::message {

/// Follows RingSetErrorText in a game installed in `programFolder`: where the sample ring set is
/// and how a player makes their own in the folder the menu entry starts the game in, or, where the
/// sample is gone, that the player's own folder is the place for one. Empty for a game that is not
/// installed, such as one in a build folder.
[[nodiscard]] std::string InstalledRingSetHint(const std::filesystem::path& programFolder);

/// The menu's launcher could not do `whatFailed` (a phrase such as "войти в папку") to `path`.
[[nodiscard]] std::string MenuLauncherErrorText(std::string_view whatFailed,
                                                const std::filesystem::path& path, std::error_code reason);

}  // namespace tornela::message
