// SPDX-License-Identifier: MIT
// The window's elements as real Windows controls: made from what the game has set, at their boxes
// in pixels at each density the game is played at and after a change of density, in the type and
// with the peg picture of that density; changed later as the game says; and found again from a
// control or from where a drag's button came up.

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ControlIds.h"
#include "ElementTable.h"
#include "Fonts.h"
#include "ParentWindow.h"
#include "Utf16.h"
#include "WindowContents.h"
#include "WindowControls.h"
#include "WindowLayout.h"

namespace tornela {
namespace {

// Boxes are compared as text such as "416,40 136x275", so a failed expectation prints both places
// and sizes in a readable form.
std::string Describe(int left, int top, int width, int height) {
    return std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" +
           std::to_string(height);
}

std::string Describe(PixelBox box) { return Describe(box.left, box.top, box.width, box.height); }

// Where `control` lies in its parent's client area.
std::string PlacedBox(HWND control) {
    // GetWindowRect gives screen coordinates.
    RECT place{};
    GetWindowRect(control, &place);
    // Passing nullptr as the source maps from the screen. The count of 2 treats the RECT as its
    // two corner POINTs, so both corners land in the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return Describe(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

std::wstring TextOf(HWND control) {
    // The extra character leaves room for the terminating null that GetWindowTextW writes. The
    // resize then cuts the string to the count actually copied, which drops that null.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::vector<std::wstring> LogRows(HWND list) {
    std::vector<std::wstring> rows;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        // LB_GETTEXTLEN does not count the terminating null, so one more character is allowed.
        // LB_GETTEXT returns the length copied, which the resize keeps.
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
        rows.push_back(text);
    }
    return rows;
}

// The colour in the middle of `control` once the window is painted.
COLORREF ColourInTheMiddle(HWND control) {
    // Painting that is due is done first; otherwise the pixel could be read before the background
    // has been drawn.
    UpdateWindow(GetParent(control));
    RECT area{};
    GetClientRect(control, &area);
    const HDC device = GetDC(control);
    const COLORREF colour = GetPixel(device, area.right / 2, area.bottom / 2);
    ReleaseDC(control, device);
    return colour;
}

// Only the control's own WS_VISIBLE bit is read, so the answer does not depend on whether the
// test's parent window is itself visible.
bool Shown(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

// A density the game is played at, with what it comes to there, worked out by hand.
struct Density {
    // The expected values at this density: the move list's box in pixels, the height of normal and
    // of small type, and the size of a peg's bitmap.
    int dpi;
    PixelBox moveList;
    int typeHeight;
    int smallTypeHeight;
    SIZE pegPicture;
};

// Google Test uses this to name the parameter in its failure messages.
void PrintTo(const Density& density, std::ostream* out) { *out << density.dpi << " dpi"; }

// The boxes scale with the density. The move list's 416,40 136x275 at 96 dpi becomes 520,50
// 170x344 at 120 dpi (×1.25, with 343.75 rounded to 344) and 624,60 204x413 at 144 dpi (×1.5, with
// 412.5 rounded to 413).
constexpr std::array<Density, 3> kDensities{{
    {96, {416, 40, 136, 275}, 13, 10, {17, 287}},
    {120, {520, 50, 170, 344}, 16, 13, {21, 359}},
    {144, {624, 60, 204, 413}, 19, 16, {26, 431}},
}};

void ExpectAtDensity(const WindowControls& controls, const WindowContents& contents, const Density& density) {
    EXPECT_EQ(controls.Dpi(), density.dpi);
    // The move list is also checked against the box worked out by hand, so a mistake in ToPixels
    // cannot pass unseen in the loop below.
    EXPECT_EQ(PlacedBox(controls.Control(element::kMoveList)), Describe(density.moveList));
    for (ElementId id = 0; id < element::kCount; ++id) {
        const Element& row = WindowElements().at(id);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PlacedBox(controls.Control(id)), Describe(ToPixels(contents.boxes.at(id), density.dpi)));
        // Pictures carry no type, so only the other kinds have their font checked.
        if (row.kind != ElementKind::Picture) {
            LOGFONTW type{};
            // The font handle comes from WM_GETFONT, and GetObjectW returns 0 when the handle is
            // not a font.
            ASSERT_NE(
                GetObjectW(reinterpret_cast<HFONT>(SendMessageW(controls.Control(id), WM_GETFONT, 0, 0)),
                           sizeof type, &type),
                0);
            // A negative lfHeight gives the character height, so it is negated. Elements at
            // font::kSmallPoints expect the smaller height, and all others the normal one.
            EXPECT_EQ(-type.lfHeight,
                      row.fontPoints == font::kSmallPoints ? density.smallTypeHeight : density.typeHeight);
            EXPECT_EQ(type.lfWeight, FW_BOLD);
        }
        const auto picture =
            reinterpret_cast<HBITMAP>(SendMessageW(controls.Control(id), STM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP size{};
        // Pegs must carry a bitmap of the density's size. Any other picture must carry none. For
        // elements that are not pictures, the image is not checked.
        if (row.pegPicture) {
            ASSERT_NE(GetObjectW(picture, sizeof size, &size), 0);
            EXPECT_EQ(Describe(0, 0, size.bmWidth, size.bmHeight),
                      Describe(0, 0, density.pegPicture.cx, density.pegPicture.cy));
        } else if (row.kind == ElementKind::Picture) {
            EXPECT_EQ(picture, nullptr);
        }
    }
}

/// The controls in a window of the tests' own, made from contents a test may change first.
class WindowControlsTest : public testing::Test {
protected:
    // The tests' own parent window; the controls become its children.
    ParentWindow parent_;
    // Tests may change these contents before building the controls, because the controls are made
    // from them.
    WindowContents contents_;
};

// Runs once for each entry of kDensities.
class WindowControlsAtDensity : public WindowControlsTest, public testing::WithParamInterface<Density> {};

TEST_P(WindowControlsAtDensity, EveryElementIsMadeAtItsBoxInTheTypeAndPictureOfTheDensity) {
    const WindowControls controls(parent_.Window(), GetParam().dpi, contents_, {}, {});
    ExpectAtDensity(controls, contents_, GetParam());
}

TEST_P(WindowControlsAtDensity, AChangeOfDensityRemakesTypePictureAndPlaces) {
    // Rings stand where a game moved them, not at their first boxes.
    contents_.boxes.at(element::BoardRing(1, 0)) = layout::RingBox(1, 2, 1, true);
    contents_.boxes.at(element::BoardRing(1, 2)) = layout::RingBox(1, 2, 0, false);
    // The controls start at a different density than the parameter: the layout's own, or 144 when
    // the parameter is the layout's own. This way ChangeDensity always has something to remake.
    const int other = GetParam().dpi == kLayoutDotsPerInch ? 144 : kLayoutDotsPerInch;
    WindowControls controls(parent_.Window(), other, contents_, {}, {});
    controls.ChangeDensity(GetParam().dpi);
    ExpectAtDensity(controls, contents_, GetParam());
}

// The lambda names each case after its density, for example "120dpi".
INSTANTIATE_TEST_SUITE_P(Densities, WindowControlsAtDensity, testing::ValuesIn(kDensities),
                         [](const testing::TestParamInfo<Density>& density) {
                             return std::to_string(density.param.dpi) + "dpi";
                         });

TEST_F(WindowControlsTest, MadeAsTheGameHasSetThemWithTheGamesLogInTheList) {
    const ElementId moved = element::BoardRing(2, 0);
    const ElementId hidden = element::Preview(7);
    contents_.boxes.at(moved) = layout::RingBox(2, 1, 1, true);
    contents_.shown.at(hidden) = false;
    const ElementId coloured = element::Preview(3);
    contents_.backgrounds.at(coloured) = RGB(200, 30, 40);
    contents_.clock = "0:00:07";
    const std::vector<std::string> log{"1. Площадка 1 → 3", "2. Площадка 1 → 2", "3. Площадка 3 → 2"};

    // The log is passed in at construction.
    const WindowControls controls(parent_.Window(), kLayoutDotsPerInch, contents_, log, {});

    EXPECT_EQ(PlacedBox(controls.Control(moved)), Describe(ToPixels(layout::RingBox(2, 1, 1, true))));
    for (ElementId id = 0; id < element::kCount; ++id) {
        // Every element is shown except the one the contents hid.
        EXPECT_EQ(Shown(controls.Control(id)), id != hidden) << WindowElements().at(id).name;
        // Each control's dialog identifier must be the one control::OfElement gives, so it can be
        // found by GetDlgItem.
        EXPECT_EQ(GetDlgCtrlID(controls.Control(id)), control::OfElement(id)) << WindowElements().at(id).name;
    }
    EXPECT_EQ(ColourInTheMiddle(controls.Control(coloured)), RGB(200, 30, 40));
    // A preview with no background set keeps the system button-face colour.
    EXPECT_EQ(ColourInTheMiddle(controls.Control(element::Preview(5))), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(TextOf(controls.Control(element::kTime)), L"0:00:07");
    EXPECT_EQ(TextOf(controls.Control(element::kAboutButton)),
              Utf16(WindowElements().at(element::kAboutButton).text));
    const HWND list = controls.Control(element::kMoveList);
    EXPECT_EQ(LogRows(list), (std::vector<std::wstring>{Utf16(log[0]), Utf16(log[1]), Utf16(log[2])}));
    // The selection follows the newest entry, which is row 2 of the three.
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2) << "the last entry is selected";
}

TEST_F(WindowControlsTest, LaterChangesReachOnlyTheElementsNamed) {
    WindowControls controls(parent_.Window(), 120, contents_, std::vector<std::string>{"1. Площадка 1 → 3"},
                            {});
    const ElementId moved = element::BoardRing(3, 0);
    const ElementId left = element::BoardRing(4, 0);
    // Both boxes are changed in the contents, but only one element is named to MoveToBoxes.
    contents_.boxes.at(moved) = layout::RingBox(3, 2, 1, true);
    contents_.boxes.at(left) = layout::RingBox(4, 2, 2, true);
    const std::array<ElementId, 1> movedOnly{moved};
    controls.MoveToBoxes(movedOnly);
    EXPECT_EQ(PlacedBox(controls.Control(moved)), Describe(ToPixels(contents_.boxes.at(moved), 120)));
    // The element that was not named stays at its box from the element table.
    EXPECT_EQ(PlacedBox(controls.Control(left)), Describe(ToPixels(WindowElements().at(left).box, 120)));

    controls.SetBackground(element::Preview(5), RGB(10, 120, 30));
    EXPECT_EQ(ColourInTheMiddle(controls.Control(element::Preview(5))), RGB(10, 120, 30));
    // Setting one preview's background leaves its neighbour unchanged.
    EXPECT_EQ(ColourInTheMiddle(controls.Control(element::Preview(6))), GetSysColor(COLOR_BTNFACE));

    controls.SetShown(element::kTime, false);
    EXPECT_FALSE(Shown(controls.Control(element::kTime)));
    controls.SetShown(element::kTime, true);
    EXPECT_TRUE(Shown(controls.Control(element::kTime)));

    controls.ShowClock("1:02:03");
    EXPECT_EQ(TextOf(controls.Control(element::kTime)), L"1:02:03");

    const HWND list = controls.Control(element::kMoveList);
    controls.AddLogEntry("2. Площадка 3 → 2");
    EXPECT_EQ(LogRows(list), (std::vector<std::wstring>{L"1. Площадка 1 → 3", L"2. Площадка 3 → 2"}));
    // Adding an entry appends it and moves the selection to it, row 1.
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
    controls.ClearLog();
    EXPECT_EQ(LogRows(list), std::vector<std::wstring>{});
}

TEST_F(WindowControlsTest, EachControlIsFoundAsItsElementAndNoOtherWindowIs) {
    const WindowControls controls(parent_.Window(), kLayoutDotsPerInch, contents_, {}, {});
    for (ElementId id = 0; id < element::kCount; ++id) {
        EXPECT_EQ(controls.ElementOf(controls.Control(id)), id) << WindowElements().at(id).name;
    }
    const ParentWindow other;
    // The parent itself, a window outside the controls, and nullptr all map to no element.
    EXPECT_EQ(controls.ElementOf(parent_.Window()), std::nullopt);
    EXPECT_EQ(controls.ElementOf(other.Window()), std::nullopt);
    EXPECT_EQ(controls.ElementOf(nullptr), std::nullopt);
}

// A drag's release, as the game's window finds it: the element under the point on the whole
// screen where the button came up.
struct Release {
    // The text shown in the trace when this case fails.
    const char* over;
    // The release point in the parent's client area, in twips.
    POINT twips;
    // The element expected under that point, or nullopt where none is expected.
    std::optional<ElementId> element;
};

// The twips are turned into pixels at 120 dpi. At 1440 twips to the inch, {300, 4200} comes to
// 25,350, which is over the ring the drag starts on.
const std::array<Release, 6> kReleases{{
    {"platform 3 above its stack", {4400, 300}, element::BaseArea(2)},
    {"the peg of platform 2 above its stack", {3075, 400}, element::Peg(1)},
    {"ring 5 on platform 2", {2500, 2700}, element::BoardRing(5, 1)},
    {"the ring it was pressed on", {300, 4200}, element::BoardRing(1, 0)},
    {"the preview column", {9000, 2850}, std::nullopt},
    {"the caption under platform 2", {3000, 4800}, std::nullopt},
}};

TEST_F(WindowControlsTest, ADragIsReleasedOverTheElementUnderThePointer) {
    std::vector<ElementId> pressed;
    std::vector<POINT> released;
    // The first callback records each press with its element. The second records each release with
    // its point.
    const WindowControls controls(parent_.Window(), 120, contents_, {},
                                  {[&pressed](ElementId id) { pressed.push_back(id); },
                                   [&released](POINT at) { released.push_back(at); }});
    const HWND start = controls.Control(element::BoardRing(1, 0));

    struct Buttons {
        UINT down;
        UINT up;
    };
    // Every case is run with each of the left, right and middle buttons.
    for (const Buttons buttons :
         {Buttons{WM_LBUTTONDOWN, WM_LBUTTONUP}, Buttons{WM_RBUTTONDOWN, WM_RBUTTONUP},
          Buttons{WM_MBUTTONDOWN, WM_MBUTTONUP}}) {
        for (const Release& release : kReleases) {
            SCOPED_TRACE(release.over);
            pressed.clear();
            released.clear();
            // The press lands at 4,4 in the start control's own client coordinates.
            SendMessageW(start, buttons.down, 0, MAKELPARAM(4, 4));
            EXPECT_EQ(pressed, std::vector<ElementId>{element::BoardRing(1, 0)});
            POINT at{TwipsToPixels(release.twips.x, 120), TwipsToPixels(release.twips.y, 120)};
            // Button messages carry coordinates in the client area of the window that receives
            // them. The point is therefore moved from the parent into the start control.
            MapWindowPoints(parent_.Window(), start, &at, 1);
            SendMessageW(start, buttons.up, 0, MAKELPARAM(at.x, at.y));
            // Each press followed by a release must report exactly one point. Otherwise the case
            // stops here.
            ASSERT_EQ(released.size(), 1U);
            // WindowFromPoint takes screen coordinates, so this check needs the reported point to
            // be on the screen.
            EXPECT_EQ(controls.ElementOf(WindowFromPoint(released.front())), release.element);
        }
    }
    // A release that follows no press on a platform reports nothing.
    released.clear();
    SendMessageW(start, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    EXPECT_TRUE(released.empty());
}

}  // namespace
}  // namespace tornela
