// SPDX-License-Identifier: MIT
#include "ColorCode.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tornela {

namespace {

// Colours are written the way the game's designers wrote them: "&H" and six hexadecimal digits,
// blue first, so "&H0000FF" is red. The texts stay readable in the table and become numbers only
// when a code is looked up.
constexpr std::string_view kColorTextPrefix = "&H";
constexpr std::size_t kColorTextDigits = 6;
constexpr unsigned kBitsPerHexDigit = 4;

constexpr ColorValue HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return static_cast<ColorValue>(digit - '0');
    }
    if (digit >= 'A' && digit <= 'F') {
        return static_cast<ColorValue>(digit - 'A' + 10);
    }
    throw std::invalid_argument("colour text holds a character that is not an upper-case hex digit");
}

constexpr ColorValue ParseColorText(std::string_view text) {
    if (!text.starts_with(kColorTextPrefix) || text.size() != kColorTextPrefix.size() + kColorTextDigits) {
        throw std::invalid_argument("colour text is not \"&H\" and six hex digits");
    }
    ColorValue value = 0;
    for (const char digit : text.substr(kColorTextPrefix.size())) {
        value = (value << kBitsPerHexDigit) | HexDigitValue(digit);
    }
    return value;
}

struct ColorRow {
    std::string_view code;
    std::string_view valueText;
};

// Checked in this order; Чр (black) needs no row, since every code missing here is black.
constexpr std::array kColorRows{
    ColorRow{"Кр", "&H0000FF"},  // red
    ColorRow{"Ор", "&H007FFF"},  // orange
    ColorRow{"Жл", "&H00FFFF"},  // yellow
    ColorRow{"Зл", "&H00FF00"},  // green
    ColorRow{"Гл", "&HFFFF00"},  // light blue
    ColorRow{"Сн", "&HFF0000"},  // blue
    ColorRow{"Фл", "&H9F009F"},  // violet
    ColorRow{"Бл", "&HFFFFFF"},  // white
    ColorRow{"Ср", "&H7F7F7F"},  // grey
};

// A mistyped value text fails the build here instead of throwing when its colour is looked up.
consteval bool AllValueTextsParse() {
    for (const ColorRow& row : kColorRows) {
        static_cast<void>(ParseColorText(row.valueText));
    }
    return true;
}
static_assert(AllValueTextsParse());

}  // namespace

ColorValue ColorFromCode(std::string_view code) {
    // Not std::ranges: the libc++ of the browser build has almost none of its algorithms.
    const auto row = std::find_if(kColorRows.begin(), kColorRows.end(),
                                  [code](const ColorRow& candidate) { return candidate.code == code; });
    return row == kColorRows.end() ? 0 : ParseColorText(row->valueText);
}

}  // namespace tornela
