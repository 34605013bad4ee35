// SPDX-License-Identifier: MIT
#include "RingSet.h"

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <utility>

#include "Cp1251.h"
#include "Utf16Buffer.h"
#include "Utf8Decoder.h"

namespace tornela {

// How a ring set file written by hand is read, beyond the usual one code per line:
// - A comma or a line end (CR LF, LF or a lone CR) ends an item; the end of the file ends the last
//   one, with or without a line end.
// - Blanks (spaces and tabs) in front of an item are skipped, and so are blanks at its end, so that
//   "К  " and "К" are the same code. Blanks inside an item are kept: "К р" is stored as "К ".
// - Empty items are no rings: empty lines, blank-only items and nothing between two commas are skipped.
// - An item that begins with a double quote runs to the next double quote, across commas and line ends,
//   and is taken as it stands without the quotes, blanks included; so "" is a ring whose code is two
//   spaces. Whatever follows the closing quote up to the next comma or line end is dropped. A quote
//   that is never closed runs to the end of the file.
// - A double quote inside an item that does not begin with one is an ordinary character.
// - After the tenth item nothing more is read.
// Only the first two characters of the item at hand are kept while the bytes stream past, so a file
// of any size, even one endless line, is read in constant memory.

// Which encoding a file is in:
// - A file that starts with the UTF-16 byte-order mark, in either byte order, is UTF-16, as Windows
//   editors save "Unicode" text. Its characters are handed to the item reader as UTF-8.
// - A file that starts with the UTF-8 byte-order mark is UTF-8. The mark is no part of its first
//   item, and neither are more marks right after it, which an editor that adds one again leaves;
//   so too in UTF-16.
// - A file whose bytes are well-formed UTF-8 and hold at least one character of more than one byte
//   is UTF-8 too. Windows-1251 text is practically never well-formed UTF-8: its letters other than
//   Ё and ё are bytes 0xC0 and above, which UTF-8 allows only as the first byte of a sequence and so
//   never two in a row.
// - Every other file is Windows-1251, as ring sets always were; a plain ASCII file reads the same
//   either way.
// Only the bytes that are read count, that is up to the end of the tenth item.
// Separators, blanks and quotes are ASCII, and no byte of a UTF-8 multi-byte character is, so the
// items lie in the same places in both encodings. Each item's code is therefore taken both ways in
// one pass, and the encoding picked when the reading is done.

namespace {

constexpr std::streambuf::int_type kEndOfFile = std::streambuf::traits_type::eof();
constexpr std::array<unsigned char, 3> kByteOrderMark{0xEF, 0xBB, 0xBF};

bool IsBlank(std::streambuf::int_type byte) { return byte == ' ' || byte == '\t'; }

bool EndsItem(std::streambuf::int_type byte) { return byte == ',' || byte == '\r' || byte == '\n'; }

bool IsAscii(std::streambuf::int_type byte) { return byte >= 0 && byte < 0x80; }

bool EndsUnquotedItem(std::streambuf::int_type byte) { return byte == kEndOfFile || EndsItem(byte); }

bool EndsQuotedText(std::streambuf::int_type byte) { return byte == kEndOfFile || byte == '"'; }

// The characters of an item that its ring code can hold: its first two.
class ItemHead {
public:
    void Add(char32_t character) {
        trailingBlanks_ = 0;
        Keep(character);
    }

    // A blank is kept provisionally: it stays only if something other than blanks follows it.
    void AddBlank(char32_t blank) {
        if (Keep(blank)) {
            ++trailingBlanks_;
        }
    }

    void DropTrailingBlanks() {
        kept_ -= trailingBlanks_;
        trailingBlanks_ = 0;
    }

    // Nothing more that the item holds can change its code.
    [[nodiscard]] bool Settled() const { return kept_ == kCodeCharacters && trailingBlanks_ == 0; }

    [[nodiscard]] RingCode ToCode() const {
        RingCode code;
        for (std::size_t index = 0; index < kept_; ++index) {
            AppendUtf8(code, characters_[index]);
        }
        code.append(kCodeCharacters - kept_, ' ');
        return code;
    }

private:
    bool Keep(char32_t character) {
        if (kept_ == kCodeCharacters) {
            return false;
        }
        characters_[kept_++] = character;
        return true;
    }

