// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardPrinter.h"
#include "Game.h"
#include "NumberedRings.h"

namespace tornela {
namespace {

using test::NumberedRings;

// Three numbered rings and a new game before each test.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SetRingSet(NumberedRings(3));
        game.NewGame();
    }

    // Release gives the log row of the entry it added, or nothing when the move was refused.
    std::optional<std::size_t> Drag(PlatformIndex from, PlatformIndex to) {
        game.Press(from);
        return game.Release(to);
    }

    Game game;
};

// Rows count from 0 while entries count from 1, so row 0 holds "01.".
TEST_F(GameTest, MovesAreLoggedAtTheRowOfTheirNumber) {
    EXPECT_EQ(Drag(0, 2), 0U);
    EXPECT_EQ(Drag(0, 1), 1U);
    EXPECT_EQ(Drag(2, 1), 2U);
    EXPECT_EQ(game.Log(), (std::vector<std::string>{"01. R3[1] - 3", "02. R2[1] - 2", "03. R3[3] - 2"}));
    EXPECT_EQ(game.GameBoard().MoveCount, 3);
}

// A refused release adds no entry and leaves MoveCount unchanged.
TEST_F(GameTest, RefusedMoveAddsNoEntry) {
    ASSERT_TRUE(Drag(0, 1));
    EXPECT_FALSE(Drag(0, 1));  // larger onto smaller
    EXPECT_FALSE(Drag(2, 0));  // from an empty platform
    EXPECT_FALSE(Drag(1, 1));  // released where it was pressed
    EXPECT_EQ(game.Log(), std::vector<std::string>{"01. R3[1] - 2"});
    EXPECT_EQ(game.GameBoard().MoveCount, 1);
}

// A release goes from whichever platform was pressed last, also the one before a refused move.
TEST_F(GameTest, ReleaseStartsFromTheLastPress) {
    // The second press wins, so each release starts from platform 0. Ring 3 goes to platform 2,
    // ring 2 onto it is refused, and ring 2 then goes to platform 3 as move 02.
    game.Press(2);
    game.Press(0);
    EXPECT_TRUE(game.Release(1));
    EXPECT_FALSE(game.Release(1));
    EXPECT_TRUE(game.Release(2));
    EXPECT_EQ(game.Log().back(), "02. R2[1] - 3");
}

// NewGame resets the board and the log and keeps the two ticks; only ResetClock clears them.
TEST_F(GameTest, NewGameClearsTheLogAndTheBoardButNotTheClock) {
    const Board fresh = game.GameBoard();
    ASSERT_TRUE(Drag(0, 2));
    ASSERT_TRUE(Drag(0, 1));
    game.Tick();
    game.Tick();

    game.NewGame();
    EXPECT_TRUE(game.Log().empty());
    EXPECT_EQ(game.GameBoard(), fresh);
    EXPECT_EQ(game.Ticks(), 2);
    EXPECT_EQ(Drag(0, 1), 0U);
    EXPECT_EQ(game.Log(), std::vector<std::string>{"01. R3[1] - 2"});

    game.ResetClock();
    EXPECT_EQ(game.Ticks(), 0);
}

// Tick returns the count before it adds one. After the reset the first Tick returns 0; the loop
// adds 59 more, so the next Tick returns 60 and leaves 61.
TEST_F(GameTest, ClockShowsTheTicksBeforeTheLatest) {
    game.Tick();
    game.ResetClock();
    EXPECT_EQ(game.Tick(), 0);
    for (int tick = 2; tick < 61; ++tick) {
        game.Tick();
    }
    EXPECT_EQ(game.Tick(), 60);
    EXPECT_EQ(game.Ticks(), 61);
}

// A long game: every row a move reports is that of the entry it just added, and follows the count.
TEST(Game, EveryRowOfALongGameIsItsLastEntry) {
    Game game;
    game.SetRingSet(NumberedRings(kMaxRings));
    game.NewGame();
    // Attempts cycle through the three pairs, and odd attempts reverse the direction so rings
    // travel both ways. Many moves are refused, and only accepted ones are checked.
    const std::array<std::array<PlatformIndex, 2>, 3> shuttle{{{0, 1}, {0, 2}, {1, 2}}};
    for (int attempt = 0; attempt < 3000; ++attempt) {
        auto [from, to] = shuttle.at(static_cast<std::size_t>(attempt) % shuttle.size());
        if (attempt % 2 == 1) {
            std::swap(from, to);
        }
        game.Press(from);
        if (const auto row = game.Release(to)) {
            // The row must be the last entry of the log and match the board's move count.
            ASSERT_EQ(*row + 1, game.Log().size());
            ASSERT_EQ(*row + 1, static_cast<std::size_t>(game.GameBoard().MoveCount));
        }
    }
    // More than 1000 accepted moves show that the checks ran across a long game.
    EXPECT_GT(game.Log().size(), 1000U);
}

// A game given no ring set refuses the move and logs nothing.
TEST(Game, WithoutARingSetNothingMoves) {
    Game game;
    game.NewGame();
    game.Press(0);
    EXPECT_FALSE(game.Release(2));
    EXPECT_TRUE(game.Log().empty());
}

}  // namespace
}  // namespace tornela
