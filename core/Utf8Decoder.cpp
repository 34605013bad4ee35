// SPDX-License-Identifier: MIT
#include "Utf8Decoder.h"

#include "Cp1251.h"

namespace tornela {

namespace {
constexpr unsigned char kFirstContinuation = 0x80;
constexpr unsigned char kLastContinuation = 0xBF;
constexpr unsigned kContinuationBits = 6;
constexpr unsigned char kContinuationPayload = 0x3F;
}  // namespace

Utf8Step Utf8Decoder::PushMultiByte(unsigned char byte) noexcept {
    Utf8Step step;
    if (continuationsDue_ > 0) {
        if (byte >= lowest_ && byte <= highest_) {
            codePoint_ = (codePoint_ << kContinuationBits) | (byte & kContinuationPayload);
            // Only the first continuation is narrowed, so from the second on any of 0x80-0xBF will
            // do.
            lowest_ = kFirstContinuation;
            highest_ = kLastContinuation;
            if (--continuationsDue_ == 0) {
                sawMultiByte_ = true;
                step.character = codePoint_;
            }
            return step;
        }
        // A byte outside the range ends the sequence with one U+FFFD and is then tried as a start,
        // so E2 41 gives U+FFFD then 'A'.
        step.cutShort = Reject();
    }
    step.character = Start(byte);
    return step;
}

std::optional<char32_t> Utf8Decoder::Finish() noexcept {
    if (continuationsDue_ == 0) {
        return std::nullopt;
    }
    return Reject();
}

std::optional<char32_t> Utf8Decoder::Start(unsigned char byte) noexcept {
    if (byte < kFirstMultiByte) {
        return byte;
    }
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, 0xF5 and above values past U+10FFFF.
    if (byte >= 0xC2 && byte <= 0xDF) {
        // For C3 A9 the lead keeps 0x03, and (0x03 << 6) | 0x29 gives U+00E9.
        Begin(byte & 0x1FU, 1, kFirstContinuation, kLastContinuation);
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        // After E0 a continuation below 0xA0 would be overlong; after ED one above 0x9F would give
        // a surrogate.
        Begin(byte & 0x0FU, 2, byte == 0xE0 ? 0xA0 : kFirstContinuation,
              byte == 0xED ? 0x9F : kLastContinuation);
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        // After F0 a continuation below 0x90 would be overlong; after F4 one above 0x8F would pass
        // U+10FFFF.
        Begin(byte & 0x07U, 3, byte == 0xF0 ? 0x90 : kFirstContinuation,
              byte == 0xF4 ? 0x8F : kLastContinuation);
    } else {
        // A continuation byte with no lead before it lands here as one U+FFFD.
        return Reject();
    }
    return std::nullopt;
}

void Utf8Decoder::Begin(char32_t leadBits, int continuations, unsigned char lowest,
                        unsigned char highest) noexcept {
    codePoint_ = leadBits;
    continuationsDue_ = continuations;
    lowest_ = lowest;
    highest_ = highest;
}

char32_t Utf8Decoder::Reject() noexcept {
    // Clearing the count lets the next byte start afresh; wellFormed_ is never set true again.
    wellFormed_ = false;
    continuationsDue_ = 0;
    return kReplacementCharacter;
}

}  // namespace tornela
