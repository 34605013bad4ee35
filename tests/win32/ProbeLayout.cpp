// SPDX-License-Identifier: MIT
#include "ProbeLayout.h"

#include <string_view>
#include <vector>

#include "Board.h"
#include "ControlIds.h"
#include "RingSet.h"
#include "WindowLayout.h"

namespace tornela::probe {

namespace {

struct Element {
    std::string name;
    int id;
    TwipBox box;
};

std::vector<Element> FixedElements() {
    std::vector<Element> elements{
        {"lblTime", control::kTime, layout::kTimeLabel},
        {"List1", control::kMoveList, layout::kMoveList},
        {"CmdNew", control::kNewButton, layout::kNewButton},
        {"CmdRefer", control::kReferButton, layout::kReferButton},
        {"CmdAbout", control::kAboutButton, layout::kAboutButton},
        {"CmdEnd", control::kEndButton, layout::kEndButton},
    };
    for (int j = 0; j < kPlatforms; ++j) {
        const std::string index = "(" + std::to_string(j) + ")";
        elements.push_back({"Label" + index, control::kFirstPlatformCaption + j, layout::PlatformCaption(j)});
        elements.push_back({"Stolva" + index, control::kFirstBaseArea + j, layout::BaseArea(j)});
        elements.push_back({"Peg" + index, control::kFirstPeg + j, layout::PegBox(j)});
    }
    for (int i = 1; i <= kMaxRings; ++i) {
        elements.push_back(
            {"Ring(" + std::to_string(i) + ")", control::kPreviewBase + i, layout::PreviewBox(i)});
    }
    return elements;
}

std::string Pixels(const PixelBox& box) {
    return std::to_string(box.left) + "," + std::to_string(box.top) + " " + std::to_string(box.width) + "x" +
           std::to_string(box.height);
}

std::string Difference(std::string_view name, const PixelBox& actual, const PixelBox& expected) {
    if (actual.left == expected.left && actual.top == expected.top && actual.width == expected.width &&
        actual.height == expected.height) {
        return {};
    }
    return std::string(name) + " " + Pixels(actual) + ", not " + Pixels(expected) + "\n";
}

}  // namespace

std::string LayoutDifferences(HWND game, int dpi, bool clientArea) {
    std::string differences;
    if (clientArea) {
        RECT client{};
        GetClientRect(game, &client);
        differences = Difference("client area", {0, 0, client.right, client.bottom},
                                 ToPixels({0, 0, layout::kClientWidth, layout::kClientHeight}, dpi));
    }
    for (const Element& element : FixedElements()) {
        const HWND control = GetDlgItem(game, element.id);
        if (control == nullptr) {
            differences += element.name + " is missing\n";
            continue;
        }
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(HWND_DESKTOP, game, reinterpret_cast<POINT*>(&place), 2);
        differences += Difference(element.name,
                                  {place.left, place.top, place.right - place.left, place.bottom - place.top},
                                  ToPixels(element.box, dpi));
    }
    return differences;
}

}  // namespace tornela::probe
