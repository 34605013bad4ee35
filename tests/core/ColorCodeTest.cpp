// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "ColorCode.h"

namespace tornela {
namespace {

struct CodeColor {
    std::string code;
    ColorValue color;
};

TEST(ColorFromCode, GivesEachCodeOfTheTableItsColour) {
    for (const auto& [code, color] : {
             CodeColor{"Кр", 255},
             CodeColor{"Ор", 32767},
             CodeColor{"Жл", 65535},
             CodeColor{"Зл", 65280},
             CodeColor{"Гл", 16776960},
             CodeColor{"Сн", 16711680},
             CodeColor{"Фл", 10420383},
             CodeColor{"Бл", 16777215},
             CodeColor{"Ср", 8355711},
             CodeColor{"Чр", 0},
         }) {
        EXPECT_EQ(ColorFromCode(code), color) << code;
    }
}

// Only an exact match of both characters colours a ring; everything else is black.
TEST(ColorFromCode, AnyOtherCodeIsBlack) {
    for (const std::string code : {
             "К ",   // one letter and its padding
             "кр",   // lower case
             "КР",   // upper case
             "Kp",   // Latin letters that look like Кр
             " Кр",  // a leading blank kept by quotes
             "Кр ",  // three characters
             "", "  ",
             "Рљ",  // Кр saved as UTF-8 and read as Windows-1251
             "п»",  // a byte-order mark
         }) {
        EXPECT_EQ(ColorFromCode(code), 0U) << '"' << code << '"';
    }
}

}  // namespace
}  // namespace tornela
