#pragma once

// Where an installed game's ring sets are. The game itself only ever reads pr.ini from the folder
// it is started in; these folders are what its menu entry starts it in, named to a player who
// started it somewhere without a ring set.

#include <QString>
#include <optional>

namespace tornela {

/// The folder of the ring set shared by all players of a game installed as PREFIX/games/tornela:
/// PREFIX/etc/tornela, except that a prefix named usr has its configuration beside it, so
/// /usr/games gives /etc/tornela (also inside an unpacked package tree). Nothing for a program
/// folder that is no games folder, such as a build folder.
[[nodiscard]] std::optional<QString> SharedRingSetFolder(const QString& programFolder);

/// The player's own folder, $XDG_CONFIG_HOME/tornela or ~/.config/tornela, which the menu entry
/// prefers when it holds a pr.ini.
[[nodiscard]] QString OwnRingSetFolder();

/// For a game installed where SharedRingSetFolder finds a pr.ini: a paragraph, to follow the
/// error text, saying where that sample is and how to make a ring set of one's own. Empty for a
/// game run from anywhere else.
[[nodiscard]] QString InstalledRingSetHint(const QString& programFolder);

}  // namespace tornela
