// SPDX-License-Identifier: MIT
#pragma once

// A shown top-level window at the screen's corner for the game's controls to be made in, whose
// client area starts where the window does; it notes the buttons that report a click and hands
// Enter, which reaches it as IDOK, to whoever listens.

#include <windows.h>

#include <functional>
#include <vector>

namespace tornela {

class ParentWindow {
public:
    ParentWindow();
    ParentWindow(const ParentWindow&) = delete;
    ParentWindow& operator=(const ParentWindow&) = delete;
    ParentWindow(ParentWindow&&) = delete;
    ParentWindow& operator=(ParentWindow&&) = delete;
    ~ParentWindow();

    [[nodiscard]] HWND Window() const noexcept { return window_; }
    /// The control identifiers of the buttons clicked so far, first to last.
    [[nodiscard]] const std::vector<int>& Clicks() const noexcept { return clicks_; }
    void ForgetClicks() { clicks_.clear(); }

    std::function<void()> enterPressed;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    std::vector<int> clicks_;
};

}  // namespace tornela
