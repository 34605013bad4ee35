// SPDX-License-Identifier: MIT
#pragma once

// The clock: how often it ticks and what its label shows.

#include <cstdint>
#include <string>

namespace tornela {

inline constexpr int kTickMilliseconds = 1000;

/// The elapsed-time text in UTF-8: hours without leading zeros, then two-digit minutes and
/// seconds, e.g. "0 ч. 01 мин. 15 с.". Hours go on past any 16-bit limit.
[[nodiscard]] std::string ClockText(std::int64_t seconds);

}  // namespace tornela
