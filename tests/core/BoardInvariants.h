// SPDX-License-Identifier: MIT
#pragma once

// What must hold of a board between two events, for tests of either kind to check: every flag is
// set or clear, every ring of the set lies on exactly one platform and no other ring on any, and
// each platform's count and top agree with its flags.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Board.h"

namespace tornela::test {

/// The first thing about the board that does not hold, or nothing when all is well.
inline std::optional<std::string> BoardFault(const Board& board, std::int16_t ringCount) {
    for (std::size_t ring = 1; ring <= kMaxRings; ++ring) {
        int platformsHolding = 0;
        for (std::size_t platform = 0; platform < kPlatforms; ++platform) {
            const std::int16_t flag = board.Occupied[platform][ring];
            if (flag != kFlagSet && flag != kFlagClear) {
                return "ring " + std::to_string(ring) + " has the flag " + std::to_string(flag);
            }
            platformsHolding += flag == kFlagSet ? 1 : 0;
        }
        const int expected = static_cast<int>(ring) <= ringCount ? 1 : 0;
        if (platformsHolding != expected) {
            return "ring " + std::to_string(ring) + " lies on " + std::to_string(platformsHolding) +
                   " platforms";
        }
    }
    for (std::size_t platform = 0; platform < kPlatforms; ++platform) {
        int count = 0;
        int top = 0;
        for (std::size_t ring = 1; ring <= kMaxRings; ++ring) {
            if (board.Occupied[platform][ring] == kFlagSet) {
                ++count;
                top = static_cast<int>(ring);
            }
        }
        if (board.PlatformCount[platform] != count || board.PlatformTop[platform] != top) {
            return "platform " + std::to_string(platform) + " counts " +
                   std::to_string(board.PlatformCount[platform]) + " rings with top " +
                   std::to_string(board.PlatformTop[platform]) + ", its flags " + std::to_string(count) +
                   " with top " + std::to_string(top);
        }
    }
    return std::nullopt;
}

}  // namespace tornela::test
