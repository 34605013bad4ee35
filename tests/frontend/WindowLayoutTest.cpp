// SPDX-License-Identifier: MIT
// The window's layout as a player sees it, without a toolkit, so that every build checks it: the
// places the game was designed with, and what must hold of them all: no part covers another,
// everything lies inside the window, the rings stand centred on their pegs, the preview column is
// a stack and each caption stands under its platform.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Board.h"
#include "LayoutElements.h"
#include "RingPlaces.h"
#include "RingSet.h"
#include "TwipBoxPrinter.h"
#include "Twips.h"
#include "WindowLayout.h"

namespace tornela::test {
namespace {

using ::testing::PrintToString;

// Where each element stands when the window is created, in twips: left, top, width and height, the
// numbers the game was designed with, which a player can measure on the screen. They are written
// out rather than computed, so that a slip in a formula of the layout shows against them.
constexpr int kDesignedClientWidth = 10008;
constexpr int kDesignedClientHeight = 5136;
const std::vector<std::pair<std::string, TwipBox>> kDesignedPlaces{
    {"lblTime", {6240, 180, 2052, 312}},
    {"List1", {6240, 600, 2040, 4128}},
    {"CmdNew", {8400, 240, 1400, 615}},
    {"CmdRefer", {8400, 3120, 1400, 495}},
    {"CmdAbout", {8400, 3800, 1400, 495}},
    {"CmdEnd", {8400, 4400, 1400, 495}},
    {"Stolva_0", {200, 200, 1750, 4300}},
    {"Stolva_1", {2200, 200, 1750, 4300}},
    {"Stolva_2", {4200, 200, 1750, 4300}},
    {"Peg_0", {950, 300, 250, 4200}},
    {"Peg_1", {2950, 300, 250, 4200}},
    {"Peg_2", {4950, 300, 250, 4200}},
    {"Label_0", {240, 4700, 1665, 200}},
    {"Label_1", {2280, 4700, 1665, 200}},
    {"Label_2", {4320, 4700, 1665, 200}},
    // The board's rings as a full stack on each platform.
    {"Ring1_0", {200, 4100, 1750, 400}},
    {"Ring1_1", {2200, 4100, 1750, 400}},
    {"Ring1_2", {4200, 4100, 1750, 400}},
    {"Ring2_0", {250, 3700, 1650, 400}},
    {"Ring2_1", {2250, 3700, 1650, 400}},
    {"Ring2_2", {4250, 3700, 1650, 400}},
    {"Ring3_0", {300, 3300, 1550, 400}},
    {"Ring3_1", {2300, 3300, 1550, 400}},
    {"Ring3_2", {4300, 3300, 1550, 400}},
    {"Ring4_0", {350, 2900, 1450, 400}},
    {"Ring4_1", {2350, 2900, 1450, 400}},
    {"Ring4_2", {4350, 2900, 1450, 400}},
    {"Ring5_0", {400, 2500, 1350, 400}},
    {"Ring5_1", {2400, 2500, 1350, 400}},
    {"Ring5_2", {4400, 2500, 1350, 400}},
    {"Ring6_0", {450, 2100, 1250, 400}},
    {"Ring6_1", {2450, 2100, 1250, 400}},
    {"Ring6_2", {4450, 2100, 1250, 400}},
    {"Ring7_0", {500, 1700, 1150, 400}},
    {"Ring7_1", {2500, 1700, 1150, 400}},
    {"Ring7_2", {4500, 1700, 1150, 400}},
    {"Ring8_0", {550, 1300, 1050, 400}},
    {"Ring8_1", {2550, 1300, 1050, 400}},
    {"Ring8_2", {4550, 1300, 1050, 400}},
    {"Ring9_0", {600, 900, 950, 400}},
    {"Ring9_1", {2600, 900, 950, 400}},
    {"Ring9_2", {4600, 900, 950, 400}},
    {"Ring10_0", {650, 500, 850, 400}},
    {"Ring10_1", {2650, 500, 850, 400}},
    {"Ring10_2", {4650, 500, 850, 400}},
    // The preview column, from its widest element at the bottom up.
    {"Ring_1", {8400, 2760, 1400, 200}},
    {"Ring_2", {8440, 2565, 1320, 200}},
    {"Ring_3", {8480, 2370, 1240, 200}},
    {"Ring_4", {8520, 2175, 1160, 200}},
    {"Ring_5", {8560, 1980, 1080, 200}},
    {"Ring_6", {8600, 1785, 1000, 200}},
    {"Ring_7", {8640, 1590, 920, 200}},
    {"Ring_8", {8680, 1395, 840, 200}},
    {"Ring_9", {8720, 1200, 760, 200}},
    {"Ring_10", {8760, 1005, 680, 200}},
};

int Right(const TwipBox& box) { return box.left + box.width; }
int Bottom(const TwipBox& box) { return box.top + box.height; }
/// Twice the distance of the box's vertical centre line from the left edge, in whole twips.
int DoubleCentre(const TwipBox& box) { return 2 * box.left + box.width; }

/// Boxes that only touch do not overlap.
bool Overlap(const TwipBox& one, const TwipBox& other) {
    return one.left < Right(other) && other.left < Right(one) && one.top < Bottom(other) &&
           other.top < Bottom(one);
}

std::string Described(const LaidOutElement& element) {
    return element.name + " " + PrintToString(element.box);
}

/// The board's ring elements with all ten rings on `platform`, placed as a game places them.
RingPlaces FullStackOn(PlatformIndex platform) {
    Board board;
    for (std::size_t ring = 1; ring <= kMaxRings; ++ring) {
        board.Occupied.at(static_cast<std::size_t>(platform)).at(ring) = kFlagSet;
    }
    return PlaceRings(board);
}

TEST(WindowLayout, EveryElementStandsWhereTheGameWasDesigned) {
    EXPECT_EQ(layout::kClientWidth, kDesignedClientWidth);
    EXPECT_EQ(layout::kClientHeight, kDesignedClientHeight);
    std::map<std::string, TwipBox> laidOut;
    for (const LaidOutElement& element : LayoutElements()) {
        EXPECT_TRUE(laidOut.emplace(element.name, element.box).second)
            << element.name << " is laid out twice";
    }
    EXPECT_EQ(laidOut.size(), kDesignedPlaces.size());
    for (const auto& [name, designed] : kDesignedPlaces) {
        ASSERT_EQ(laidOut.count(name), 1U) << name << " is not laid out";
        EXPECT_EQ(laidOut.at(name), designed) << name;
    }
}

TEST(WindowLayout, EveryElementHasASizeAndLiesInsideTheClientArea) {
    for (const LaidOutElement& element : LayoutElements()) {
        EXPECT_TRUE(element.box.width > 0 && element.box.height > 0) << Described(element);
        EXPECT_TRUE(element.box.left >= 0 && element.box.top >= 0 &&
                    Right(element.box) <= layout::kClientWidth &&
                    Bottom(element.box) <= layout::kClientHeight)
            << Described(element) << " reaches out of the client area of " << layout::kClientWidth << " x "
            << layout::kClientHeight;
    }
}

TEST(WindowLayout, NoPartOfTheWindowCoversAnother) {
    const std::vector<LaidOutElement> elements = LayoutElements();
    for (auto one = elements.begin(); one != elements.end(); ++one) {
        for (auto other = one + 1; other != elements.end(); ++other) {
            if (one->part != other->part) {
                EXPECT_FALSE(Overlap(one->box, other->box))
                    << Described(*one) << " overlaps " << Described(*other);
            }
        }
    }
}

TEST(WindowLayout, AFullStackStandsCentredOnThePegFromTheFloorUpToNoHigherThanItsTop) {
    for (PlatformIndex platform = 0; platform < kPlatforms; ++platform) {
        SCOPED_TRACE("platform " + std::to_string(platform));
        const TwipBox base = layout::BaseArea(platform);
        const TwipBox peg = layout::PegBox(platform);
        EXPECT_EQ(Bottom(peg), Bottom(base)) << "the peg and its base area end on the floor line";
        EXPECT_EQ(DoubleCentre(peg), DoubleCentre(base));

        const RingPlaces places = FullStackOn(platform);
        EXPECT_EQ(Bottom(places[1][platform]), Bottom(base)) << "the lowest ring stands on the floor";
        EXPECT_GE(places[kMaxRings][platform].top, peg.top) << "the stack reaches above the peg";
        for (int ring = 1; ring <= kMaxRings; ++ring) {
            const TwipBox& box = places[ring][platform];
            EXPECT_GT(box.height, 0) << "ring " << ring;
            EXPECT_EQ(DoubleCentre(box), DoubleCentre(peg)) << "ring " << ring << " " << PrintToString(box);
            EXPECT_TRUE(box.left >= base.left && Right(box) <= Right(base))
                << "ring " << ring << " " << PrintToString(box) << " is wider than its base area";
            if (ring > 1) {
                const TwipBox& below = places[ring - 1][platform];
                EXPECT_EQ(Bottom(box), below.top) << "ring " << ring << " rests on ring " << ring - 1;
                EXPECT_LT(box.width, below.width) << "ring " << ring << " is narrower than ring " << ring - 1;
            }
            for (PlatformIndex other = 0; other < kPlatforms; ++other) {
                if (other != platform) {
                    EXPECT_EQ(places[ring][other].height, 0)
                        << "ring " << ring << " shows on platform " << other;
                }
            }
        }
    }
}

TEST(WindowLayout, PreviewColumnIsAStackWidestAtTheBottom) {
    for (int ring = 2; ring <= kMaxRings; ++ring) {
        const TwipBox upper = layout::PreviewBox(ring);
        const TwipBox lower = layout::PreviewBox(ring - 1);
        SCOPED_TRACE("element " + std::to_string(ring) + " " + PrintToString(upper) + " over " +
                     PrintToString(lower));
        EXPECT_LT(upper.width, lower.width);
        EXPECT_LT(upper.top, lower.top);
        EXPECT_GE(Bottom(upper), lower.top) << "a gap between the steps";
        EXPECT_EQ(DoubleCentre(upper), DoubleCentre(lower));
    }
}

// The captions step a little wider than the platforms, so each stands a little further right of
// its peg than the one before it.
TEST(WindowLayout, EachCaptionStandsUnderItsBaseArea) {
    int previousDrift = 0;
    for (PlatformIndex platform = 0; platform < kPlatforms; ++platform) {
        const TwipBox caption = layout::PlatformCaption(platform);
        const TwipBox base = layout::BaseArea(platform);
        SCOPED_TRACE("caption " + PrintToString(caption) + " under base area " + PrintToString(base));
        EXPECT_GE(caption.top, Bottom(base));
        EXPECT_TRUE(DoubleCentre(caption) > 2 * base.left && DoubleCentre(caption) < 2 * Right(base));
        const int drift = DoubleCentre(caption) - DoubleCentre(layout::PegBox(platform));
        if (platform > 0) {
            EXPECT_GT(drift, previousDrift);
        }
        previousDrift = drift;
    }
}

}  // namespace
}  // namespace tornela::test
