// SPDX-License-Identifier: MIT
#pragma once

// What a front end's window does for the game: it has made one toolkit element for each row of
// the element table and shows in them what GamePresenter hands it. It decides nothing itself.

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

/// Whether a message box is still open when GameView::ShowMessage returns.
enum class BoxState {
    /// A toolkit's modal box: the player has closed it already.
    Closed,
    /// A box that does not block: the view calls GamePresenter::MessageClosed when it closes.
    Open,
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
    /// Adds `entry` at the end of the move log, selected and in view.
    virtual void AddLogEntry(std::string_view entry) = 0;
    virtual void ShowClock(std::string_view text) = 0;
    /// Opens a box with a caption, a text and one OK button over the window; the clock ticks on
    /// meanwhile.
    [[nodiscard]] virtual BoxState ShowMessage(std::string_view caption, std::string_view text) = 0;
    /// Shows the window, once, when the first game's task box has been closed.
    virtual void ShowWindow() = 0;
    /// Ends the game, as closing the window does.
    virtual void Close() = 0;

protected:
    ~GameView() = default;
};

}  // namespace tornela
