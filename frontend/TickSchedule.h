// SPDX-License-Identifier: MIT
#pragma once

// When the clock's seconds fall due. Every front end's timer comes about once a second, but a
// browser slows the timers of a page in the background, and a busy machine or one that slept
// delays them: the clock counts the seconds that have passed on the system's steady clock, not the
// timer's calls, so it shows the same time wherever the game runs.

#include <chrono>
#include <cstdint>
#include <functional>

namespace tornela {

using TimePoint = std::chrono::steady_clock::time_point;
/// Where the game reads the time: the system's steady clock, or a test's.
using TimeSource = std::function<TimePoint()>;

[[nodiscard]] TimeSource SteadyTime();

class TickSchedule {
public:
    static constexpr std::chrono::milliseconds kInterval{1000};
    /// A timer may come a little before its second; it still ticks it, and the next second stays
    /// where it was due.
    static constexpr std::chrono::milliseconds kEarliness{100};

    /// The first second falls due one interval after `start`.
    explicit TickSchedule(TimePoint start) : next_(start + kInterval) {}

    /// How many seconds have fallen due up to `now` since the last call.
    [[nodiscard]] std::int64_t TakeDue(TimePoint now);

private:
    TimePoint next_;
};

}  // namespace tornela
