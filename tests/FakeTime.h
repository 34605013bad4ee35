// SPDX-License-Identifier: MIT
#pragma once

// A clock that moves only when a test moves it, for the game's presenter to read.

#include <chrono>

#include "TickSchedule.h"

namespace tornela::test {

class FakeTime {
public:
    [[nodiscard]] TimeSource Source() {
        return [this] { return now_; };
    }
    void Advance(std::chrono::milliseconds by) { now_ += by; }

private:
    TimePoint now_{std::chrono::hours(24)};
};

}  // namespace tornela::test
