// SPDX-License-Identifier: MIT
#pragma once

// The window procedure's work for the game's own window classes, each window of which belongs to
// one object.

#include <windows.h>

namespace tornela {

/// Hands a message to the object `window` belongs to, to its `onMessage`: the object given to
/// CreateWindowExW as its last argument, which WM_NCCREATE keeps in the window's GWLP_USERDATA and
/// in the object's `ownWindow`. The messages that come before WM_NCCREATE go to DefWindowProcW.
template <typename Owner>
LRESULT HandToOwner(HWND window, UINT message, WPARAM wParam, LPARAM lParam, HWND Owner::*ownWindow,
                    LRESULT (Owner::*onMessage)(UINT, WPARAM, LPARAM)) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        owner->*ownWindow = window;
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return owner != nullptr ? (owner->*onMessage)(message, wParam, lParam)
                            : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tornela
