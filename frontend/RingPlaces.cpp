// SPDX-License-Identifier: MIT
#include "RingPlaces.h"

#include "WindowLayout.h"

namespace tornela {

RingPlaces PlaceRings(const Board& board) {
    RingPlaces places{};
    std::array<int, kPlatforms> stackHeight{};
    // Walking the rings from 1 up stacks them lowest number first: a platform holding rings 2 and
    // 5 gives ring 2 stackHeight 1 and ring 5 stackHeight 2.
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            const bool onPlatform = board.Occupied.at(j).at(ring) == kFlagSet;
            if (onPlatform) {
                ++stackHeight.at(j);
            }
            // An absent ring takes the height reached so far.
            places.at(ring).at(j) = layout::RingBox(ring, j, stackHeight.at(j), onPlatform);
        }
    }
    return places;
}

}  // namespace tornela
