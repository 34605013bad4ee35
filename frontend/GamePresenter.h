// SPDX-License-Identifier: MIT
#pragma once

// The game as a window plays it, the same for every front end: what the player's presses,
// releases and clicks on the window's elements do, when the window first shows, what the clock
// shows, and what the window is asked to show, in what order. A front end finds the element under
// the pointer, forwards what the player did with it here, and implements GameView.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "ElementTable.h"
#include "Game.h"
#include "GameView.h"
#include "RingSet.h"
#include "TickSchedule.h"
#include "WindowContents.h"

namespace tornela {

class GamePresenter {
public:
    /// `view` must outlive the presenter; nothing is shown before Load or Start. The clock runs
    /// from now on, read from `time`.
    explicit GamePresenter(GameView& view, TimeSource time = SteadyTime());

    /// Reads the ring set and starts the first game. Throws RingSetFileError.
    void Load(const std::filesystem::path& ringSetFile);
    /// Starts the first game with a ring set read elsewhere.
    void Start(RingSet rings);

    /// A mouse button or a finger came down on `element`.
    void Press(ElementId element);
    /// The button or finger of the last press came up over `under`, the window's element there, or
    /// over nothing of the window's (another window lying over it, a message box, its bare surface).
    void Release(std::optional<ElementId> under);
    /// A button was clicked.
    void Click(ElementId button);
    /// The player closed the message box opened last.
    void MessageClosed();
    /// The window's timer came, about once a second: the clock catches up with the time.
    void TimerFired();

    [[nodiscard]] const Game& CurrentGame() const { return game_; }
    /// What the window shows now; its list shows CurrentGame().Log().
    [[nodiscard]] const WindowContents& Contents() const { return contents_; }

private:
    /// What the closing of a box sets off.
    enum class AfterClose { Nothing, StartClock };

    void NewGame();
    void ShowMessage(std::string_view caption, std::string_view text, AfterClose after);
    void ColourRings();
    void SetBackground(ElementId element, ColorValue colour);
    void SetShown(ElementId element, bool shown);
    /// Puts every ring element where the board says, moving only those whose place changed.
    void DrawRings();

    GameView& view_;
    TimeSource time_;
    TickSchedule clock_;
    Game game_;
    WindowContents contents_;
    /// Whether the button of the last press came down on a platform's element.
    bool dragging_ = false;
    /// The boxes open now, the last opened last: a box opened over another closes first.
    std::vector<AfterClose> openBoxes_;
};

}  // namespace tornela
