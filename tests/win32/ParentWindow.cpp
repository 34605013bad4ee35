// SPDX-License-Identifier: MIT
#include "ParentWindow.h"

#include "WindowOwner.h"

namespace tornela {

namespace {

// The background is the system button-face brush, which needs no freeing.
ATOM RegisterParentClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"TornelaTestParent";
    return RegisterClassExW(&windowClass);
}

// Room for the window's client area at the densest screen the tests try.
constexpr int kWidth = 1100;
constexpr int kHeight = 600;

}  // namespace

ParentWindow::ParentWindow() {
    // Static, so the class is registered once, by the first ParentWindow, and every later one
    // reuses the atom.
    static const ATOM windowClass = RegisterParentClass(Procedure);
    // The returned handle is not kept. window_ is passed by member pointer, along with this, to
    // HandToOwner in Procedure, and ShowWindow below reads it.
    CreateWindowExW(0, MAKEINTATOM(windowClass), L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, kWidth, kHeight,
                    nullptr, nullptr, GetModuleHandleW(nullptr), this);
    ShowWindow(window_, SW_SHOW);
}

ParentWindow::~ParentWindow() { DestroyWindow(window_); }

LRESULT CALLBACK ParentWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandToOwner(window, message, wParam, lParam, &ParentWindow::window_, &ParentWindow::OnMessage);
}

LRESULT ParentWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        // A control's WM_COMMAND carries the control's handle in lParam, so lParam 0 separates
        // Enter's IDOK from a click on a button whose identifier is IDOK.
        if (LOWORD(wParam) == IDOK && lParam == 0) {
            if (enterPressed) {
                enterPressed();
            }
            return 0;
        }
        if (HIWORD(wParam) == BN_CLICKED) {
            clicks_.push_back(LOWORD(wParam));
            return 0;
        }
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace tornela
