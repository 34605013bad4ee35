#pragma once

#include <QString>
#include <cstdint>

namespace tornela {

/// The elapsed-time text: hours without leading zeros, then two-digit minutes and seconds,
/// e.g. "0 ч. 01 мин. 15 с.". Hours go on past any 16-bit limit.
[[nodiscard]] QString ClockText(std::int64_t seconds);

}  // namespace tornela
