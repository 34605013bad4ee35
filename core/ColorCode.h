// SPDX-License-Identifier: MIT
#pragma once

// Colour codes: the two-letter Russian abbreviation of a ring's colour.

#include <cstdint>
#include <string_view>

namespace tornela {

/// A 24-bit colour with red in the low byte, green next and blue in the third (0x00BBGGRR).
using ColorValue = std::uint32_t;

/// The colour of a two-character code (UTF-8) as stored in a ring set; codes that are not in
/// the table, also ones that differ only by case or padding, are black (0).
[[nodiscard]] ColorValue ColorFromCode(std::string_view code);

}  // namespace tornela
