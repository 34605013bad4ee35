// SPDX-License-Identifier: MIT
#pragma once

// UTF-8 decoding one byte at a time, so a file is decoded as it streams past and is known at its
// end to be well-formed UTF-8 or not.

#include <optional>

namespace tornela {

/// What one byte gives: a replacement character when the byte cuts short a sequence begun before
/// it, then the character the byte completes (an ASCII byte is one itself), if any.
struct Utf8Step {
    std::optional<char32_t> cutShort;
    std::optional<char32_t> character;
};

/// Each ill-formed part of the text (a byte that cannot start a sequence, or the start of a
/// sequence that does not go on as it must) decodes to one U+FFFD, as Unicode recommends.
class Utf8Decoder {
public:
    [[nodiscard]] Utf8Step Push(unsigned char byte) noexcept {
        // ASCII between characters, the bulk of a ring set file, is decoded here, inline.
        if (byte < kFirstMultiByte && continuationsDue_ == 0) {
            return {.cutShort = std::nullopt, .character = byte};
        }
        return PushMultiByte(byte);
    }

    /// The end of the text: a replacement character when a sequence is left unfinished.
    [[nodiscard]] std::optional<char32_t> Finish() noexcept;

    /// No sequence is begun and unfinished.
    [[nodiscard]] bool BetweenCharacters() const noexcept { return continuationsDue_ == 0; }

    /// Every byte so far (up to Finish, if the text has ended) was well-formed UTF-8.
    [[nodiscard]] bool WellFormed() const noexcept { return wellFormed_; }

    /// Some character took more than one byte, so the text is more than plain ASCII.
    [[nodiscard]] bool SawMultiByteCharacter() const noexcept { return sawMultiByte_; }

private:
    static constexpr unsigned char kFirstMultiByte = 0x80;

    Utf8Step PushMultiByte(unsigned char byte) noexcept;
    std::optional<char32_t> Start(unsigned char byte) noexcept;
    void Begin(char32_t leadBits, int continuations, unsigned char lowest, unsigned char highest) noexcept;
    char32_t Reject() noexcept;

    char32_t codePoint_ = 0;
    int continuationsDue_ = 0;
    // The range the next continuation byte must lie in; narrower than 0x80-0xBF after some leads,
    // which keeps out overlong forms, surrogates and values above U+10FFFF.
    unsigned char lowest_ = 0;
    unsigned char highest_ = 0;
    bool wellFormed_ = true;
    bool sawMultiByte_ = false;
};

}  // namespace tornela
