// SPDX-License-Identifier: MIT
#pragma once

// A board as a failing test prints it: the rings on each platform, with the count and top the board
// keeps beside them and its move count, so that a wrong move reads at a glance. Every test that
// compares boards includes this, so that GoogleTest prints them the same way everywhere.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "Board.h"

namespace tornela {

/// "{ platform 0: rings 1 2, count 2, top 2; platform 1: no rings, count 0, top 0; ...; moves 1 }",
/// the platforms by index as the code counts them; a flag that is neither set nor clear shows its
/// value after the ring ("4=1").
inline void PrintTo(const Board& board, std::ostream* out) {
    *out << "{";
    for (std::size_t platform = 0; platform < kPlatforms; ++platform) {
        std::string rings;
        for (std::size_t ring = 0; ring < board.Occupied[platform].size(); ++ring) {
            const std::int16_t flag = board.Occupied[platform][ring];
            if (flag != kFlagClear) {
                rings += ' ' + std::to_string(ring);
            }
            if (flag != kFlagClear && flag != kFlagSet) {
                rings += '=' + std::to_string(flag);
            }
        }
        *out << " platform " << platform << ": " << (rings.empty() ? "no rings" : "rings" + rings)
             << ", count " << +board.PlatformCount[platform] << ", top " << +board.PlatformTop[platform]
             << ";";
    }
    *out << " moves " << board.MoveCount << " }";
}

}  // namespace tornela
