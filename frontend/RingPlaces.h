// SPDX-License-Identifier: MIT
#pragma once

// Where the board's ring elements stand for a board: the drawing rule every front end follows.

#include <array>

#include "Board.h"
#include "RingSet.h"
#include "Twips.h"

namespace tornela {

/// places[K][j] is the box of ring K's element on platform j; index 0 is unused.
using RingPlaces = std::array<std::array<TwipBox, kPlatforms>, kMaxRings + 1>;

/// On each platform the rings it holds form an unbroken stack on the floor, the lowest number at
/// the bottom; the element of a ring that is not on a platform keeps its place there with no
/// height. All ten rings are placed, whatever the ring count.
[[nodiscard]] RingPlaces PlaceRings(const Board& board);

}  // namespace tornela
