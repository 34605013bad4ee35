// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "Board.h"
#include "BoardInvariants.h"
#include "BoardPrinter.h"
#include "NumberedRings.h"

namespace tornela {
namespace {

using test::BoardFault;
using test::NumberedRings;

// The entry must be the move's own number; anything after it is checked elsewhere.
void ExpectNumbered(const std::optional<std::string>& entry, std::int64_t moveCount) {
    // A fatal assertion here returns only from this helper, so the caller carries on and its later
    // checks still run.
    ASSERT_TRUE(entry);
    // Appended, not prepended to a temporary: see NumberedRings.h for GCC's -Wrestrict.
    std::string number = moveCount < 10 ? "0" : "";
    number += std::to_string(moveCount) + ". ";
    EXPECT_EQ(entry->substr(0, number.size()), number);
}

// Each ring count gets its own fixture, which starts with a fresh board holding that many numbered
// rings on platform 0.
class BoardProperty : public ::testing::TestWithParam<std::int16_t> {
protected:
    void SetUp() override { ResetBoard(board, rings.RingCount); }

    // Moves the top ringsToMove rings from `from` to `to`. It first moves all but the bottom one
    // to `spare`, then moves the bottom ring across, then stacks the rest back on top of it. For
    // two rings from 0 to 2 this gives 0→1, 0→2, 1→2, and every move must be accepted with the
    // next number.
    void Solve(std::int16_t ringsToMove, PlatformIndex from, PlatformIndex to, PlatformIndex spare) {
        if (ringsToMove == 0) {
            return;
        }
        Solve(static_cast<std::int16_t>(ringsToMove - 1), from, spare, to);
        const std::optional<std::string> entry = TryMove(board, rings, from, to);
        // The count is raised before the check, so the first accepted move is expected as "01.".
        ExpectNumbered(entry, ++acceptedMoves);
        Solve(static_cast<std::int16_t>(ringsToMove - 1), spare, to, from);
    }

    // Member initialisers run before SetUp, so `rings` already holds its RingCount when SetUp
    // resets the board.
    RingSet rings = NumberedRings(GetParam());
    Board board;
    std::int64_t acceptedMoves = 0;
};

TEST_P(BoardProperty, RandomPlayKeepsTheBoardConsistent) {
    // The seed is fixed for each ring count, so a failing run plays the same attempts again.
    std::mt19937 random(20240611U + static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<int> platform(0, kPlatforms - 1);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const Board before = board;
        // `from` and `to` can be equal; such a move must be refused and must leave the board as it
        // was.
        const auto from = static_cast<PlatformIndex>(platform(random));
        const auto to = static_cast<PlatformIndex>(platform(random));
        const std::optional<std::string> entry = TryMove(board, rings, from, to);
        if (entry) {
            ExpectNumbered(entry, ++acceptedMoves);
        } else {
            EXPECT_EQ(board, before);
        }
        EXPECT_EQ(BoardFault(board, rings.RingCount), std::nullopt);
        // Stops at the first attempt that broke something and names it, instead of repeating
        // failures for the attempts after it.
        if (HasFailure()) {
            FAIL() << "after attempt " << attempt << ", " << from << " to " << to;
        }
    }
    EXPECT_EQ(board.MoveCount, acceptedMoves);
}

TEST_P(BoardProperty, OptimalSolutionMovesTheStackToTheThirdPlatform) {
    const std::int16_t ringCount = rings.RingCount;
    Solve(ringCount, 0, 2, 1);

    // 2^n − 1 moves: 3 rings give 7, and 0 rings give 0, with nothing moved.
    const std::int64_t optimal = (std::int64_t{1} << ringCount) - 1;
    EXPECT_EQ(acceptedMoves, optimal);
    EXPECT_EQ(board.MoveCount, optimal);
    EXPECT_EQ(board.PlatformCount,
              (std::array<std::uint8_t, kPlatforms>{0, 0, static_cast<std::uint8_t>(ringCount)}));
    EXPECT_EQ(board.PlatformTop,
              (std::array<std::uint8_t, kPlatforms>{0, 0, static_cast<std::uint8_t>(ringCount)}));
    EXPECT_EQ(BoardFault(board, ringCount), std::nullopt);
}

// The range is half-open, so it covers 0 through kMaxRings; instances are named like "3Rings".
INSTANTIATE_TEST_SUITE_P(EveryRingCount, BoardProperty, ::testing::Range<std::int16_t>(0, kMaxRings + 1),
                         [](const ::testing::TestParamInfo<std::int16_t>& instance) {
                             return std::to_string(instance.param) + "Rings";
                         });

}  // namespace
}  // namespace tornela
