// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "Board.h"
#include "BoardPrinter.h"
#include "NumberedRings.h"

namespace tornela {
namespace {

using test::NumberedRings;

// Three numbered rings, reset onto platform 0 before each test.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBoard(board, rings.RingCount); }

    RingSet rings = NumberedRings(3);
    Board board;
};

// The top is the highest-numbered ring whose flag is set, so three rings on platform 0 give count
// 3 and top 3.
TEST_F(BoardTest, ResetPutsEveryRingOnTheFirstPlatform) {
    Board expected;
    for (int ring = 1; ring <= 3; ++ring) {
        expected.Occupied[0][static_cast<std::size_t>(ring)] = kFlagSet;
    }
    expected.PlatformCount = {3, 0, 0};
    expected.PlatformTop = {3, 0, 0};
    EXPECT_EQ(board, expected);
}

// Two accepted moves followed by a reset must give back the very board a fresh reset makes.
TEST_F(BoardTest, ResetAfterAGameStartsAfresh) {
    const Board fresh = board;
    ASSERT_TRUE(TryMove(board, rings, 0, 2));
    ASSERT_TRUE(TryMove(board, rings, 0, 1));
    ResetBoard(board, rings.RingCount);
    EXPECT_EQ(board, fresh);
}

// Ring kMaxRings lies past the new count of 3, yet its flag on platform 2 must still be cleared by
// the reset.
TEST_F(BoardTest, ResetForFewerRingsLeavesNoneOfTheOthersBehind) {
    ResetBoard(board, kMaxRings);
    ASSERT_TRUE(TryMove(board, NumberedRings(kMaxRings), 0, 2));
    ResetBoard(board, 3);
    EXPECT_EQ(board.Occupied[2][kMaxRings], kFlagClear);
    EXPECT_EQ(board.PlatformTop, (std::array<std::uint8_t, kPlatforms>{3, 0, 0}));
}

// The entry gives the move number, the ring's code, the source platform in brackets and the
// destination, both counted from 1, so platform 0 to 2 shows as "[1] - 3".
TEST_F(BoardTest, FirstMoveLandsTheTopRingAndNamesIt) {
    EXPECT_EQ(TryMove(board, rings, 0, 2), "01. R3[1] - 3");
    EXPECT_EQ(board.Occupied[0][3], kFlagClear);
    EXPECT_EQ(board.Occupied[2][3], kFlagSet);
    EXPECT_EQ(board.PlatformCount, (std::array<std::uint8_t, kPlatforms>{2, 0, 1}));
    EXPECT_EQ(board.PlatformTop, (std::array<std::uint8_t, kPlatforms>{2, 0, 3}));
    EXPECT_EQ(board.MoveCount, 1);
}

// The code is shown as stored, trailing blank included.
TEST_F(BoardTest, EntryShowsTheCodeWithItsPadding) {
    rings.RingCodes[3] = "К ";
    EXPECT_EQ(TryMove(board, rings, 0, 1), "01. К [1] - 2");
}

// Windows' list would end the entry at a NUL, another list would show nothing there: every system
// shows it as a blank.
TEST_F(BoardTest, EntryShowsANulInTheCodeAsABlank) {
    using namespace std::string_literals;
    // The board is reset for each case so that ring 3 is back on top of platform 0.
    for (const auto& [code, entry] :
         {std::pair{"Ж\0"s, "01. Ж [1] - 2"s}, std::pair{"\0Ж"s, "01.  Ж[1] - 2"s},
          std::pair{"\0\0"s, "01.   [1] - 2"s}}) {
        ResetBoard(board, rings.RingCount);
        rings.RingCodes[3] = code;
        EXPECT_EQ(TryMove(board, rings, 0, 1), entry);
    }
}

struct MoveCase {
    PlatformIndex from;
    PlatformIndex to;
    bool legal;
};

// From rings 1 and 2 on platform 0 and ring 3, the smallest, on platform 2; platform 1 is empty.
TEST_F(BoardTest, OnlyASmallerRingMovesAndOnlyOntoALargerOneOrAnEmptyPlatform) {
    // After this move platform 0 holds rings 1 and 2 with top 2, and platform 2 holds ring 3.
    ASSERT_TRUE(TryMove(board, rings, 0, 2));
    const Board start = board;
    for (const auto [from, to, legal] : {
             MoveCase{0, 1, true},   // onto an empty platform
             MoveCase{2, 1, true},   // the smallest onto an empty platform
             MoveCase{2, 0, true},   // smaller onto larger
             MoveCase{0, 2, false},  // larger onto smaller
             MoveCase{1, 0, false},  // from an empty platform
             MoveCase{1, 2, false},  // from an empty platform onto a ring
             MoveCase{0, 0, false},  // released where it was pressed
             MoveCase{2, 2, false},
             MoveCase{1, 1, false},
         }) {
        // The board is restored before each case so that no case depends on the ones before it.
        board = start;
        const std::optional<std::string> entry = TryMove(board, rings, from, to);
        EXPECT_EQ(entry.has_value(), legal) << from << " to " << to;
        if (!legal) {
            EXPECT_EQ(board, start) << "a refused move changed the board: " << from << " to " << to;
        }
    }
}

// With no rings, every pair of platforms is refused, the same platform twice included, and the
// count stays at 0.
TEST(Board, WithoutRingsNoMoveIsAccepted) {
    Board board;
    ResetBoard(board, 0);
    for (PlatformIndex from = 0; from < kPlatforms; ++from) {
        for (PlatformIndex to = 0; to < kPlatforms; ++to) {
            EXPECT_FALSE(TryMove(board, RingSet{}, from, to));
        }
    }
    EXPECT_EQ(board.MoveCount, 0);
}

// Platform indexes 3 and −1 lie outside 0 to 2, and ring counts −1 and kMaxRings + 1 lie outside
// what ResetBoard accepts; each call must throw.
TEST_F(BoardTest, PlatformOrRingCountOutsideTheBoardIsRefused) {
    EXPECT_THROW(static_cast<void>(TryMove(board, rings, 0, 3)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(TryMove(board, rings, -1, 0)), std::out_of_range);
    EXPECT_THROW(ResetBoard(board, kMaxRings + 1), std::out_of_range);
    EXPECT_THROW(ResetBoard(board, -1), std::out_of_range);
}

struct NumberingCase {
    std::int64_t movesBefore;
    std::string entry;
};

// The count is wider than the 16 bits a game of old would have had, so long games never wrap.
TEST_F(BoardTest, EntryNumbersHaveAtLeastTwoDigitsAndGoOnPast32767) {
    // A board that had n moves numbers its next entry n + 1: 8 gives "09", 9 gives "10", 99 gives
    // "100", and 65535 gives "65536".
    for (const auto& [movesBefore, entry] : {
             NumberingCase{0, "01. R3[1] - 2"},
             NumberingCase{8, "09. R3[1] - 2"},
             NumberingCase{9, "10. R3[1] - 2"},
             NumberingCase{99, "100. R3[1] - 2"},
             NumberingCase{65535, "65536. R3[1] - 2"},
         }) {
        ResetBoard(board, rings.RingCount);
        // Setting the count directly starts numbering mid-game without playing the earlier moves.
        board.MoveCount = movesBefore;
        EXPECT_EQ(TryMove(board, rings, 0, 1), entry);
        EXPECT_EQ(board.MoveCount, movesBefore + 1);
    }
}

// Starting at 32766, the three numbers cross 32767. The third move takes ring 3 from platform 3
// onto ring 2 on platform 2.
TEST_F(BoardTest, CountingGoesOnMoveAfterMovePast32767) {
    board.MoveCount = 32766;
    EXPECT_EQ(TryMove(board, rings, 0, 2), "32767. R3[1] - 3");
    EXPECT_EQ(TryMove(board, rings, 0, 1), "32768. R2[1] - 2");
    EXPECT_EQ(TryMove(board, rings, 2, 1), "32769. R3[3] - 2");
    EXPECT_EQ(board.MoveCount, 32769);
}

}  // namespace
}  // namespace tornela
