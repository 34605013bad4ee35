// SPDX-License-Identifier: MIT
// The window from the keyboard alone, with the game's real controls and Windows' own messages: Tab
// and Shift+Tab go round the move log and the four buttons, Enter and Space press the focused
// button, and the focus comes back where it was when the window is active again.

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstddef>
#include <string>

#include "ControlIds.h"
#include "ElementTable.h"
#include "KeyboardFocus.h"
#include "ParentWindow.h"
#include "WindowContents.h"
#include "WindowControls.h"

namespace tornela {
namespace {

constexpr std::array<ElementId, 5> kTabOrder{element::kMoveList, element::kNewButton, element::kReferButton,
                                             element::kAboutButton, element::kEndButton};

std::string NameOf(HWND control, const WindowControls& controls) {
    const auto element = controls.ElementOf(control);
    return element ? WindowElements().at(*element).name : "no element";
}

// Holds Shift down, as far as the thread's keyboard state tells, for as long as it lives.
class ShiftHeld {
public:
    ShiftHeld() {
        GetKeyboardState(keys_.data());
        std::array<BYTE, 256> held = keys_;
        held[VK_SHIFT] = 0x80;
        SetKeyboardState(held.data());
    }
    ShiftHeld(const ShiftHeld&) = delete;
    ShiftHeld& operator=(const ShiftHeld&) = delete;
    ShiftHeld(ShiftHeld&&) = delete;
    ShiftHeld& operator=(ShiftHeld&&) = delete;
    ~ShiftHeld() { SetKeyboardState(keys_.data()); }

private:
    std::array<BYTE, 256> keys_{};
};

class KeyboardFocusTest : public testing::Test {
protected:
    KeyboardFocusTest() {
        parent_.enterPressed = [this] { keyboard_.PressFocusedButton(); };
    }

    [[nodiscard]] HWND Control(ElementId id) const { return controls_.Control(id); }
    [[nodiscard]] std::string Focused() const { return NameOf(GetFocus(), controls_); }

    // A key as the message loop hands it to the window: TakeKey first, dispatched if not taken.
    bool Key(UINT message, WPARAM key) {
        MSG sent{GetFocus(), message, key, 0, 0, {}};
        if (keyboard_.TakeKey(sent)) {
            return true;
        }
        DispatchMessageW(&sent);
        return false;
    }
    void Press(WPARAM key) {
        Key(WM_KEYDOWN, key);
        Key(WM_KEYUP, key);
    }

    ParentWindow parent_;
    WindowContents contents_;
    WindowControls controls_{parent_.Window(), kLayoutDotsPerInch, contents_, {}, {}};
    KeyboardFocus keyboard_{parent_.Window(), controls_};
};

TEST_F(KeyboardFocusTest, TabAndShiftTabGoRoundTheLogAndTheButtonsFromEachOfThem) {
    for (std::size_t at = 0; at < kTabOrder.size(); ++at) {
        const std::string from = WindowElements().at(kTabOrder.at(at)).name;
        const std::string next = WindowElements().at(kTabOrder.at((at + 1) % kTabOrder.size())).name;
        const std::string previous =
            WindowElements().at(kTabOrder.at((at + kTabOrder.size() - 1) % kTabOrder.size())).name;

        SetFocus(Control(kTabOrder.at(at)));
        ASSERT_EQ(Focused(), from);
        EXPECT_TRUE(Key(WM_KEYDOWN, VK_TAB));
        EXPECT_EQ(Focused(), next) << "Tab from " << from;

        SetFocus(Control(kTabOrder.at(at)));
        const ShiftHeld shift;
        EXPECT_TRUE(Key(WM_KEYDOWN, VK_TAB));
        EXPECT_EQ(Focused(), previous) << "Shift+Tab from " << from;
    }
}

TEST_F(KeyboardFocusTest, FromTheWindowItselfTabGoesToTheLogAndShiftTabToTheLastButton) {
    SetFocus(parent_.Window());
    Key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(Focused(), "List1");

    SetFocus(parent_.Window());
    const ShiftHeld shift;
    Key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(Focused(), "CmdEnd");
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedButtonAndNothingElse) {
    for (const ElementId button :
         {element::kNewButton, element::kReferButton, element::kAboutButton, element::kEndButton}) {
        SCOPED_TRACE(WindowElements().at(button).name);
        SetFocus(Control(button));
        Press(VK_RETURN);
        EXPECT_EQ(parent_.Clicks(), std::vector<int>{control::OfElement(button)}) << "Enter";
        parent_.ForgetClicks();
        Press(VK_SPACE);
        EXPECT_EQ(parent_.Clicks(), std::vector<int>{control::OfElement(button)}) << "Space";
        parent_.ForgetClicks();
    }
    SetFocus(Control(element::kMoveList));
    Press(VK_RETURN);
    Press(VK_SPACE);
    EXPECT_EQ(parent_.Clicks(), std::vector<int>{});
}

TEST_F(KeyboardFocusTest, KeysOfAnotherWindowAreLeftToIt) {
    const ParentWindow other;
    SetFocus(Control(element::kReferButton));
    MSG tab{other.Window(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(keyboard_.TakeKey(tab));
    EXPECT_EQ(Focused(), "CmdRefer");
}

TEST_F(KeyboardFocusTest, ActivatedAgainTheFocusIsWhereThePlayerLeftIt) {
    SetFocus(parent_.Window());
    keyboard_.Activated();
    EXPECT_EQ(Focused(), "List1") << "at the start";

    SetFocus(Control(element::kAboutButton));
    keyboard_.Deactivated();
    // Windows gives the focus to the window itself when it becomes active again.
    SetFocus(parent_.Window());
    keyboard_.Activated();
    EXPECT_EQ(Focused(), "CmdAbout");
}

}  // namespace
}  // namespace tornela
