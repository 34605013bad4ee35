// SPDX-License-Identifier: MIT
#pragma once

// The window from the keyboard alone: Tab and Shift+Tab go round the list and the buttons in the
// element table's order, Enter presses the focused button, and when the window becomes active
// again, after a message box too, the control that had the focus has it again.

#include <windows.h>

#include "WindowControls.h"

namespace tornela {

class KeyboardFocus {
public:
    /// `controls` are `window`'s and outlive this.
    KeyboardFocus(HWND window, const WindowControls& controls);

    /// Takes the keys that move between the window's controls and press its buttons; true when
    /// `message` was one of them and needs no dispatching.
    [[nodiscard]] bool TakeKey(MSG& message) const;
    /// Enter, which reaches the window as IDOK: presses the focused control if it is a button.
    void PressFocusedButton() const;
    /// The window became inactive: the focus it had is kept.
    void Deactivated();
    /// The window became active: the focus goes back where the player left it.
    void Activated() const;

private:
    /// Moves the focus to the next control Tab reaches, or with `backwards` the one before.
    void MoveFocus(bool backwards) const;

    HWND window_;
    const WindowControls* controls_;
    /// The control that had the focus when the window last became inactive.
    HWND focused_ = nullptr;
};

}  // namespace tornela
