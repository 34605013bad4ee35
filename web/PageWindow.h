// SPDX-License-Identifier: MIT
#pragma once

// The game's window as elements of the web page: one for each row of the element table, showing
// what the game's presenter hands it. The page's script tells the presenter what the player did.

#include <span>
#include <string_view>

#include "ElementTable.h"
#include "GamePresenter.h"
#include "GameView.h"

namespace tornela {

class PageWindow final : private GameView {
public:
    /// Makes every element in a window that stays hidden until the game shows it, and starts the
    /// clock.
    PageWindow();
    /// Stops the clock and takes the window and its boxes out of the page.
    ~PageWindow();
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;
    PageWindow(PageWindow&&) = delete;
    PageWindow& operator=(PageWindow&&) = delete;

    /// Where the page's script forwards what the player did and when the clock's timer came.
    [[nodiscard]] GamePresenter& Presenter() { return presenter_; }

private:
    void SetBackground(ElementId element, ColorValue colour) override;
    void SetShown(ElementId element, bool shown) override;
    void Place(std::span<const Placement> moved) override;
    void ClearLog() override;
    void AddLogEntry(std::string_view entry) override;
    void ShowClock(std::string_view text) override;
    BoxState ShowMessage(std::string_view caption, std::string_view text) override;
    void ShowWindow() override;
    void Close() override;

    static void AddElement(ElementId id);

    GamePresenter presenter_{*this};
};

}  // namespace tornela
