// SPDX-License-Identifier: MIT
#include "KeyboardFocus.h"

#include <algorithm>
#include <vector>

namespace tornela {

namespace {

/// The controls a key reaches, in the order Tab goes through them: the table's.
std::vector<ElementId> TabOrder() {
    std::vector<ElementId> order;
    for (ElementId id = 0; id < element::kCount; ++id) {
        const ElementKind kind = WindowElements().at(id).kind;
        if (kind == ElementKind::List || kind == ElementKind::Button) {
            order.push_back(id);
        }
    }
    return order;
}

}  // namespace

KeyboardFocus::KeyboardFocus(HWND window, const WindowControls& controls)
    : window_(window), controls_(&controls) {}

bool KeyboardFocus::TakeKey(MSG& message) const {
    if (message.hwnd != window_ && GetParent(message.hwnd) != window_) {
        return false;
    }
    // Windows' own dialog navigation walks the stacking, in which later elements lie in front, so
    // it cannot follow the table's order.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        MoveFocus(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    return IsDialogMessageW(window_, &message) != 0;
}

void KeyboardFocus::MoveFocus(bool backwards) const {
    static const std::vector<ElementId> order = TabOrder();
    const auto current = controls_->ElementOf(GetFocus());
    const auto at = std::find(order.begin(), order.end(), current.value_or(element::kCount));
    std::size_t next = 0;
    if (at != order.end()) {
        const auto index = static_cast<std::size_t>(at - order.begin());
        // One back is a whole round less one forward: the index is unsigned.
        next = (index + (backwards ? order.size() - 1 : 1)) % order.size();
    } else if (backwards) {
        next = order.size() - 1;
    }
    SetFocus(controls_->Control(order.at(next)));
}

void KeyboardFocus::PressFocusedButton() const {
    const auto focused = controls_->ElementOf(GetFocus());
    if (focused && WindowElements().at(*focused).kind == ElementKind::Button) {
        SendMessageW(controls_->Control(*focused), BM_CLICK, 0, 0);
    }
}

void KeyboardFocus::Deactivated() {
    if (controls_->ElementOf(GetFocus())) {
        focused_ = GetFocus();
    }
}

// Windows gives the focus to the window itself when it becomes active again; the player finds the
// control they left instead, the first one at the start.
void KeyboardFocus::Activated() const {
    if (focused_ == nullptr) {
        MoveFocus(false);
    } else {
        SetFocus(focused_);
    }
}

}  // namespace tornela
