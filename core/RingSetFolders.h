// SPDX-License-Identifier: MIT
#pragma once

// Where an installed game's ring sets are. The game itself only ever reads pr.ini from the folder
// it is started in; these are the folders its menu entry starts it in, and the ones named to a
// player who started it somewhere without a ring set. The rule lives here alone: the menu's
// launcher and the game's hint both ask it.

#include <filesystem>
#include <optional>

namespace tornela {

/// The player's own folder, $XDG_CONFIG_HOME/tornela, or ~/.config/tornela where XDG_CONFIG_HOME
/// is unset, empty or relative, as the XDG base directory rules say.
[[nodiscard]] std::filesystem::path OwnRingSetFolder();

/// The folder of the ring set shared by all players of a game installed as PREFIX/games/tornela:
/// PREFIX/etc/tornela, except that a prefix named usr has its configuration beside it, so
/// /usr/games gives /etc/tornela (also inside an unpacked package tree). Nothing for a program
/// folder that is no games folder, such as a build folder. Only names are looked at: the folders
/// need not exist, as under a staging root.
[[nodiscard]] std::optional<std::filesystem::path> SharedRingSetFolder(
    const std::filesystem::path& programFolder);

/// The folder the menu entry starts the game in: the player's own when a pr.ini is there in any
/// form, even a link to nothing, a folder or a file they cannot read, so that the game tells them
/// what is wrong with it; otherwise the shared one when a pr.ini is there. With none anywhere, the
/// player's own folder if it exists and else the shared one, where the game says what is missing.
[[nodiscard]] std::filesystem::path MenuRingSetFolder(const std::filesystem::path& ownFolder,
                                                      const std::filesystem::path& sharedFolder);

}  // namespace tornela
