// SPDX-License-Identifier: MIT
#pragma once

// UTF-16 text handed on as UTF-8, one character at a time, so a file saved as "Unicode" by a
// Windows editor is read by the same item reader, in the same constant memory.

#include <array>
#include <cstddef>
#include <optional>
#include <streambuf>

namespace tornela {

enum class ByteOrder { LittleEndian, BigEndian };

/// The UTF-8 bytes of the UTF-16 text in `bytes`, which is read as it is needed. A surrogate
/// without its partner, or a last byte without its pair, gives U+FFFD.
class Utf16Buffer : public std::streambuf {
public:
    Utf16Buffer(std::streambuf& bytes, ByteOrder order) noexcept : bytes_(bytes), order_(order) {}

protected:
    int_type underflow() override;

private:
    /// The next 16-bit unit, or nothing at the end; a lone last byte gives U+FFFD.
    std::optional<char32_t> NextUnit();
    char32_t NextCharacter(char32_t unit);

    std::streambuf& bytes_;
    ByteOrder order_;
    /// A unit read after a high surrogate that turned out not to be its partner.
    std::optional<char32_t> pending_;
    std::array<char, 4> utf8_{};
};

}  // namespace tornela
