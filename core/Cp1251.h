// SPDX-License-Identifier: MIT
#pragma once

// Windows-1251 decoding by our own table, so the core needs neither iconv nor a toolkit.

#include <string>

namespace tornela {

/// Stands for a byte or character that has no place in the text it was found in.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The Unicode code point of a Windows-1251 byte; the one undefined byte (0x98) gives U+FFFD.
[[nodiscard]] char32_t DecodeCp1251(unsigned char byte) noexcept;

/// Appends a code point to a UTF-8 string; one that Unicode cannot hold (a surrogate or a value
/// above U+10FFFF) is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace tornela
