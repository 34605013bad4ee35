// SPDX-License-Identifier: MIT
#pragma once

// What a front end's window does for the game: it has made one toolkit element for each row of
// the element table, shows what GamePresenter hands it in them, and tells the presenter when the
// player has closed a message box.

#include <cstddef>
#include <span>
#include <string_view>

#include "ColorCode.h"
#include "ElementTable.h"
#include "Twips.h"

namespace tornela {

/// An element's new box.
struct Placement {
    ElementId element;
    TwipBox box;

    bool operator==(const Placement&) const = default;
};

class GameView {
public:
    GameView() = default;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;
    GameView(GameView&&) = delete;
    GameView& operator=(GameView&&) = delete;

    virtual void SetBackground(ElementId element, ColorValue colour) = 0;
    virtual void SetShown(ElementId element, bool shown) = 0;
    /// Moves the elements that changed place, all at once where the toolkit can.
    virtual void Place(std::span<const Placement> moved) = 0;
    /// Empties the move log, before the game empties its own.
    virtual void ClearLog() = 0;
    /// Shows the entry the game has just added at `row`, the end of its log, selected and in view.
    virtual void LogEntryAdded(std::size_t row) = 0;
    virtual void ShowClock(std::string_view text) = 0;
    /// Opens a box with a caption, a text and one OK button over the window. When the player has
    /// closed it, the view calls GamePresenter::MessageClosed, before this returns (a toolkit's
    /// modal box) or later (a box that does not block); the clock ticks on meanwhile.
    virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;
    /// Ends the game, as closing the window does.
    virtual void Close() = 0;

protected:
    ~GameView() = default;
};

}  // namespace tornela
