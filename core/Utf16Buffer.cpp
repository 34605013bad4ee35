// SPDX-License-Identifier: MIT
#include "Utf16Buffer.h"

#include <string>
#include <utility>

#include "Cp1251.h"

namespace tornela {

namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kPastLowSurrogates = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr unsigned kSurrogateBits = 10;
constexpr unsigned kBitsPerByte = 8;

bool IsHighSurrogate(char32_t unit) { return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate; }
bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit < kPastLowSurrogates; }

}  // namespace

std::optional<char32_t> Utf16Buffer::NextUnit() {
    if (pending_) {
        return std::exchange(pending_, std::nullopt);
    }
    const int_type first = bytes_.sbumpc();
    if (first == traits_type::eof()) {
        return std::nullopt;
    }
    const int_type second = bytes_.sbumpc();
    // An odd byte count leaves a lone last byte, which gives U+FFFD; the next call then meets the
    // end.
    if (second == traits_type::eof()) {
        return kReplacementCharacter;
    }
    // In little-endian order the bytes 0x3D 0xD8 give the unit 0xD83D; in big-endian order 0xD8
    // 0x3D do.
    const auto low = static_cast<char32_t>(order_ == ByteOrder::LittleEndian ? first : second);
    const auto high = static_cast<char32_t>(order_ == ByteOrder::LittleEndian ? second : first);
    return (high << kBitsPerByte) | low;
}

char32_t Utf16Buffer::NextCharacter(char32_t unit) {
    if (IsLowSurrogate(unit)) {
        return kReplacementCharacter;
    }
    if (!IsHighSurrogate(unit)) {
        return unit;
    }
    const std::optional<char32_t> partner = NextUnit();
    // A unit that is not the partner is kept in pending_ and decoded on the next call rather than
    // lost; at the end nothing is kept.
    if (!partner || !IsLowSurrogate(*partner)) {
        pending_ = partner;
        return kReplacementCharacter;
    }
    // 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return kFirstSupplementary + ((unit - kFirstHighSurrogate) << kSurrogateBits) +
           (*partner - kFirstLowSurrogate);
}

Utf16Buffer::int_type Utf16Buffer::underflow() {
    const std::optional<char32_t> unit = NextUnit();
    if (!unit) {
        return traits_type::eof();
    }
    std::string encoded;
    AppendUtf8(encoded, NextCharacter(*unit));
    // Four bytes hold the longest UTF-8 form, so the whole character fits; the get area then hands
    // out its bytes before the next underflow.
    const std::size_t length = encoded.copy(utf8_.data(), utf8_.size());
    setg(utf8_.data(), utf8_.data(), utf8_.data() + length);
    return traits_type::to_int_type(utf8_.front());
}

}  // namespace tornela
