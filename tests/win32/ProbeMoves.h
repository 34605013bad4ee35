// SPDX-License-Identifier: MIT
#pragma once

// Moves played in the game's window from outside, many and fast: each press and release goes to
// whatever window the player's pointer would be over, as Windows would deliver them, and waits
// until the game has handled it.

#include <windows.h>

namespace tornela::probe {

/// Plays `moves` moves, each followed by a repaint of the whole window: the top ring of platform 1
/// onto platform 2, then back and forth between platforms 2 and 3. The game's window must lie on
/// screen, uncovered, laid out at density `dpi`.
/// Returns false when a press or release found nothing to receive it.
[[nodiscard]] bool PlayMoves(HWND game, int dpi, int moves);

}  // namespace tornela::probe
