// SPDX-License-Identifier: MIT
#include "Game.h"

#include <utility>

namespace tornela {

void Game::SetRingSet(RingSet rings) { ringSet_ = std::move(rings); }

void Game::NewGame() {
    log_.clear();
    ResetBoard(board_, ringSet_.RingCount);
}

void Game::ResetClock() { TickCount = 0; }

void Game::Press(PlatformIndex platform) { SourcePlatform = platform; }

std::optional<std::size_t> Game::Release(PlatformIndex platform) {
    TargetPlatform = platform;
    // The source is whichever platform the last Press chose, or 0 if none came yet, so a release
    // without a press moves from platform 0.
    std::optional<std::string> entry = TryMove(board_, ringSet_, SourcePlatform, TargetPlatform);
    if (!entry) {
        return std::nullopt;
    }
    log_.push_back(std::move(*entry));
    return log_.size() - 1;
}

std::int64_t Game::Tick(std::int64_t ticks) {
    TickCount += ticks;
    // After ResetClock, one tick shows 0 seconds and three ticks show 2.
    ShownSeconds = TickCount - 1;
    return ShownSeconds;
}

}  // namespace tornela
