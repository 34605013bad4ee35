// SPDX-License-Identifier: MIT
#include "GamePresenter.h"

#include "Captions.h"
#include "ClockText.h"
#include "Messages.h"
#include "RingColours.h"
#include "RingPlaces.h"

namespace tornela {

GamePresenter::GamePresenter(GameView& view) : view_(view) {}

void GamePresenter::Load(const std::filesystem::path& ringSetFile) {
    game_.SetRingSet(LoadRingSet(ringSetFile));
    NewGame();
}

void GamePresenter::NewGame() {
    view_.ColourRings(ColourRings(game_.Rings()));
    view_.ClearLog();
    game_.NewGame();
    view_.DrawRings(PlaceRings(game_.GameBoard()));
    view_.ShowMessage(caption::kTaskBox, message::TaskText(game_.Rings().RingCount));
    // The time the player spends reading the task is not part of the game: the clock starts when
    // the box is closed, however long it stood open while the timer ticked on.
    game_.ResetClock();
}

void GamePresenter::ShowHint() {
    view_.ShowMessage(caption::kHintBox, message::HintText(game_.Rings().RingCount));
}

void GamePresenter::ShowAbout() { view_.ShowMessage(caption::kAboutBox, message::AboutText()); }

void GamePresenter::Press(PlatformIndex platform) { game_.Press(platform); }

void GamePresenter::Release(PlatformIndex platform) {
    if (const auto row = game_.Release(platform)) {
        view_.LogEntryAdded(*row);
    }
    view_.DrawRings(PlaceRings(game_.GameBoard()));
}

void GamePresenter::Tick() { view_.ShowClock(ClockText(game_.Tick())); }

}  // namespace tornela
