// SPDX-License-Identifier: MIT
#include "GamePresenter.h"

#include "Captions.h"
#include "ClockText.h"
#include "Messages.h"
#include "RingColours.h"
#include "RingPlaces.h"

namespace tornela {

GamePresenter::GamePresenter(GameView& view) : view_(view) {
    for (ElementId id = 0; id < element::kCount; ++id) {
        placed_.at(id) = WindowElements().at(id).box;
    }
}

void GamePresenter::Load(const std::filesystem::path& ringSetFile) { Start(LoadRingSet(ringSetFile)); }

void GamePresenter::Start(RingSet rings) {
    game_.SetRingSet(std::move(rings));
    NewGame();
}

void GamePresenter::Click(Command command) {
    switch (command) {
        case Command::NewGame:
            NewGame();
            break;
        case Command::Hint:
            ShowHint();
            break;
        case Command::About:
            ShowAbout();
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

void GamePresenter::ShowHint() {
    ShowMessage(caption::kHintBox, message::HintText(game_.Rings().RingCount), AfterClose::Nothing);
}

void GamePresenter::ShowAbout() {
    ShowMessage(caption::kAboutBox, message::AboutText(), AfterClose::Nothing);
}

void GamePresenter::ShowMessage(std::string_view caption, std::string_view text, AfterClose after) {
    // Noted before the box opens: a modal box is closed before ShowMessage returns.
    openBoxes_.push_back(after);
    view_.ShowMessage(caption, text);
}

void GamePresenter::MessageClosed() {
    if (openBoxes_.empty()) {
        return;
    }
    const AfterClose after = openBoxes_.back();
    openBoxes_.pop_back();
    if (after == AfterClose::StartClock) {
        game_.ResetClock();
    }
}

void GamePresenter::ColourRings() {
    const RingColours colours = tornela::ColourRings(game_.Rings());
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        view_.SetShown(element::Preview(ring), colours.at(ring).has_value());
        if (const auto colour = colours.at(ring)) {
            view_.SetBackground(element::Preview(ring), *colour);
            for (PlatformIndex j = 0; j < kPlatforms; ++j) {
                view_.SetBackground(element::BoardRing(ring, j), *colour);
            }
        }
    }
}

void GamePresenter::DrawRings() {
    const RingPlaces places = PlaceRings(game_.GameBoard());
    std::vector<Placement> moved;
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            const ElementId id = element::BoardRing(ring, j);
            const TwipBox& box = places.at(ring).at(j);
            TwipBox& placed = placed_.at(id);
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

void GamePresenter::Press(PlatformIndex platform) { game_.Press(platform); }

void GamePresenter::Release(PlatformIndex platform) {
    if (const auto row = game_.Release(platform)) {
        view_.LogEntryAdded(*row);
    }
    DrawRings();
}

void GamePresenter::Tick() { view_.ShowClock(ClockText(game_.Tick())); }

}  // namespace tornela
