// SPDX-License-Identifier: MIT
// The window's elements as every front end makes them: their names, what covers what, which
// platform each plays for, and where a release lands.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "ElementTable.h"

namespace tornela::test {
namespace {

struct NamedElement {
    ElementId id;
    const char* name;
    std::optional<PlatformIndex> platform;
};

// The names a tool or a test finds the elements by, and the platform each reports for.
TEST(ElementTable, EachElementHasItsNameAndPlatform) {
    const auto kCases = std::to_array<NamedElement>({
        {element::Caption(0), "Label_0", std::nullopt},
        {element::BaseArea(1), "Stolva_1", 1},
        {element::Peg(2), "Peg_2", 2},
        {element::kTime, "lblTime", std::nullopt},
        {element::kMoveList, "List1", std::nullopt},
        {element::kNewButton, "CmdNew", std::nullopt},
        {element::kReferButton, "CmdRefer", std::nullopt},
        {element::kAboutButton, "CmdAbout", std::nullopt},
        {element::kEndButton, "CmdEnd", std::nullopt},
        {element::Preview(1), "Ring_1", std::nullopt},
        {element::Preview(10), "Ring_10", std::nullopt},
        {element::BoardRing(1, 0), "Ring1_0", 0},
        {element::BoardRing(3, 1), "Ring3_1", 1},
        {element::BoardRing(10, 2), "Ring10_2", 2},
    });
    for (const NamedElement& expected : kCases) {
        const Element& row = WindowElements().at(expected.id);
        EXPECT_EQ(row.name, expected.name) << "element " << expected.id;
        EXPECT_EQ(row.platform, expected.platform) << expected.name;
    }
    std::set<std::string> names;
    for (const Element& row : WindowElements()) {
        EXPECT_TRUE(names.insert(row.name).second) << "two elements named " << row.name;
    }
    EXPECT_EQ(names.size(), 3U * 3U + 2U + 4U + 10U + 30U);
}

// Later rows cover earlier ones: rings lie over pegs, pegs over their base areas, and the captions
// behind everything.
TEST(ElementTable, RingsCoverPegsAndPegsCoverBaseAreas) {
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        EXPECT_LT(element::BaseArea(j), element::Peg(j));
        for (int ring = 1; ring <= kMaxRings; ++ring) {
            EXPECT_LT(element::Peg(j), element::BoardRing(ring, j));
        }
        EXPECT_EQ(WindowElements().at(element::Caption(j)).kind, ElementKind::Label);
        EXPECT_LT(element::Caption(j), element::BaseArea(0));
    }
    for (int ring = 1; ring < kMaxRings; ++ring) {
        EXPECT_LT(element::Preview(ring), element::Preview(ring + 1))
            << "the upper preview element covers the lower";
    }
}

TEST(PlatformOf, OnlyAPlatformsElementsBelongToOne) {
    EXPECT_EQ(PlatformOf(element::BoardRing(7, 2)), PlatformIndex{2});
    EXPECT_EQ(PlatformOf(element::BaseArea(0)), PlatformIndex{0});
    EXPECT_EQ(PlatformOf(element::Preview(1)), std::nullopt);
    EXPECT_EQ(PlatformOf(element::kMoveList), std::nullopt);
    EXPECT_EQ(PlatformOf(std::nullopt), std::nullopt) << "another window or the bare surface";
    EXPECT_EQ(PlatformOf(element::kCount), std::nullopt);
}

}  // namespace
}  // namespace tornela::test
