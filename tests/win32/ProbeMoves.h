// SPDX-License-Identifier: MIT
#pragma once

// Moves played in the game's window from outside, many and fast: each press and release goes to
// whatever window the player's pointer would be over, as Windows would deliver them, and waits
// until the game has handled it.

#include <windows.h>

namespace tornela::probe {

/// Plays `moves` moves, each followed by a repaint of the whole window: the top ring of platform 1
/// onto platform 2 and back again, so that an even number leaves the board as it found it. The
/// game's window must lie on screen, uncovered, laid out at density `dpi`, with platform 2 empty.
/// Returns false when a press or release found nothing to receive it.
[[nodiscard]] bool PlayMoves(HWND game, int dpi, int moves);

}  // namespace tornela::probe
