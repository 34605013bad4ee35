#include "RingSet.h"

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <utility>

#include "Cp1251.h"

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

namespace {

constexpr std::streambuf::int_type kEndOfFile = std::streambuf::traits_type::eof();

bool IsBlank(std::streambuf::int_type byte) { return byte == ' ' || byte == '\t'; }

bool EndsItem(std::streambuf::int_type byte) { return byte == ',' || byte == '\r' || byte == '\n'; }

char32_t Decode(std::streambuf::int_type byte) { return DecodeCp1251(static_cast<unsigned char>(byte)); }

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

class ItemReader {
public:
    explicit ItemReader(std::streambuf& bytes) : bytes_(bytes) {}

    // The code of the next item, or nothing when the file holds no more items.
    std::optional<RingCode> Next() {
        const auto first = SkipToItem();
        if (first == kEndOfFile) {
            return std::nullopt;
        }
        return first == '"' ? ReadQuoted() : ReadUnquoted(first);
    }

private:
    // Skips separators and blanks, so also empty and blank-only items; returns the first byte of
    // the next item.
    std::streambuf::int_type SkipToItem() {
        auto byte = bytes_.sbumpc();
        while (IsBlank(byte) || EndsItem(byte)) {
            byte = bytes_.sbumpc();
        }
        return byte;
    }

    RingCode ReadUnquoted(std::streambuf::int_type first) {
        ItemHead head;
        head.Add(Decode(first));
        for (auto byte = bytes_.sbumpc(); byte != kEndOfFile && !EndsItem(byte); byte = bytes_.sbumpc()) {
            if (IsBlank(byte)) {
                head.AddBlank(Decode(byte));
            } else {
                head.Add(Decode(byte));
            }
        }
        head.DropTrailingBlanks();
        return head.ToCode();
    }

    RingCode ReadQuoted() {
        ItemHead head;
        auto byte = bytes_.sbumpc();
        for (; byte != kEndOfFile && byte != '"'; byte = bytes_.sbumpc()) {
            head.Add(Decode(byte));
        }
        if (byte == '"') {
            SkipRestOfItem();
        }
        return head.ToCode();
    }

    void SkipRestOfItem() {
        auto byte = bytes_.sbumpc();
        while (byte != kEndOfFile && !EndsItem(byte)) {
            byte = bytes_.sbumpc();
        }
    }

    std::streambuf& bytes_;
};

}  // namespace

RingSet ReadRingSet(std::istream& bytes) {
    RingSet rings;
    ItemReader items(*bytes.rdbuf());
    while (rings.RingCount < kMaxRings) {
        std::optional<RingCode> code = items.Next();
        if (!code) {
            break;
        }
        ++rings.RingCount;
        rings.RingCodes[static_cast<std::size_t>(rings.RingCount)] = std::move(*code);
    }
    return rings;
}

}  // namespace tornela
