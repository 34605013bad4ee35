// SPDX-License-Identifier: MIT
#pragma once

// The game without a window: the ring set of this run, the board, the move log, the press and
// release that make a move, and the clock's count. GamePresenter owns one for its window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Board.h"
#include "RingSet.h"

namespace tornela {

class Game {
public:
    /// The ring set every game of this run plays with; it is read once, at start.
    void SetRingSet(RingSet rings);

    /// All rings back on the first platform, the move count from 1 and the log empty. The clock
    /// runs on until ResetClock.
    void NewGame();

    /// Starts the clock's count afresh.
    void ResetClock();

    /// A press on a platform picks the source of the next move.
    void Press(PlatformIndex platform);

    /// A release over a platform tries the move from the last press's platform to this one. Returns
    /// the log row of the entry it added, or nothing when the rule refused the move.
    [[nodiscard]] std::optional<std::size_t> Release(PlatformIndex platform);

    /// `ticks` seconds of the clock; returns the seconds it now shows.
    std::int64_t Tick(std::int64_t ticks = 1);

    [[nodiscard]] const RingSet& Rings() const { return ringSet_; }
    [[nodiscard]] const Board& GameBoard() const { return board_; }
    /// The move log's entries, the first move's first.
    [[nodiscard]] const std::vector<std::string>& Log() const { return log_; }
    [[nodiscard]] std::int64_t Ticks() const { return TickCount; }

private:
    RingSet ringSet_;
    Board board_;
    std::vector<std::string> log_;
    PlatformIndex SourcePlatform = 0;
    /// The platform of the last release: the target of the move last tried.
    PlatformIndex TargetPlatform = 0;
    /// Ticks since the last reset. Wide enough that the clock runs on for longer than anyone plays.
    std::int64_t TickCount = 0;
    /// The seconds the clock shows: the ticks before the latest one. The reset falls anywhere
    /// between two ticks, so n ticks after it at least n - 1 whole seconds have passed, but not
    /// always n: the clock shows what is sure to have passed and never runs ahead.
    std::int64_t ShownSeconds = 0;
};

}  // namespace tornela
