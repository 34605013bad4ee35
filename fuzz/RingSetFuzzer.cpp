// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the ring set reader and checks what any file, however odd, must give: at
// most ten rings, each code exactly two well-formed UTF-8 characters with a colour, and no code
// beyond the last ring; and a well-formed UTF-8 file reads the same with a byte-order mark in front.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "ColorCode.h"
#include "RingSet.h"

namespace {

constexpr std::uint32_t kLargestColor = 0xFFFFFF;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The smallest code point that needs a sequence of each length; anything below it is overlong.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsUnicodeScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// The number of characters in well-formed UTF-8 text, or nothing when a sequence is broken,
// overlong, a surrogate or past U+10FFFF.
std::optional<std::size_t> Utf8Characters(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
        }
        if (length == 0 || text.size() - at < length) {
            return std::nullopt;
        }
        char32_t codePoint = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t next = at + 1; next < at + length; ++next) {
            const auto continuation = static_cast<unsigned char>(text[next]);
            if ((continuation & 0xC0U) != 0x80U) {
                return std::nullopt;
            }
            codePoint = (codePoint << 6U) | (continuation & 0x3FU);
        }
        if (codePoint < kSmallestOfLength[length] || !IsUnicodeScalar(codePoint)) {
            return std::nullopt;
        }
        at += length;
    }
    return characters;
}

// A broken promise is a crash, which libFuzzer reports with the input that caused it.
void Require(bool promiseKept) {
    if (!promiseKept) {
        std::abort();
    }
}

tornela::RingSet Read(const std::string& bytes) {
    std::istringstream file(bytes);
    return tornela::ReadRingSet(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    const tornela::RingSet rings = Read(bytes);

    Require(rings.RingCount >= 0 && rings.RingCount <= tornela::kMaxRings);
    for (std::size_t ring = 1; ring <= tornela::kMaxRings; ++ring) {
        const tornela::RingCode& code = rings.RingCodes[ring];
        if (ring <= static_cast<std::size_t>(rings.RingCount)) {
            Require(Utf8Characters(code) == tornela::kCodeCharacters);
            Require(tornela::ColorFromCode(code) <= kLargestColor);
        } else {
            Require(code.empty());
        }
    }

    // A file that is UTF-8 throughout is read as UTF-8 (or is plain ASCII, which reads the same
    // either way), so a mark put in front changes nothing; one already there would become the
    // character U+FEFF behind the new one.
    if (Utf8Characters(bytes) && !bytes.starts_with(kByteOrderMark)) {
        const tornela::RingSet marked = Read(std::string(kByteOrderMark) + bytes);
        Require(marked.RingCount == rings.RingCount && marked.RingCodes == rings.RingCodes);
    }
    return 0;
}
