// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Cp1251.h"

namespace tornela {
namespace {

// One byte and the code point it must decode to.
struct DecodedByte {
    unsigned char byte;
    char32_t codePoint;
};

// One case from each region: an ASCII byte, bytes from 0x80 to 0xBF, and the letters. 0x98 is
// expected to decode to U+FFFD.
TEST(Cp1251, DecodesTheBytesThatDifferFromOtherCyrillicCodePages) {
    for (const auto [byte, codePoint] : {
             DecodedByte{0x41, U'A'},
             DecodedByte{0x80, U'Ђ'},
             DecodedByte{0x88, U'€'},
             DecodedByte{0x98, U'\uFFFD'},
             DecodedByte{0xA8, U'Ё'},
             DecodedByte{0xB8, U'ё'},
             DecodedByte{0xB9, U'№'},
             DecodedByte{0xC0, U'А'},
             DecodedByte{0xFF, U'я'},
         }) {
        EXPECT_EQ(DecodeCp1251(byte), codePoint) << "byte " << static_cast<int>(byte);
    }
}

// The capitals start at 0xC0 and the small letters at 0xE0, 32 of each in order, so byte 0xC0 + k
// decodes to U'А' + k.
TEST(Cp1251, CapitalAndSmallLettersRunInAlphabeticalOrder) {
    for (int offset = 0; offset < 32; ++offset) {
        EXPECT_EQ(DecodeCp1251(static_cast<unsigned char>(0xC0 + offset)), U'А' + offset);
        EXPECT_EQ(DecodeCp1251(static_cast<unsigned char>(0xE0 + offset)), U'а' + offset);
    }
}

// A row slipped or copied twice in the table would give two bytes one character.
TEST(Cp1251, EveryDefinedByteHasACharacterOfItsOwn) {
    // 0x98 is skipped because it is the byte expected to decode to U+FFFD.
    std::set<char32_t> characters;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        if (byte != 0x98) {
            characters.insert(DecodeCp1251(static_cast<unsigned char>(byte)));
        }
    }
    // The 256 bytes less 0x98 leave 255; two bytes sharing a character would make the set smaller,
    // and any other byte giving U+FFFD is caught by the second check.
    EXPECT_EQ(characters.size(), 255U);
    EXPECT_EQ(characters.count(U'\uFFFD'), 0U);
}

struct EncodedCodePoint {
    char32_t codePoint;
    std::string utf8;
};

// Each case sits at an edge of the one-, two-, three- and four-byte forms; the surrogates D800 to
// DFFF and values past 10FFFF must come out as the three bytes of U+FFFD.
TEST(Utf8, EncodesEachLengthAndReplacesWhatUnicodeCannotHold) {
    for (const auto& [codePoint, utf8] : {
             // The literal "\0" would make an empty string; std::string(1, '\0') holds the single
             // zero byte.
             EncodedCodePoint{U'\0', std::string(1, '\0')},
             EncodedCodePoint{0x7F, "\x7F"},
             EncodedCodePoint{0x80, "\xC2\x80"},
             EncodedCodePoint{0x7FF, "\xDF\xBF"},
             EncodedCodePoint{0x800, "\xE0\xA0\x80"},
             EncodedCodePoint{0xFFFF, "\xEF\xBF\xBF"},
             EncodedCodePoint{0x10000, "\xF0\x90\x80\x80"},
             EncodedCodePoint{0x10FFFF, "\xF4\x8F\xBF\xBF"},
             EncodedCodePoint{0xD800, "\xEF\xBF\xBD"},
             EncodedCodePoint{0xDFFF, "\xEF\xBF\xBD"},
             EncodedCodePoint{0x110000, "\xEF\xBF\xBD"},
         }) {
        // Starting from "x" checks that AppendUtf8 appends and keeps what was there.
        std::string out = "x";
        AppendUtf8(out, codePoint);
        EXPECT_EQ(out, "x" + utf8) << "U+" << std::hex << static_cast<unsigned>(codePoint);
    }
}

}  // namespace
}  // namespace tornela
