// SPDX-License-Identifier: MIT
#pragma once

// The game as a window plays it, the same for every front end: which commands and events change
// the game, and what the window is then asked to show, in what order. A front end forwards its
// events here and implements GameView.

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Board.h"
#include "ElementTable.h"
#include "Game.h"
#include "GameView.h"
#include "RingSet.h"

namespace tornela {

class GamePresenter {
public:
    /// `view` must outlive the presenter; nothing is shown before Load or Start.
    explicit GamePresenter(GameView& view);

    /// Reads the ring set and starts the first game. Throws RingSetFileError.
    void Load(const std::filesystem::path& ringSetFile);
    /// Starts the first game with a ring set read elsewhere.
    void Start(RingSet rings);

    /// A click on a button.
    void Click(Command command);
    /// The new game command: the board afresh, the task box, then the clock from zero once the
    /// player has closed it.
    void NewGame();
    void ShowHint();
    void ShowAbout();
    /// The player closed the message box opened last.
    void MessageClosed();

    /// A press on a platform's element and a release over one: a move when the rule allows it.
    void Press(PlatformIndex platform);
    void Release(PlatformIndex platform);

    /// One second of the clock.
    void Tick();

    [[nodiscard]] const Game& CurrentGame() const { return game_; }

private:
    /// What the closing of a box sets off.
    enum class AfterClose { Nothing, StartClock };

    void ShowMessage(std::string_view caption, std::string_view text, AfterClose after);
    void ColourRings();
    /// Puts every ring element where the board says, moving only those whose place changed.
    void DrawRings();

    GameView& view_;
    Game game_;
    /// Where each board ring element was last placed, by element.
    std::array<TwipBox, element::kCount> placed_{};
    /// The boxes open now, the last opened last: a box opened over another closes first.
    std::vector<AfterClose> openBoxes_;
};

}  // namespace tornela
