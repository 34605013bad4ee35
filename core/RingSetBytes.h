// SPDX-License-Identifier: MIT
#pragma once

// A ring set from bytes a front end got without opening a file, as a page gets what it fetched or
// the player picked: the same reader, the same encodings, the same byte limit as pr.ini's.

#include <cstddef>
#include <span>
#include <system_error>
#include <variant>

#include "RingSet.h"

namespace tornela {

/// The ring set, or why the bytes make none: more of them than kRingSetByteLimit. A caller need
/// read no more than one byte past the limit, which is enough to tell.
[[nodiscard]] std::variant<RingSet, std::error_code> ReadRingSetBytes(std::span<const std::byte> bytes);

}  // namespace tornela
