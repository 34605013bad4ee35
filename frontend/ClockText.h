// SPDX-License-Identifier: MIT
#pragma once

// What the clock's label shows.

#include <cstdint>
#include <string>

namespace tornela {

/// The elapsed-time text in UTF-8: hours without leading zeros, then two-digit minutes and
/// seconds, e.g. "0 ч. 01 мин. 15 с.". Hours go on past any 16-bit limit.
[[nodiscard]] std::string ClockText(std::int64_t seconds);

}  // namespace tornela
