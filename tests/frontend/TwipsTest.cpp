// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Twips.h"
#include "WindowLayout.h"

namespace tornela {
namespace {

// Each edge is rounded on its own, so boxes that touch in twips touch in pixels at every density.
TEST(Twips, EdgesRoundToTheNearestPixelAtEveryDensity) {
    constexpr TwipBox kList = layout::kMoveList;  // 6240, 600, 2040, 4128
    for (const int dotsPerInch : {96, 120, 144, 168, 192}) {
        const PixelBox box = ToPixels(kList, dotsPerInch);
        const double scale = dotsPerInch / 1440.0;
        EXPECT_NEAR(box.left, 6240 * scale, 0.5) << dotsPerInch;
        EXPECT_NEAR(box.left + box.width, (6240 + 2040) * scale, 0.5) << dotsPerInch;
        EXPECT_NEAR(box.top + box.height, (600 + 4128) * scale, 0.5) << dotsPerInch;
    }
    const PixelBox below = ToPixels(layout::RingBox(1, 0, 1, true), 120);
    const PixelBox above = ToPixels(layout::RingBox(2, 0, 2, true), 120);
    EXPECT_EQ(above.top + above.height, below.top);
}

TEST(Twips, TheLayoutsOwnDensityIsFifteenTwipsToThePixel) {
    EXPECT_EQ(TwipsToPixels(10008), 667);
    EXPECT_EQ(TwipsToPixels(7), 0);
    EXPECT_EQ(TwipsToPixels(8), 1);
    EXPECT_EQ(TwipsToPixels(PointsToTwips(9.6)), 13);
    EXPECT_EQ(TwipsToPixels(PointsToTwips(7.8)), 10);
}

}  // namespace
}  // namespace tornela
