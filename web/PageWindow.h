// SPDX-License-Identifier: MIT
#pragma once

// The game's window as elements of the web page: one for each row of the element table, showing
// what the game's presenter hands it. The page's script tells the presenter what the player did.
// The elements are made when the game first shows the window, after the task box, from what the
// game has set in them by then: the task box need not wait for the window's making and layout.

#include <span>
#include <string_view>

#include "ElementTable.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "TickSchedule.h"
#include "WindowContents.h"

namespace tornela {

class PageWindow final : private GameView {
public:
    /// Starts the clock, read from `time`; the window is made when the game shows it.
    explicit PageWindow(TimeSource time = SteadyTime());
    /// Stops the clock and takes the window, if made, and its boxes out of the page.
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

    /// The game shows its window once, and the window is made then: before that, what the game
    /// sets is only in its contents.
    [[nodiscard]] bool Made() const { return presenter_.Contents().windowShown; }
    /// Makes every element, out of the page, as the game has set it so far.
    void MakeWindow() const;
    static void AddElement(ElementId id, const WindowContents& contents);

    GamePresenter presenter_;
};

}  // namespace tornela
