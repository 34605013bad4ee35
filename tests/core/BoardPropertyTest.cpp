#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "Board.h"
#include "NumberedRings.h"

namespace tornela {
namespace {

using test::NumberedRings;

// What must hold between two events, checked from the flags up.
void ExpectConsistent(const Board& board, std::int16_t ringCount) {
    for (std::size_t ring = 1; ring <= kMaxRings; ++ring) {
        int platformsHolding = 0;
        for (std::size_t platform = 0; platform < kPlatforms; ++platform) {
            const std::int16_t flag = board.Occupied[platform][ring];
            ASSERT_TRUE(flag == kFlagSet || flag == kFlagClear) << "flag " << flag;
            platformsHolding += flag == kFlagSet ? 1 : 0;
        }
        EXPECT_EQ(platformsHolding, static_cast<int>(ring) <= ringCount ? 1 : 0) << "ring " << ring;
    }
    for (std::size_t platform = 0; platform < kPlatforms; ++platform) {
        int count = 0;
        int top = 0;
        for (std::size_t ring = 1; ring <= kMaxRings; ++ring) {
            if (board.Occupied[platform][ring] == kFlagSet) {
                ++count;
                top = static_cast<int>(ring);
            }
        }
        EXPECT_EQ(static_cast<int>(board.PlatformCount[platform]), count) << "platform " << platform;
        EXPECT_EQ(static_cast<int>(board.PlatformTop[platform]), top) << "platform " << platform;
    }
}

// The entry must be the move's own number; anything after it is checked elsewhere.
void ExpectNumbered(const std::optional<std::string>& entry, std::int64_t moveCount) {
    ASSERT_TRUE(entry);
    const std::string number = (moveCount < 10 ? "0" : "") + std::to_string(moveCount) + ". ";
    EXPECT_EQ(entry->substr(0, number.size()), number);
}

class BoardProperty : public ::testing::TestWithParam<std::int16_t> {
protected:
    void SetUp() override { ResetBoard(board, rings.RingCount); }

    void Solve(std::int16_t ringsToMove, PlatformIndex from, PlatformIndex to, PlatformIndex spare) {
        if (ringsToMove == 0) {
            return;
        }
        Solve(static_cast<std::int16_t>(ringsToMove - 1), from, spare, to);
        const std::optional<std::string> entry = TryMove(board, rings, from, to);
        ExpectNumbered(entry, ++acceptedMoves);
        Solve(static_cast<std::int16_t>(ringsToMove - 1), spare, to, from);
    }

    RingSet rings = NumberedRings(GetParam());
    Board board;
    std::int64_t acceptedMoves = 0;
};

TEST_P(BoardProperty, RandomPlayKeepsTheBoardConsistent) {
    std::mt19937 random(20240611U + static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<int> platform(0, kPlatforms - 1);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const Board before = board;
        const auto from = static_cast<PlatformIndex>(platform(random));
        const auto to = static_cast<PlatformIndex>(platform(random));
        const std::optional<std::string> entry = TryMove(board, rings, from, to);
        if (entry) {
            ExpectNumbered(entry, ++acceptedMoves);
        } else {
            EXPECT_EQ(board, before);
        }
        ExpectConsistent(board, rings.RingCount);
        if (HasFailure()) {
            FAIL() << "after attempt " << attempt << ", " << from << " to " << to;
        }
    }
    EXPECT_EQ(board.MoveCount, acceptedMoves);
}

TEST_P(BoardProperty, OptimalSolutionMovesTheStackToTheThirdPlatform) {
    const std::int16_t ringCount = rings.RingCount;
    Solve(ringCount, 0, 2, 1);

    const std::int64_t optimal = (std::int64_t{1} << ringCount) - 1;
    EXPECT_EQ(acceptedMoves, optimal);
    EXPECT_EQ(board.MoveCount, optimal);
    EXPECT_EQ(board.PlatformCount,
              (std::array<std::uint8_t, kPlatforms>{0, 0, static_cast<std::uint8_t>(ringCount)}));
    EXPECT_EQ(board.PlatformTop,
              (std::array<std::uint8_t, kPlatforms>{0, 0, static_cast<std::uint8_t>(ringCount)}));
    ExpectConsistent(board, ringCount);
}

INSTANTIATE_TEST_SUITE_P(EveryRingCount, BoardProperty, ::testing::Range<std::int16_t>(0, kMaxRings + 1),
                         [](const ::testing::TestParamInfo<std::int16_t>& instance) {
                             return std::to_string(instance.param) + "Rings";
                         });

}  // namespace
}  // namespace tornela