    std::array<char32_t, kCodeCharacters> characters_{};
    std::size_t kept_ = 0;
    std::size_t trailingBlanks_ = 0;
};

// The code of one item, read as Windows-1251 and as UTF-8.
struct CodeReadings {
    RingCode windows1251;
    RingCode utf8;
};

// The first characters of one item in both encodings.
class ItemHeads {
public:
    // Adds `byte`, the byte just read, with what it gave the UTF-8 decoder. A blank is kept
    // provisionally when `blanksMayTrail`, to be dropped if only blanks follow it.
    void Add(std::streambuf::int_type byte, const Utf8Step& utf8, bool blanksMayTrail) {
        AddCutShort(utf8);
        if (blanksMayTrail && IsBlank(byte)) {
            const auto blank = static_cast<char32_t>(byte);
            windows1251_.AddBlank(blank);
            utf8_.AddBlank(blank);
            return;
        }
        windows1251_.Add(DecodeCp1251(static_cast<unsigned char>(byte)));
        if (utf8.character) {
            utf8_.Add(*utf8.character);
        }
    }

    // A separator, a quote or the end of the file that ends the item may cut short a UTF-8
    // sequence within it, which then stands in the item as a replacement character.
    void AddCutShort(const Utf8Step& utf8) {
        if (utf8.cutShort) {
            utf8_.Add(*utf8.cutShort);
        }
    }

    void DropTrailingBlanks() {
        windows1251_.DropTrailingBlanks();
        utf8_.DropTrailingBlanks();
    }

    [[nodiscard]] bool Settled() const { return windows1251_.Settled() && utf8_.Settled(); }

    [[nodiscard]] CodeReadings ToCodes() const { return {windows1251_.ToCode(), utf8_.ToCode()}; }

private:
    ItemHead windows1251_;
    ItemHead utf8_;
};

class ItemReader {
public:
    // `utf8` when the bytes are known to be UTF-8 whatever they hold.
    ItemReader(std::streambuf& bytes, bool utf8)
        : bytes_(bytes), byteOrderMark_(SkipByteOrderMarks() || utf8) {}

    // The code of the next item in both encodings, or nothing when the file holds no more items.
    std::optional<CodeReadings> Next() {
        const auto first = SkipToItem();
        if (first == kEndOfFile) {
            return std::nullopt;
        }
        return first == '"' ? ReadQuoted() : ReadUnquoted(first);
    }

    // Judged over the bytes read so far.
    [[nodiscard]] bool IsUtf8() const {
        return byteOrderMark_ || (utf8_.WellFormed() && utf8_.SawMultiByteCharacter());
    }

private:
    // Takes the marks off the front of the file, however many. Where the file only begins like
    // one, the bytes that matched are handed out again by NextRawByte.
    bool SkipByteOrderMarks() {
        bool skipped = false;
        for (;;) {
            while (markBytesMatched_ < kByteOrderMark.size() &&
                   bytes_.sgetc() == kByteOrderMark[markBytesMatched_]) {
                bytes_.sbumpc();
                ++markBytesMatched_;
            }
            if (markBytesMatched_ < kByteOrderMark.size()) {
                return skipped;
            }
            markBytesMatched_ = 0;
            skipped = true;
        }
    }

    std::streambuf::int_type NextRawByte() {
        if (markBytesReplayed_ < markBytesMatched_) {
            return kByteOrderMark[markBytesReplayed_++];
        }
        return bytes_.sbumpc();
    }

    // The next byte of the file, which the UTF-8 decoder sees too; `utf8Step_` keeps what it gave.
    std::streambuf::int_type Bump() { return Decode(NextRawByte()); }

    std::streambuf::int_type Decode(std::streambuf::int_type byte) {
        // The end of the file ends the last sequence.
        utf8Step_ = byte == kEndOfFile ? Utf8Step{utf8_.Finish(), std::nullopt}
                                       : utf8_.Push(static_cast<unsigned char>(byte));
        return byte;
    }

    // A byte-order mark, or one ill-formed byte without it, decides for the whole file.
    [[nodiscard]] bool EncodingSettled() const { return byteOrderMark_ || !utf8_.WellFormed(); }

    // Skips separators and blanks, so also empty and blank-only items; returns the first byte of
    // the next item.
    std::streambuf::int_type SkipToItem() {
        auto byte = Bump();
        while (IsBlank(byte) || EndsItem(byte)) {
            byte = Bump();
        }
        return byte;
    }

