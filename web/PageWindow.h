// SPDX-License-Identifier: MIT
#pragma once

// The game's window as elements of the web page: one for each row of the element table, the
// player's presses, releases and clicks forwarded to the game's presenter, and what the presenter
// hands back shown in them.

#include <optional>
#include <span>
#include <string_view>

#include "ElementTable.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "RingSet.h"

namespace tornela {

class PageWindow final : private GameView {
public:
    /// Makes every element in a window that stays hidden until the first message box is closed,
    /// and starts the clock.
    PageWindow();
    /// Stops the clock and takes the window and its boxes out of the page.
    ~PageWindow();
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;
    PageWindow(PageWindow&&) = delete;
    PageWindow& operator=(PageWindow&&) = delete;

    /// Starts the first game with this ring set: the board, then the task box.
    void Start(RingSet rings);

    /// A press on `element`, which reports presses: it picks its platform as a move's source.
    void Press(ElementId element);
    /// The end of a drag over `under`, the window's element there, or nothing where the pointer is
    /// over anything else.
    void Release(std::optional<ElementId> under);
    void Click(ElementId button);
    /// The player closed the game's message box opened last.
    void MessageClosed();

private:
    void SetBackground(ElementId element, ColorValue colour) override;
    void SetShown(ElementId element, bool shown) override;
    void Place(std::span<const Placement> moved) override;
    void ClearLog() override;
    void LogEntryAdded(std::size_t row) override;
    void ShowClock(std::string_view text) override;
    void ShowMessage(std::string_view caption, std::string_view text) override;
    void Close() override;

    static void AddElement(ElementId id);
    /// Gives the clock every second that has come since its last tick.
    void CatchUpClock();
    void StopClock();

    GamePresenter presenter_{*this};
    /// The page's interval timer that ticks the clock, while it runs.
    std::optional<long> clock_;
    /// When the clock's next second is due, in the page's milliseconds.
    double nextTick_ = 0;
    bool shown_ = false;
};

}  // namespace tornela
