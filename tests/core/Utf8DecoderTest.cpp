// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "RingSetTestData.h"
#include "Utf8Decoder.h"

namespace tornela {
namespace {

struct Decoded {
    std::u32string characters;
    bool wellFormed = false;
    bool multiByte = false;
};

Decoded Decode(const std::string& bytes) {
    Utf8Decoder decoder;
    Decoded decoded;
    for (const char byte : bytes) {
        const Utf8Step step = decoder.Push(static_cast<unsigned char>(byte));
        for (const auto& character : {step.cutShort, step.character}) {
            if (character) {
                decoded.characters.push_back(*character);
            }
        }
    }
    if (const auto cutShort = decoder.Finish()) {
        decoded.characters.push_back(*cutShort);
    }
    decoded.wellFormed = decoder.WellFormed();
    decoded.multiByte = decoder.SawMultiByteCharacter();
    return decoded;
}

bool IsUtf8(const std::string& bytes) { return Decode(bytes).wellFormed; }

struct DecoderCase {
    std::string bytes;
    std::u32string characters;
    bool wellFormed;
};

TEST(Utf8Decoder, DecodesWellFormedTextAndReplacesEachIllFormedPart) {
    for (const auto& [bytes, characters, wellFormed] : {
             DecoderCase{"", U"", true},            // nothing at all
             DecoderCase{"Kr, 1", U"Kr, 1", true},  // ASCII
             DecoderCase{"\xD0\x9A\xD1\x80", U"Кр", true},
             DecoderCase{"\xC2\x80\xDF\xBF", U"\u0080\u07FF", true},  // the ends of each length
             DecoderCase{"\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF", U"\u0800\uD7FF\uFFFF", true},
             DecoderCase{"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF", true},
             DecoderCase{"\x80", U"\uFFFD", false},                      // a continuation with no lead
             DecoderCase{"\xC0\x80", U"\uFFFD\uFFFD", false},            // overlong NUL
             DecoderCase{"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD", false},  // overlong
             DecoderCase{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},  // a surrogate
             DecoderCase{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},  // past U+10FFFF
             DecoderCase{"\xF5", U"\uFFFD", false},
             DecoderCase{"\xE2\x82,", U"\uFFFD,", false},         // cut short by ASCII
             DecoderCase{"\xE2\x82\xD0\x9A", U"\uFFFDК", false},  // cut short by a new lead
             DecoderCase{"\xF0\x9F\x94", U"\uFFFD", false},       // cut short by the end
         }) {
        const Decoded decoded = Decode(bytes);
        EXPECT_EQ(decoded.characters, characters) << testing::PrintToString(bytes);
        EXPECT_EQ(decoded.wellFormed, wellFormed) << testing::PrintToString(bytes);
    }
}

TEST(Utf8Decoder, TellsPlainAsciiFromMultiByteText) {
    EXPECT_FALSE(Decode("Kr\r\nOr").multiByte);
    EXPECT_TRUE(Decode("Kr\r\n\xD0\x9E\xD1\x80").multiByte);
    EXPECT_FALSE(Decode("\xD0").multiByte);
}

// Why a Windows-1251 ring set is never taken for UTF-8: every code of the colour table in
// Windows-1251 is ill-formed UTF-8, and so is any file holding one.
TEST(Utf8Decoder, ColourCodesInWindows1251AreNotUtf8) {
    for (const std::string& code :
         {test::kRedBytes, test::kOrangeBytes, test::kYellowBytes, test::kGreenBytes, test::kLightBlueBytes,
          test::kBlueBytes, test::kVioletBytes, test::kWhiteBytes, test::kGreyBytes, test::kBlackBytes}) {
        EXPECT_FALSE(IsUtf8(code)) << testing::PrintToString(code);
        EXPECT_FALSE(IsUtf8("\xD0\x9A\xD1\x80\r\n" + code + "\r\n")) << testing::PrintToString(code);
    }
}

// Russian letters in Windows-1251 are bytes 0xC0 to 0xFF, which UTF-8 allows only as the first
// byte of a sequence, followed by a byte from 0x80 to 0xBF; of the letters only Ё (0xA8) and ё
// (0xB8) are such a byte. So of all two-letter lines exactly a capital from В to Я (0xC2 to 0xDF)
// followed by ё or Ё is well-formed, and a file of nothing but such codes is the only ring set
// that could be taken for UTF-8.
const std::string kRussianLetters =
    "\xA8\xB8"
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF";

TEST(Utf8Decoder, OnlyACapitalBeforeYoMakesATwoLetterLineUtf8) {
    std::set<std::string> wellFormed;
    std::set<std::string> expected;
    for (const char first : kRussianLetters) {
        for (const char second : kRussianLetters) {
            const std::string line{first, second};
            if (IsUtf8(line)) {
                wellFormed.insert(line);
            }
            const auto lead = static_cast<unsigned char>(first);
            if (lead >= 0xC2 && lead <= 0xDF && (second == '\xA8' || second == '\xB8')) {
                expected.insert(line);
            }
        }
    }
    EXPECT_EQ(expected.size(), 60U);
    EXPECT_EQ(wellFormed, expected);
}

// Lines of Russian words, with blanks, digits and punctuation between them, are never UTF-8: any
// two letters side by side (Ё and ё aside, as above) already break it.
TEST(Utf8Decoder, GeneratedLinesOfRussianWordsAreNotUtf8) {
    const std::string lettersWithoutYo = kRussianLetters.substr(2);
    const std::string between = " ,.;:-!?\"()0123456789\t";
    std::mt19937 random(1251);
    std::uniform_int_distribution<std::size_t> letter(0, lettersWithoutYo.size() - 1);
    std::uniform_int_distribution<std::size_t> gap(0, between.size() - 1);
    std::uniform_int_distribution<int> words(1, 12);
    std::uniform_int_distribution<int> wordLength(2, 12);
    for (int lineNumber = 0; lineNumber < 10000; ++lineNumber) {
        std::string line;
        for (int word = words(random); word > 0; --word) {
            for (int length = wordLength(random); length > 0; --length) {
                line += lettersWithoutYo[letter(random)];
            }
            line += between[gap(random)];
        }
        ASSERT_FALSE(IsUtf8(line)) << testing::PrintToString(line);
    }
}

}  // namespace
}  // namespace tornela
