// SPDX-License-Identifier: MIT
#pragma once

// Every element of the window that has a place, by the name each window gives it, where it stands
// when the window is created, read from WindowLayout.h: the one list that the layout's properties
// are checked over and that each toolkit's window is checked against.

#include <string>
#include <vector>

#include "Board.h"
#include "RingSet.h"
#include "Twips.h"
#include "WindowLayout.h"

namespace tornela::test {

struct LaidOutElement {
    std::string name;
    TwipBox box;
    /// The part of the window the element belongs to. Elements of one part cover each other by
    /// design (a platform's rings, peg and base area; the steps of the preview column); elements of
    /// two parts never do.
    std::string part;
};

/// "Peg_1": an element of an array as the windows name it.
[[nodiscard]] inline std::string Indexed(const std::string& array, int index) {
    return array + "_" + std::to_string(index);
}

/// The clock, the list and the buttons; per platform its base area, peg, caption and the element of
/// every ring, the rings as a full stack; then the preview column from its widest element up.
[[nodiscard]] inline std::vector<LaidOutElement> LayoutElements() {
    std::vector<LaidOutElement> elements{
        {"lblTime", layout::kTimeLabel, "lblTime"},     {"List1", layout::kMoveList, "List1"},
        {"CmdNew", layout::kNewButton, "CmdNew"},       {"CmdRefer", layout::kReferButton, "CmdRefer"},
        {"CmdAbout", layout::kAboutButton, "CmdAbout"}, {"CmdEnd", layout::kEndButton, "CmdEnd"},
    };
    for (int platform = 0; platform < kPlatforms; ++platform) {
        const std::string part = Indexed("platform", platform);
        elements.push_back({Indexed("Stolva", platform), layout::BaseArea(platform), part});
        elements.push_back({Indexed("Peg", platform), layout::PegBox(platform), part});
        elements.push_back(
            {Indexed("Label", platform), layout::PlatformCaption(platform), Indexed("Label", platform)});
        for (int ring = 1; ring <= kMaxRings; ++ring) {
            elements.push_back({Indexed("Ring" + std::to_string(ring), platform),
                                layout::RingBox(ring, platform, ring, true), part});
        }
    }
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        elements.push_back({Indexed("Ring", ring), layout::PreviewBox(ring), "preview column"});
    }
    return elements;
}

}  // namespace tornela::test
