// SPDX-License-Identifier: MIT
#include "TickSchedule.h"

namespace tornela {

TimeSource SteadyTime() {
    return [] { return std::chrono::steady_clock::now(); };
}

std::int64_t TickSchedule::TakeDue(TimePoint now) {
    const TimePoint reached = now + kEarliness;
    if (reached < next_) {
        return 0;
    }
    // Counts next_ itself plus every whole interval past it: reached 2.5 s after next_ gives 3,
    // and next_ moves 3 s on, keeping its phase.
    const std::int64_t due = (reached - next_) / kInterval + 1;
    next_ += due * kInterval;
    return due;
}

}  // namespace tornela
