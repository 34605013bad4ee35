// SPDX-License-Identifier: MIT
#include "ClockText.h"

namespace tornela {

// Hours are the whole quotient and are never padded; for 3675 seconds, 3675 / 3600 = 1, then 3675
// % 3600 / 60 = 1 is padded to "01", and 3675 % 60 = 15, giving "1 ч. 01 мин. 15 с.".
std::string ClockText(std::int64_t seconds) {
    constexpr std::int64_t kSecondsPerHour = 3600;
    constexpr std::int64_t kSecondsPerMinute = 60;
    constexpr std::int64_t kTwoDigits = 10;
    const auto twoDigits = [](std::int64_t value) {
        return (value < kTwoDigits ? "0" : "") + std::to_string(value);
    };
    return std::to_string(seconds / kSecondsPerHour) + " ч. " +
           twoDigits(seconds % kSecondsPerHour / kSecondsPerMinute) + " мин. " +
           twoDigits(seconds % kSecondsPerMinute) + " с.";
}

}  // namespace tornela
