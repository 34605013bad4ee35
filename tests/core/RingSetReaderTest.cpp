// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "CaseName.h"
#include "Cp1251.h"
#include "RingSet.h"
#include "RingSetBytes.h"
#include "RingSetTestData.h"

namespace tornela {
namespace {

using test::CodesOf;
using test::kBlackBytes;
using test::kBlueBytes;
using test::kGreenBytes;
using test::kGreyBytes;
using test::kLetterKaBytes;
using test::kLightBlueBytes;
using test::kLowerRedBytes;
using test::kOrangeBytes;
using test::kRedBytes;
using test::kRedWordBytes;
using test::kVioletBytes;
using test::kWhiteBytes;
using test::kYellowBytes;

// Wraps the bytes in a string stream, so each case reads them from memory with no file opened.
RingSet ReadBytes(const std::string& bytes) {
    std::istringstream stream(bytes);
    return ReadRingSet(stream);
}

// Twelve codes, each ended by CRLF; the eleventh and twelfth repeat red and white, so a reader
// that went past ten would show both in the codes and in what is left unread.
const std::string kTwelveCodesFile = kRedBytes + "\r\n" + kOrangeBytes + "\r\n" + kYellowBytes + "\r\n" +
                                     kGreenBytes + "\r\n" + kLightBlueBytes + "\r\n" + kBlueBytes + "\r\n" +
                                     kVioletBytes + "\r\n" + kWhiteBytes + "\r\n" + kGreyBytes + "\r\n" +
                                     kBlackBytes + "\r\n" + kRedBytes + "\r\n" + kWhiteBytes + "\r\n";

// The bytes a file holds and the codes CodesOf should give for them, under a name that CaseName
// and PrintTo use for the case.
struct ReaderCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> codes;
};

void PrintTo(const ReaderCase& readerCase, std::ostream* out) { *out << readerCase.name; }

// Both TEST_P on this fixture run over the same cases: once as the Windows-1251 bytes, once as
// their UTF-8 and UTF-16 twins.
class RingSetReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RingSetReaderTest, ReadsTheCodesAPlayerWrote) {
    EXPECT_EQ(CodesOf(ReadBytes(GetParam().bytes)), GetParam().codes);
}

// Worked through the rules: twelve codes give only the first ten; a one-letter item is padded to
// two with a space and a longer word is cut to two; an unclosed quote takes the rest of the file,
// line ends included, so Ор never starts a ring of its own; and a quoted item ends at its closing
// quote, so the bytes after it up to the comma are dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, RingSetReaderTest,
    ::testing::Values(
        ReaderCase{"EmptyFile", "", {}},
        ReaderCase{"OneCodePerLine", kRedBytes + "\r\n" + kOrangeBytes + "\r\n", {"Кр", "Ор"}},
        ReaderCase{"TwelveCodesGiveTheFirstTen",
                   kTwelveCodesFile,
                   {"Кр", "Ор", "Жл", "Зл", "Гл", "Сн", "Фл", "Бл", "Ср", "Чр"}},
        ReaderCase{"OneLetterIsPaddedWithASpace", kLetterKaBytes + "\r\n", {"К "}},
        ReaderCase{"LongWordIsCutToTwoLetters", kRedWordBytes + "\r\n", {"Кр"}},
        ReaderCase{"LowerCaseIsKept", kLowerRedBytes, {"кр"}},
        ReaderCase{"LeadingBlanksAreSkipped", "  " + kBlueBytes + "\r\n\t " + kRedBytes, {"Сн", "Кр"}},
        ReaderCase{"RepeatedCodesEachMakeARing",
                   kRedBytes + "\r\n" + kRedBytes + "\r\n" + kRedBytes,
                   {"Кр", "Кр", "Кр"}},
        ReaderCase{"CommasSeparate", kRedBytes + "," + kOrangeBytes + "," + kYellowBytes, {"Кр", "Ор", "Жл"}},
        ReaderCase{"EveryLineEndSeparatesAndTheLastNeedsNone",
                   kRedBytes + "\r" + kOrangeBytes + "\n" + kYellowBytes + "\r\n" + kGreenBytes,
                   {"Кр", "Ор", "Жл", "Зл"}},
        ReaderCase{"EmptyLinesAreNoRings",
                   "\r\n\r\n" + kRedBytes + "\r\n\r\n\n\r" + kOrangeBytes + "\r\n\r\n",
                   {"Кр", "Ор"}},
        ReaderCase{"BlankOnlyAndEmptyItemsAreNoRings",
                   "  \r\n\t\r\n" + kRedBytes + ", ,," + kOrangeBytes + ",\t",
                   {"Кр", "Ор"}},
        ReaderCase{"OnlySeparatorsAndBlanksGiveNoRings", " \r\n,\t\n,, \r", {}},
        ReaderCase{"TrailingBlanksAreTrimmed",
                   kLetterKaBytes + "  \r\n" + kLetterKaBytes + "\t\t," + kRedBytes + " \t\r\n",
                   {"К ", "К ", "Кр"}},
        ReaderCase{"BlanksInsideAnItemAreKept", kLetterKaBytes + "\t\xF0", {"К\t"}},
        ReaderCase{"QuotesAreDropped", "\"" + kRedBytes + "\"", {"Кр"}},
        ReaderCase{"QuotedItemKeepsBlanksAndCommas",
                   "\" " + kLetterKaBytes + "\",\"" + kLetterKaBytes + ",\xF0\"",
                   {" К", "К,"}},
        ReaderCase{"BlanksBeforeAnOpeningQuoteAreSkipped", "  \"" + kOrangeBytes + "\"", {"Ор"}},
        ReaderCase{"EmptyQuotesAreARingOfTwoSpaces", "\"\"\r\n" + kRedBytes, {"  ", "Кр"}},
        ReaderCase{
            "TextAfterTheClosingQuoteIsDropped", "\"" + kRedBytes + "\"\xE6 x," + kOrangeBytes, {"Кр", "Ор"}},
        ReaderCase{"UnclosedQuoteRunsToTheEnd", "\"" + kRedBytes + "\r\n" + kOrangeBytes + "\r\n", {"Кр"}},
        ReaderCase{"QuoteInsideAnItemIsAnOrdinaryCharacter", kLetterKaBytes + "\"\xF0\"", {"К\""}},
        ReaderCase{"UndefinedByteBecomesTheReplacementCharacter", "\x98" + kLetterKaBytes, {"\uFFFDК"}}),
    test::CaseName{});

