// SPDX-License-Identifier: MIT
#pragma once

// The game as a window plays it, the same for every front end: which commands and events change
// the game, and what the window is then asked to show, in what order. A front end forwards its
// events here and implements GameView.

#include <filesystem>

#include "Board.h"
#include "Game.h"
#include "GameView.h"

namespace tornela {

class GamePresenter {
public:
    /// `view` must outlive the presenter; nothing is shown before Load.
    explicit GamePresenter(GameView& view);

    /// Reads the ring set and starts the first game. Throws RingSetFileError.
    void Load(const std::filesystem::path& ringSetFile);

    /// The new game command: the board afresh, the task box, then the clock from zero.
    void NewGame();
    void ShowHint();
    void ShowAbout();

    /// A press on a platform's element and a release over one: a move when the rule allows it.
    void Press(PlatformIndex platform);
    void Release(PlatformIndex platform);

    /// One second of the clock.
    void Tick();

    [[nodiscard]] const Game& CurrentGame() const { return game_; }

private:
    GameView& view_;
    Game game_;
};

}  // namespace tornela
