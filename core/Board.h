// SPDX-License-Identifier: MIT
#pragma once

// The board: which ring lies on which platform, the move rule, and the move log entry.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "RingSet.h"

namespace tornela {

/// 0, 1 or 2 from left to right; the player counts them 1 to 3.
using PlatformIndex = std::int16_t;
inline constexpr int kPlatforms = 3;

/// Flags hold -1 for true and 0 for false.
inline constexpr std::int16_t kFlagSet = -1;
inline constexpr std::int16_t kFlagClear = 0;

struct Board {
    /// Occupied[platform][ring] is kFlagSet when the ring lies on that platform; ring 0 is unused.
    std::array<std::array<std::int16_t, kMaxRings + 1>, kPlatforms> Occupied{};
    std::array<std::uint8_t, kPlatforms> PlatformCount{};
    /// The highest ring number on each platform, its top ring; 0 when the platform is empty.
    std::array<std::uint8_t, kPlatforms> PlatformTop{};
    /// Moves accepted in this game. Wide enough that a very long game never wraps it.
    std::int64_t MoveCount = 0;

    bool operator==(const Board&) const = default;
};

/// Puts rings 1..ringCount on platform 0, no ring anywhere else, and starts the move count afresh.
/// Throws std::out_of_range for a ring count outside 0..kMaxRings.
void ResetBoard(Board& board, std::int16_t ringCount);

/// Moves the top ring of `from` onto `to` when the rule allows it and returns the move log
/// entry ("01. Кр[1] - 3"); returns nothing and changes nothing otherwise. Throws std::out_of_range
/// for a platform outside 0..2 or a ring count outside 0..kMaxRings.
[[nodiscard]] std::optional<std::string> TryMove(Board& board, const RingSet& rings, PlatformIndex from,
                                                 PlatformIndex to);

}  // namespace tornela
