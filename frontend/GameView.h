// SPDX-License-Identifier: MIT
#pragma once

// What a front end's window does for the game: it shows what GamePresenter hands it, in its
// toolkit's elements, and asks nothing back.

#include <cstddef>
#include <string_view>

#include "RingColours.h"
#include "RingPlaces.h"

namespace tornela {

class GameView {
public:
    GameView() = default;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;
    GameView(GameView&&) = delete;
    GameView& operator=(GameView&&) = delete;

    /// Colours the preview column and the board's ring elements, and hides the preview element of
    /// each ring the set does not have.
    virtual void ColourRings(const RingColours& colours) = 0;
    /// Puts every board ring element at its place.
    virtual void DrawRings(const RingPlaces& places) = 0;
    /// Empties the move log, before the game empties its own.
    virtual void ClearLog() = 0;
    /// Shows the entry the game has just added at `row`, the end of its log, selected and in view.
    virtual void LogEntryAdded(std::size_t row) = 0;
    virtual void ShowClock(std::string_view text) = 0;
    /// A modal box with one OK button; returns when the player has closed it.
    virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;

protected:
    ~GameView() = default;
};

}  // namespace tornela
