// SPDX-License-Identifier: MIT
#include "GamePresenter.h"

#include <utility>

#include "Captions.h"
#include "ClockText.h"
#include "Messages.h"
#include "RingColours.h"
#include "RingPlaces.h"

namespace tornela {

GamePresenter::GamePresenter(GameView& view, TimeSource time)
    : view_(view), time_(std::move(time)), clock_(time_()) {}

void GamePresenter::Load(const std::filesystem::path& ringSetFile) { Start(LoadRingSet(ringSetFile)); }

void GamePresenter::Start(RingSet rings) {
    game_.SetRingSet(std::move(rings));
    NewGame();
}

void GamePresenter::Press(ElementId element) {
    const std::optional<PlatformIndex> platform = PlatformOf(element);
    dragging_ = platform.has_value();
    if (platform) {
        game_.Press(*platform);
    }
}

void GamePresenter::Release(std::optional<ElementId> under) {
    // A release ends a move only when its press picked a platform, and only over a platform.
    if (!std::exchange(dragging_, false)) {
        return;
    }
    if (const auto target = PlatformOf(under)) {
        if (game_.Release(*target)) {
            view_.AddLogEntry(game_.Log().back());
        }
        DrawRings();
    }
}

void GamePresenter::Click(ElementId button) {
    if (button >= element::kCount) {
        return;
    }
    const std::optional<Command> command = WindowElements().at(button).command;
    if (!command) {
        return;
    }
    switch (*command) {
        case Command::NewGame:
            NewGame();
            break;
        case Command::Hint:
            ShowMessage(caption::kHintBox, message::HintText(game_.Rings().RingCount), AfterClose::Nothing);
            break;
        case Command::About:
            ShowMessage(caption::kAboutBox, message::AboutText(), AfterClose::Nothing);
            break;
        case Command::Exit:
            view_.Close();
            break;
    }
}

void GamePresenter::NewGame() {
    ColourRings();
    view_.ClearLog();
    game_.NewGame();
    DrawRings();
    // The time the player spends reading the task is not part of the game: the clock starts when
    // the box is closed, however long it stood open while the timer ticked on.
    ShowMessage(caption::kTaskBox, message::TaskText(game_.Rings().RingCount), AfterClose::StartClock);
}

void GamePresenter::ShowMessage(std::string_view caption, std::string_view text, AfterClose after) {
    // Noted before the box opens: a box opened over it closes first.
    openBoxes_.push_back(after);
    if (view_.ShowMessage(caption, text) == BoxState::Closed) {
        MessageClosed();
    }
}

void GamePresenter::MessageClosed() {
    if (openBoxes_.empty()) {
        return;
    }
    const AfterClose after = openBoxes_.back();
    openBoxes_.pop_back();
    if (after != AfterClose::StartClock) {
        return;
    }
    game_.ResetClock();
    // The first game's task box comes before the window.
    if (!contents_.windowShown) {
        contents_.windowShown = true;
        view_.ShowWindow();
    }
}

void GamePresenter::TimerFired() {
    const std::int64_t due = clock_.TakeDue(time_());
    if (due == 0) {
        return;
    }
    contents_.clock = ClockText(game_.Tick(due));
    view_.ShowClock(contents_.clock);
}

void GamePresenter::ColourRings() {
    const RingColours colours = tornela::ColourRings(game_.Rings());
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        SetShown(element::Preview(ring), colours.at(ring).has_value());
        if (const auto colour = colours.at(ring)) {
            SetBackground(element::Preview(ring), *colour);
            for (PlatformIndex j = 0; j < kPlatforms; ++j) {
                SetBackground(element::BoardRing(ring, j), *colour);
            }
        }
    }
}

void GamePresenter::SetBackground(ElementId element, ColorValue colour) {
    contents_.backgrounds.at(element) = colour;
    view_.SetBackground(element, colour);
}

void GamePresenter::SetShown(ElementId element, bool shown) {
    // A toolkit may move or repaint an element even when it is shown or hidden already.
    if (std::exchange(contents_.shown.at(element), shown) != shown) {
        view_.SetShown(element, shown);
    }
}

void GamePresenter::DrawRings() {
    const RingPlaces places = PlaceRings(game_.GameBoard());
    std::vector<Placement> moved;
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            const ElementId id = element::BoardRing(ring, j);
            const TwipBox& box = places.at(ring).at(j);
            TwipBox& placed = contents_.boxes.at(id);
            // An element of no height shows nothing wherever it stands: the rule moves those of
            // the rings a platform lacks up and down with its stack, which no player can see.
            const bool unseenBothTimes = box.height == 0 && placed.height == 0;
            if (box != placed && !unseenBothTimes) {
                placed = box;
                moved.push_back({id, box});
            }
        }
    }
    if (!moved.empty()) {
        view_.Place(moved);
    }
}

}  // namespace tornela