    // Reads on from `byte` to the byte that `ends` and returns it. What lies between can change the
    // file's encoding but no code any more, and most of it cannot even do that: ASCII between two
    // characters tells the UTF-8 decoder nothing, and once the encoding is settled no byte does.
    // Such runs are only searched for their end, so a long line costs little more than reading it.
    // The byte a run stops at is decoded all the same; the one that ends the item, being ASCII or
    // the end of the file, leaves the decoder ready for the next item.
    template <typename Ends>
    std::streambuf::int_type SkipTo(std::streambuf::int_type byte, Ends ends) {
        while (!ends(byte)) {
            const bool settled = EncodingSettled();
            const bool asciiTellsNothing = utf8_.BetweenCharacters();
            do {
                byte = NextRawByte();
            } while (!ends(byte) && (settled || (asciiTellsNothing && IsAscii(byte))));
            Decode(byte);
        }
        return byte;
    }

    CodeReadings ReadUnquoted(std::streambuf::int_type first) {
        ItemHeads heads;
        auto byte = first;
        for (; !EndsUnquotedItem(byte) && !heads.Settled(); byte = Bump()) {
            heads.Add(byte, utf8Step_, true);
        }
        byte = SkipTo(byte, EndsUnquotedItem);
        heads.AddCutShort(utf8Step_);
        heads.DropTrailingBlanks();
        return heads.ToCodes();
    }

    CodeReadings ReadQuoted() {
        ItemHeads heads;
        auto byte = Bump();
        for (; !EndsQuotedText(byte) && !heads.Settled(); byte = Bump()) {
            heads.Add(byte, utf8Step_, false);
        }
        byte = SkipTo(byte, EndsQuotedText);
        heads.AddCutShort(utf8Step_);
        if (byte == '"') {
            // Whatever follows the closing quote is dropped.
            SkipTo(Bump(), EndsUnquotedItem);
        }
        return heads.ToCodes();
    }

    std::streambuf& bytes_;
    std::size_t markBytesMatched_ = 0;
    std::size_t markBytesReplayed_ = 0;
    bool byteOrderMark_;
    Utf8Decoder utf8_;
    Utf8Step utf8Step_;
};

// The byte order of a file that starts with the UTF-16 byte-order mark, which is then taken off.
// Windows-1251 text starting with the same two bytes would begin with "яю", which is no ring code.
std::optional<ByteOrder> TakeUtf16Mark(std::streambuf& bytes) {
    constexpr std::streambuf::int_type kLowByteFirst = 0xFF;
    constexpr std::streambuf::int_type kHighByteFirst = 0xFE;
    const auto first = bytes.sgetc();
    if (first != kLowByteFirst && first != kHighByteFirst) {
        return std::nullopt;
    }
    bytes.sbumpc();
    if (bytes.sgetc() != (first == kLowByteFirst ? kHighByteFirst : kLowByteFirst)) {
        bytes.sungetc();
        return std::nullopt;
    }
    bytes.sbumpc();
    return first == kLowByteFirst ? ByteOrder::LittleEndian : ByteOrder::BigEndian;
}

}  // namespace

RingSet ReadRingSet(std::istream& bytes) {
    std::optional<Utf16Buffer> utf16;
    if (const std::optional<ByteOrder> order = TakeUtf16Mark(*bytes.rdbuf())) {
        utf16.emplace(*bytes.rdbuf(), *order);
    }
    // Every item is read both ways before the file's encoding is known, ten at most.
    std::array<CodeReadings, kMaxRings> items;
    std::size_t itemCount = 0;
    ItemReader reader(utf16 ? static_cast<std::streambuf&>(*utf16) : *bytes.rdbuf(), utf16.has_value());
    while (itemCount < items.size()) {
        std::optional<CodeReadings> item = reader.Next();
        if (!item) {
            break;
        }
        items[itemCount++] = std::move(*item);
    }

    const bool utf8 = reader.IsUtf8();
    RingSet rings;
    for (std::size_t index = 0; index < itemCount; ++index) {
        rings.RingCodes[index + 1] = std::move(utf8 ? items[index].utf8 : items[index].windows1251);
    }
    rings.RingCount = static_cast<std::int16_t>(itemCount);
    return rings;
}

}  // namespace tornela
