#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Cp1251.h"
#include "RingSet.h"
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

RingSet ReadBytes(const std::string& bytes) {
    std::istringstream stream(bytes);
    return ReadRingSet(stream);
}

const std::string kTwelveCodesFile = kRedBytes + "\r\n" + kOrangeBytes + "\r\n" + kYellowBytes + "\r\n" +
                                     kGreenBytes + "\r\n" + kLightBlueBytes + "\r\n" + kBlueBytes + "\r\n" +
                                     kVioletBytes + "\r\n" + kWhiteBytes + "\r\n" + kGreyBytes + "\r\n" +
                                     kBlackBytes + "\r\n" + kRedBytes + "\r\n" + kWhiteBytes + "\r\n";

struct ReaderCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> codes;
};

void PrintTo(const ReaderCase& readerCase, std::ostream* out) { *out << readerCase.name; }

class RingSetReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RingSetReaderTest, ReadsTheCodesAPlayerWrote) {
    EXPECT_EQ(CodesOf(ReadBytes(GetParam().bytes)), GetParam().codes);
}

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
// them, must give the codes of their Windows-1251 twins.
std::string Utf8Twin(const std::string& windows1251) {
    std::string utf8;
    for (const char byte : windows1251) {
        AppendUtf8(utf8, DecodeCp1251(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

TEST_P(RingSetReaderTest, Utf8TwinGivesTheSameCodes) {
    const std::string utf8 = Utf8Twin(GetParam().bytes);
    EXPECT_EQ(CodesOf(ReadBytes(utf8)), GetParam().codes) << "without a byte-order mark";
    EXPECT_EQ(CodesOf(ReadBytes("\xEF\xBB\xBF" + utf8)), GetParam().codes) << "with a byte-order mark";
}

class RingSetEncodingTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RingSetEncodingTest, TellsTheEncodingFromTheBytesRead) {
    EXPECT_EQ(CodesOf(ReadBytes(GetParam().bytes)), GetParam().codes);
}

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
        ReaderCase{"BlanksAfterTheByteOrderMarkAreSkipped", "\xEF\xBB\xBF \r\n \xD0\x9A", {"К "}}),
    test::CaseName{});

TEST(RingSetReader, LeavesEverythingAfterTheTenthItemUnread) {
    std::istringstream stream(kTwelveCodesFile);
    static_cast<void>(ReadRingSet(stream));
    const std::string unread(std::istreambuf_iterator<char>(stream), {});
    EXPECT_NE(unread.find(kRedBytes + "\r\n" + kWhiteBytes), std::string::npos);
}

// The reader keeps only the first two characters of an item, so a line of any length loads; 10 MB
// shows that without making the suite slow.
TEST(RingSetReader, VeryLongLineIsOneCode) {
    const std::size_t tenMegabytes = std::size_t{10} * 1024 * 1024;
    std::string bytes = kRedBytes;
    bytes.append(tenMegabytes, '\xE0');
    const std::string afterLongLine = bytes + "\r\n" + kOrangeBytes;

    EXPECT_EQ(CodesOf(ReadBytes(bytes)), std::vector<std::string>{"Кр"});
    EXPECT_EQ(CodesOf(ReadBytes(afterLongLine)), (std::vector<std::string>{"Кр", "Ор"}));
}

// Whatever bytes a file holds, a ring set comes out of it: at most ten codes of two characters each.
TEST(RingSetReader, RandomBytesGiveAtMostTenCodesOfTwoCharacters) {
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
            const auto characters = std::count_if(code.begin(), code.end(), [](char unit) {
                return (static_cast<unsigned char>(unit) & 0xC0U) != 0x80U;  // not a UTF-8 continuation
            });
            EXPECT_EQ(characters, 2) << "file " << file;
        }
    }
}

}  // namespace
}  // namespace tornela
