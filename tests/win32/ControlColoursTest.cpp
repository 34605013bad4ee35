// SPDX-License-Identifier: MIT
// The colours Windows is given for each element it asks about as it paints one: the captions'
// purple on the window's face, the clock's black on light yellow, the log's dark red on Windows'
// own list background, and Windows' own colours for everything else.

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <ostream>
#include <string>

#include "Colours.h"
#include "ControlColours.h"
#include "ElementTable.h"

namespace tornela {
namespace {

struct Painted {
    std::optional<COLORREF> brush;
    COLORREF text;
    COLORREF background;

    bool operator==(const Painted&) const = default;
};

void PrintTo(const Painted& painted, std::ostream* out) {
    *out << "brush " << (painted.brush ? std::to_string(*painted.brush) : "none") << ", text " << painted.text
         << " on " << painted.background;
}

// What the element is painted with after Windows' device context was set to the colours below.
constexpr COLORREF kUnsetText = RGB(1, 2, 3);
constexpr COLORREF kUnsetBackground = RGB(4, 5, 6);

Painted PaintedBy(const ControlColours& colours, ElementId element) {
    const HDC device = CreateCompatibleDC(nullptr);
    SetTextColor(device, kUnsetText);
    SetBkColor(device, kUnsetBackground);
    const HBRUSH brush = colours.Prepare(device, element);
    std::optional<COLORREF> brushColour;
    if (brush != nullptr) {
        LOGBRUSH pattern{};
        GetObjectW(brush, sizeof pattern, &pattern);
        brushColour = pattern.lbColor;
    }
    const Painted painted{brushColour, GetTextColor(device), GetBkColor(device)};
    DeleteDC(device);
    return painted;
}

Painted Expected(ElementId element) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (PlatformIndex platform = 0; platform < kPlatforms; ++platform) {
        if (element == element::Caption(platform)) {
            return {face, colour::kPurple, face};
        }
    }
    if (element == element::kTime) {
        return {colour::kLightYellow, RGB(0, 0, 0), colour::kLightYellow};
    }
    if (element == element::kMoveList) {
        return {GetSysColor(COLOR_WINDOW), colour::kDarkRed, GetSysColor(COLOR_WINDOW)};
    }
    return {std::nullopt, kUnsetText, kUnsetBackground};
}

TEST(ControlColours, EachElementIsPaintedInItsOwnColoursOrWindowsOwn) {
    const ControlColours colours;
    for (ElementId id = 0; id < element::kCount; ++id) {
        EXPECT_EQ(PaintedBy(colours, id), Expected(id)) << WindowElements().at(id).name;
    }
}

}  // namespace
}  // namespace tornela
