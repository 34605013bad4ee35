// SPDX-License-Identifier: MIT
#include "Board.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace tornela {

namespace {

std::size_t CheckedRingCount(std::int16_t ringCount) {
    if (ringCount < 0 || ringCount > kMaxRings) {
        throw std::out_of_range("a board holds 0 to " + std::to_string(kMaxRings) + " rings");
    }
    return static_cast<std::size_t>(ringCount);
}

std::size_t CheckedPlatform(PlatformIndex platform) {
    if (platform < 0 || platform >= kPlatforms) {
        throw std::out_of_range("platforms are numbered 0 to 2");
    }
    return static_cast<std::size_t>(platform);
}

// The stacks are not stored as such: each platform's count and top are found again from the flags
// after every move, the top being the highest ring number on the platform.
void Recount(Board& board, std::size_t ringCount) {
    for (std::size_t platform = 0; platform < board.Occupied.size(); ++platform) {
        board.PlatformCount[platform] = 0;
        board.PlatformTop[platform] = 0;
        for (std::size_t ring = 1; ring <= ringCount; ++ring) {
            if (board.Occupied[platform][ring] == kFlagSet) {
                ++board.PlatformCount[platform];
                board.PlatformTop[platform] = static_cast<std::uint8_t>(ring);
            }
        }
    }
}

// Numbers below 10 get a leading zero so that the first moves line up with the later ones.
std::string MoveNumber(std::int64_t moveCount) {
    std::string number = std::to_string(moveCount);
    if (number.size() < 2) {
        number.insert(0, 1, '0');
    }
    return number;
}

// A code may hold a NUL character: a 0 byte in the file, as a UTF-16 file saved without its mark
// has in every other byte. A list that takes its text up to the first NUL, as Windows' list box
// does, would end the entry there, and one that keeps it shows nothing in its place; every system
// shows it as the blank it looks like.
RingCode ShownCode(RingCode code) {
    std::replace(code.begin(), code.end(), '\0', ' ');
    return code;
}

// "01. Кр[1] - 3": move number, the moved ring's code with any padding, then the platforms as the
// player counts them.
std::string MoveLogEntry(std::int64_t moveCount, const RingCode& code, PlatformIndex from, PlatformIndex to) {
    return MoveNumber(moveCount) + ". " + ShownCode(code) + "[" + std::to_string(from + 1) + "] - " +
           std::to_string(to + 1);
}

}  // namespace

void ResetBoard(Board& board, std::int16_t ringCount) {
    const std::size_t rings = CheckedRingCount(ringCount);
    // Starting from a clear board also clears rings of a larger earlier set, should one ever have
    // been on it.
    board = Board{};
    for (std::size_t ring = 1; ring <= rings; ++ring) {
        board.Occupied[0][ring] = kFlagSet;
    }
    board.PlatformCount[0] = static_cast<std::uint8_t>(rings);
    board.PlatformTop[0] = static_cast<std::uint8_t>(rings);
}

std::optional<std::string> TryMove(Board& board, const RingSet& rings, PlatformIndex from, PlatformIndex to) {
    const std::size_t source = CheckedPlatform(from);
    const std::size_t target = CheckedPlatform(to);
    const std::size_t ringCount = CheckedRingCount(rings.RingCount);
    // An empty target's top is 0, so it takes any ring; a release on the source itself compares two
    // equal tops and never moves anything.
    if (board.PlatformCount[source] == 0 || board.PlatformTop[source] <= board.PlatformTop[target]) {
        return std::nullopt;
    }
    const std::size_t ring = board.PlatformTop[source];
    board.Occupied[target][ring] = kFlagSet;
    board.Occupied[source][ring] = kFlagClear;
    Recount(board, ringCount);
    ++board.MoveCount;
    return MoveLogEntry(board.MoveCount, rings.RingCodes[board.PlatformTop[target]], from, to);
}

}  // namespace tornela