// The same ring sets saved as UTF-8, with and without a byte-order mark, as a Linux editor writes
// them, and as UTF-16 with its mark in either byte order, as a Windows editor saves "Unicode",
// must give the codes of their Windows-1251 twins; so must each with its mark twice, as an editor
// that adds one again leaves it.
std::string Utf8Twin(const std::string& windows1251) {
    // Each byte goes to DecodeCp1251 as unsigned char, since a plain char above 0x7F may be
    // negative, and the character it gives is appended as UTF-8.
    std::string utf8;
    for (const char byte : windows1251) {
        AppendUtf8(utf8, DecodeCp1251(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

void AppendUtf16Unit(std::string& out, char32_t unit, bool bigEndian) {
    // The unit is split into its high and low byte; the mark 0xFEFF comes out FE FF big-endian and
    // FF FE little-endian.
    const char high = static_cast<char>(unit >> 8U);
    const char low = static_cast<char>(unit & 0xFFU);
    out += bigEndian ? std::string{high, low} : std::string{low, high};
}

// Each character's UTF-16 units, with the mark in front; `bigEndian` gives the byte order.
std::string Utf16Twin(const std::string& windows1251, bool bigEndian) {
    // The mark goes first, then one unit per byte, so an n-byte file gives 2n + 2 bytes and an
    // empty file gives the mark alone.
    std::string utf16;
    AppendUtf16Unit(utf16, 0xFEFF, bigEndian);
    for (const char byte : windows1251) {
        AppendUtf16Unit(utf16, DecodeCp1251(static_cast<unsigned char>(byte)), bigEndian);
    }
    return utf16;
}

// Every case must give the same codes in seven byte forms; for EmptyFile the UTF-16 twins are the
// mark alone, which must read as no rings.
TEST_P(RingSetReaderTest, TwinsInEveryEncodingGiveTheSameCodes) {
    const std::string utf8 = Utf8Twin(GetParam().bytes);
    const std::string utf16le = Utf16Twin(GetParam().bytes, false);
    const std::string utf16be = Utf16Twin(GetParam().bytes, true);
    // utf16le.substr(0, 2) is the mark's two bytes, so putting it in front gives the file with its
    // mark twice; the UTF-8 mark is written out as EF BB BF.
    for (const auto& [encoding, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"UTF-8", utf8},
             {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
             {"UTF-8 with two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + utf8},
             {"UTF-16 LE", utf16le},
             {"UTF-16 LE with two byte-order marks", utf16le.substr(0, 2) + utf16le},
             {"UTF-16 BE", utf16be},
             {"UTF-16 BE with two byte-order marks", utf16be.substr(0, 2) + utf16be},
         }) {
        // The encoding's label goes into the failure message, since all seven forms share one test
        // case.
        EXPECT_EQ(CodesOf(ReadBytes(bytes)), GetParam().codes) << encoding;
    }
}

// A fixture of its own, so these cases, already in the encoding they test, are not also run
// through the twin test, which would take them as Windows-1251 and convert them again.
class RingSetEncodingTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RingSetEncodingTest, TellsTheEncodingFromTheBytesRead) {
    EXPECT_EQ(CodesOf(ReadBytes(GetParam().bytes)), GetParam().codes);
}

// Two cases share a first item: with Windows-1251 orange as the second line it reads as Рљ, but
// with Windows-1251 red only as the eleventh item, never read, it reads as UTF-8 Кр. After a UTF-8
// mark, bytes that are not UTF-8 become replacement characters instead of switching the encoding;
// a mark after the start is the character U+FEFF; a lone UTF-16 surrogate and an odd last byte
// each become one replacement character.
INSTANTIATE_TEST_SUITE_P(
    Files, RingSetEncodingTest,
    ::testing::Values(
        ReaderCase{"Utf8CharactersOfEveryLength", "\xC3\xA9\xE2\x82\xAC\r\n\xF0\x9F\x94\xB4x", {"é€", "🔴x"}},
        ReaderCase{"OneWindows1251ByteMakesTheWholeFileWindows1251",
                   "\xD0\x9A\xD1\x80\r\n" + kOrangeBytes,
                   {"Рљ", "Ор"}},
        // Judged over what is read: an eleventh item in Windows-1251 is never read.
        ReaderCase{"OnlyTheFirstTenItemsTellTheEncoding",
                   "\xD0\x9A\xD1\x80,1,2,3,4,5,6,7,8,9," + kRedBytes,
                   {"Кр", "1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 "}},
        ReaderCase{"ByteOrderMarkMakesUtf8EvenWhereTheBytesAreNot",
                   "\xEF\xBB\xBF" + kRedBytes + "\r\n\xD0\x9A\xD1\x80",
                   {"\uFFFD\uFFFD", "Кр"}},
        ReaderCase{"CutShortSequencesAreReplacementCharacters",
                   "\xEF\xBB\xBF\xD0,\xE2\x82 \xD0\x9A\r\n\xD0\x9A\xD1",
                   {"\uFFFD ", "\uFFFD ", "К\uFFFD"}},
        ReaderCase{"FirstBytesOfAByteOrderMarkAreLetters", "\xEF\xBB" + kRedBytes, {"п»"}},
        ReaderCase{"ByteOrderMarkOnlyAtTheStart", "\xD0\x9A\xD1\x80,\xEF\xBB\xBF\xD0\x9E", {"Кр", "\uFEFFО"}},
        ReaderCase{"ByteOrderMarkAloneIsAnEmptyFile", "\xEF\xBB\xBF", {}},
        ReaderCase{
            "EveryByteOrderMarkAtTheStartIsSkipped", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\xD0\x9A", {"К "}},
        ReaderCase{"FirstBytesOfASecondByteOrderMarkAreLetters", "\xEF\xBB\xBF\xEF\xBB\xD0\x9A", {"\uFFFDК"}},
        // A character outside the Basic Multilingual Plane takes a surrogate pair.
        ReaderCase{
            "Utf16LittleEndianSurrogatePair", std::string("\xFF\xFE\x3D\xD8\x34\xDD\x1A\x04", 8), {"🔴К"}},
        ReaderCase{"Utf16BigEndianSurrogatePair", std::string("\xFE\xFF\xD8\x3D\xDD\x34\x04\x1A", 8), {"🔴К"}},
        ReaderCase{"Utf16SurrogateWithoutItsPartner",
                   std::string("\xFF\xFE\x3D\xD8\x1A\x04,\x00\x34\xDD", 10),
                   {"\uFFFDК", "\uFFFD "}},
        ReaderCase{"Utf16OddLastByte", std::string("\xFF\xFE\x1A\x04\x40", 5), {"К\uFFFD"}},
        ReaderCase{"Utf16MarkAloneIsAnEmptyFile", "\xFE\xFF", {}},
        // Not a mark: the same bytes in Windows-1251 are the letters я and ю.
        ReaderCase{"HalfAUtf16MarkIsALetter", "\xFF" + kRedBytes, {"яК"}},
        ReaderCase{"BlanksAfterTheByteOrderMarkAreSkipped", "\xEF\xBB\xBF \r\n \xD0\x9A", {"К "}}),
    test::CaseName{});

TEST(RingSetReader, LeavesEverythingAfterTheTenthItemUnread) {
    // ReadRingSet must stop at the tenth item; whatever the stream still holds is gathered, and
    // the eleventh and twelfth lines, red then white, must be in it.
    std::istringstream stream(kTwelveCodesFile);
    static_cast<void>(ReadRingSet(stream));
    const std::string unread(std::istreambuf_iterator<char>(stream), {});
    EXPECT_NE(unread.find(kRedBytes + "\r\n" + kWhiteBytes), std::string::npos);
}

// The reader keeps only the first two characters of an item, so a line of any length loads; 10 MB
// shows that without making the suite slow.
TEST(RingSetReader, VeryLongLineIsOneCode) {
    // 10 × 1024 × 1024 = 10,485,760 filler bytes follow red with no separator; the first read ends
    // the file there, the second adds a line, which must still come out as the second code.
    const std::size_t tenMegabytes = std::size_t{10} * 1024 * 1024;
    std::string bytes = kRedBytes;
    bytes.append(tenMegabytes, '\xE0');
    const std::string afterLongLine = bytes + "\r\n" + kOrangeBytes;

    EXPECT_EQ(CodesOf(ReadBytes(bytes)), std::vector<std::string>{"Кр"});
    EXPECT_EQ(CodesOf(ReadBytes(afterLongLine)), (std::vector<std::string>{"Кр", "Ор"}));
}

// Whatever bytes a file holds, a ring set comes out of it: at most ten codes of two characters each.
TEST(RingSetReader, RandomBytesGiveAtMostTenCodesOfTwoCharacters) {
    // A fixed seed makes the fifty 4,096-byte files the same on every run, so a failure can be
    // repeated.
    std::mt19937 random(1251);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int file = 0; file < 50; ++file) {
        std::string bytes(4096, '\0');
        for (char& each : bytes) {
            each = static_cast<char>(byte(random));
        }
        const RingSet rings = ReadBytes(bytes);
        ASSERT_LE(rings.RingCount, kMaxRings);
        for (const std::string& code : CodesOf(rings)) {
            // A UTF-8 character starts with any byte but 10xxxxxx, so counting the bytes whose top
            // two bits are not 10 counts characters; each code, padding included, must hold two.
            const auto characters = std::count_if(code.begin(), code.end(), [](char unit) {
                return (static_cast<unsigned char>(unit) & 0xC0U) != 0x80U;  // not a UTF-8 continuation
            });
            EXPECT_EQ(characters, 2) << "file " << file;
        }
    }
}

// Bytes a front end got without a file read as a file is, up to the same limit: at it a ring set,
// one byte past it the file's refusal.
TEST(RingSetBytes, ReadAsAFileUpToItsLimit) {
    std::string bytes = kRedBytes + "\r\n" + kOrangeBytes;
    // Spaces fill the bytes up to exactly kRingSetByteLimit; as trailing blanks they add no item,
    // so the codes are those of the two lines.
    bytes.resize(kRingSetByteLimit, ' ');
    // std::as_bytes views the string's characters as std::byte without copying them.
    const auto atLimit = ReadRingSetBytes(std::as_bytes(std::span(bytes)));
    ASSERT_TRUE(std::holds_alternative<RingSet>(atLimit));
    EXPECT_EQ(CodesOf(std::get<RingSet>(atLimit)), (std::vector<std::string>{"Кр", "Ор"}));

    // One more byte puts it one past the limit, which gives the PastByteLimit error instead of a
    // ring set.
    bytes.push_back(' ');
    const auto pastLimit = ReadRingSetBytes(std::as_bytes(std::span(bytes)));
    ASSERT_TRUE(std::holds_alternative<std::error_code>(pastLimit));
    EXPECT_EQ(std::get<std::error_code>(pastLimit), make_error_code(RingSetErrc::PastByteLimit));

    // An empty span is no error: it reads as a ring set with no rings.
    const auto empty = ReadRingSetBytes({});
    ASSERT_TRUE(std::holds_alternative<RingSet>(empty));
    EXPECT_EQ(std::get<RingSet>(empty).RingCount, 0);
}

}  // namespace
}  // namespace tornela
