// SPDX-License-Identifier: MIT
#include "ProbeLayout.h"

#include <string_view>
#include <vector>

#include "ControlIds.h"
#include "ElementTable.h"
#include "WindowLayout.h"

namespace tornela::probe {

namespace {

// id is the control identifier that GetDlgItem finds the element by; box is the element's place in
// twips.
struct Element {
    std::string name;
    int id;
    TwipBox box;
};

// Every element but the board's rings, which a game moves: each stands where the table made it.
std::vector<Element> FixedElements() {
    std::vector<Element> elements;
    // The bound relies on the table listing every ring at or after BoardRing(1, 0).
    for (ElementId id = 0; id < element::BoardRing(1, 0); ++id) {
        elements.push_back(
            {WindowElements().at(id).name, control::OfElement(id), WindowElements().at(id).box});
    }
    return elements;
}

std::string Pixels(const PixelBox& box) {
    return std::to_string(box.left) + "," + std::to_string(box.top) + " " + std::to_string(box.width) + "x" +
           std::to_string(box.height);
}

// Empty when all four numbers agree; otherwise one line of the form "name 10,20 30x40, not 10,20
// 32x40".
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
        // The client rectangle always starts at 0,0, so right and bottom are the width and height.
        GetClientRect(game, &client);
        differences = Difference("client area", {0, 0, client.right, client.bottom},
                                 ToPixels({0, 0, layout::kClientWidth, layout::kClientHeight}, dpi));
    }
    for (const Element& element : FixedElements()) {
        const HWND control = GetDlgItem(game, element.id);
        if (control == nullptr) {
            differences += element.name + " is missing\n";
            // A missing control is reported, and its comparison is skipped.
            continue;
        }
        RECT place{};
        GetWindowRect(control, &place);
        // GetWindowRect gives screen coordinates. Mapping both corners into the game's client area
        // makes them comparable with the layout's boxes.
        MapWindowPoints(HWND_DESKTOP, game, reinterpret_cast<POINT*>(&place), 2);
        differences += Difference(element.name,
                                  {place.left, place.top, place.right - place.left, place.bottom - place.top},
                                  ToPixels(element.box, dpi));
    }
    return differences;
}

}  // namespace tornela::probe
