// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Colours.h"
#include "Fonts.h"
#include "PegShade.h"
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

// The window's type, its borders and its size at the densities Windows offers, and at the scales
// of other desktops.
TEST(Twips, TypeBordersAndClientAreaFollowTheDensity) {
    struct DensityCase {
        int dotsPerInch;
        int typePixels;
        int smallTypePixels;
        int borderPixels;
        int clientWidth;
    };
    for (const auto& [dotsPerInch, typePixels, smallTypePixels, borderPixels, clientWidth] : {
             DensityCase{96, 13, 10, 1, 667},
             DensityCase{120, 16, 13, 1, 834},
             DensityCase{144, 19, 16, 2, 1001},
             DensityCase{192, 26, 21, 2, 1334},
         }) {
        EXPECT_EQ(font::Pixels(font::kPoints, dotsPerInch), typePixels) << dotsPerInch;
        EXPECT_EQ(font::Pixels(font::kSmallPoints, dotsPerInch), smallTypePixels) << dotsPerInch;
        EXPECT_EQ(layout::BorderDevicePixels(dotsPerInch / 96.0), borderPixels) << dotsPerInch;
        EXPECT_EQ(ToPixels(layout::kClientArea, dotsPerInch).width, clientWidth) << dotsPerInch;
    }
    EXPECT_EQ(layout::BorderDevicePixels(0.5), 1) << "a border never vanishes";
}

// Lit from the front: the edge colour at both sides, the middle colour at the centre, the same
// on either side of it.
TEST(PegShade, ShadesFromTheEdgesToTheMiddle) {
    EXPECT_EQ(PegShadeAt(0.0), colour::kPegEdge);
    EXPECT_EQ(PegShadeAt(0.5), colour::kPegMiddle);
    EXPECT_EQ(PegShadeAt(1.0), colour::kPegEdge);
    EXPECT_EQ(PegShadeAt(0.2), PegShadeAt(0.8));
    EXPECT_EQ(PegShadeAt(0.25), colour::Rgb(254, 232, 182));
}

}  // namespace
}  // namespace tornela
