// SPDX-License-Identifier: MIT
// The move rule on its own: one move, and a whole optimal game of ten rings.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

#include "Board.h"
#include "RingSet.h"
#include "SampleRingSets.h"

namespace {

using tornela::Board;
using tornela::PlatformIndex;
using tornela::RingSet;

RingSet TenRings() {
    std::istringstream bytes(tornela::test::kTenRings);
    return tornela::ReadRingSet(bytes);
}

using Move = std::pair<PlatformIndex, PlatformIndex>;

/// The 2^n - 1 moves that carry n rings from one platform to another.
void AppendOptimalMoves(std::vector<Move>& moves, int rings, PlatformIndex from, PlatformIndex to) {
    if (rings == 0) {
        return;
    }
    const auto spare = static_cast<PlatformIndex>(3 - from - to);
    AppendOptimalMoves(moves, rings - 1, from, spare);
    moves.emplace_back(from, to);
    AppendOptimalMoves(moves, rings - 1, spare, to);
}

// The top ring of a five-ring stack goes round the three platforms, so every move is accepted and
// writes its log entry.
void BM_TryMoveAccepted(benchmark::State& state) {
    const RingSet rings = TenRings();
    Board board;
    tornela::ResetBoard(board, 5);
    PlatformIndex from = 0;
    for (auto _ : state) {
        const auto to = static_cast<PlatformIndex>((from + 1) % tornela::kPlatforms);
        auto entry = tornela::TryMove(board, rings, from, to);
        benchmark::DoNotOptimize(entry);
        from = to;
    }
    if (board.MoveCount != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a move was refused");
    }
}
BENCHMARK(BM_TryMoveAccepted);

// A larger ring onto a smaller one: looked at and refused.
void BM_TryMoveRefused(benchmark::State& state) {
    const RingSet rings = TenRings();
    Board board;
    tornela::ResetBoard(board, 5);
    if (!tornela::TryMove(board, rings, 0, 1)) {
        state.SkipWithError("the first move was refused");
    }
    for (auto _ : state) {
        auto entry = tornela::TryMove(board, rings, 0, 1);
        benchmark::DoNotOptimize(entry);
    }
    if (board.MoveCount != 1) {
        state.SkipWithError("a larger ring went onto a smaller one");
    }
}
BENCHMARK(BM_TryMoveRefused);

// All ten rings from platform 1 to platform 3 in the least number of moves, 1023.
void BM_OptimalTenRingGame(benchmark::State& state) {
    const RingSet rings = TenRings();
    std::vector<Move> moves;
    AppendOptimalMoves(moves, tornela::kMaxRings, 0, 2);
    Board board;
    for (auto _ : state) {
        tornela::ResetBoard(board, tornela::kMaxRings);
        for (const auto& [from, to] : moves) {
            auto entry = tornela::TryMove(board, rings, from, to);
            benchmark::DoNotOptimize(entry);
        }
    }
    if (board.MoveCount != 1023 || board.PlatformCount[2] != tornela::kMaxRings) {
        state.SkipWithError("the game did not end with the stack on platform 3");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(moves.size()));
}
BENCHMARK(BM_OptimalTenRingGame)->Unit(benchmark::kMicrosecond);

}  // namespace
