// SPDX-License-Identifier: MIT
#pragma once

// A ring set from the bytes of a file that the page fetched or the player picked, read as pr.ini is
// read on the desktop: the same reader, the same encodings, the same byte limit.

#include <cstddef>
#include <span>
#include <system_error>
#include <variant>

#include "RingSet.h"

namespace tornela {

/// The ring set, or why the bytes make none: more of them than kRingSetByteLimit. The page reads
/// no more than one byte past the limit, which is enough to tell.
[[nodiscard]] std::variant<RingSet, std::error_code> ReadRingSetBytes(std::span<const std::byte> bytes);

}  // namespace tornela
