// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Board.h"
#include "RingPlaces.h"
#include "RingSet.h"

namespace tornela {
namespace {

// Three rings, the smallest moved to platform 3: platform 1 keeps rings 1 and 2 on its floor, ring 3
// stands alone on the floor of platform 3, and every other element has no height.
TEST(RingPlaces, EachPlatformStacksItsRingsOnTheFloorInNumberOrder) {
    RingSet rings;
    rings.RingCount = 3;
    Board board;
    ResetBoard(board, rings.RingCount);
    ASSERT_TRUE(TryMove(board, rings, 0, 2));
    const RingPlaces places = PlaceRings(board);

    EXPECT_EQ(places[1][0].top, 4100);
    EXPECT_EQ(places[2][0].top, 3700);
    EXPECT_EQ(places[3][2].top, 4100);
    EXPECT_EQ(places[3][2].left, 4300);
    EXPECT_EQ(places[3][2].width, 1550);
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (int platform = 0; platform < kPlatforms; ++platform) {
            const bool shown = (ring <= 2 && platform == 0) || (ring == 3 && platform == 2);
            EXPECT_EQ(places[ring][platform].height, shown ? 400 : 0) << ring << ' ' << platform;
        }
    }
}

}  // namespace
}  // namespace tornela
