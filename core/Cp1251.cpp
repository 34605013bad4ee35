// SPDX-License-Identifier: MIT
#include "Cp1251.h"

#include <array>
#include <cstddef>

namespace tornela {

namespace {

constexpr unsigned char kFirstUpperByte = 0x80;

// The upper half of Windows-1251, 0x80 to 0xFF. The lower half is ASCII and needs no table.
constexpr std::array<char16_t, 128> kUpperHalf{
    // 0x80
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    // 0x90; 0x98 is the one byte the code page leaves undefined.
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,                 //
    kReplacementCharacter, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    // 0xA0
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    // 0xB0
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  //
    // 0xC0: А to Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  //
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  //
    // 0xE0: а to я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  //
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  //
};

constexpr bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Appends the low six bits of a code point, shifted right by `shift`, as a continuation byte.
void AppendContinuation(std::string& out, char32_t codePoint, unsigned shift) {
    out.push_back(static_cast<char>(0x80U | ((codePoint >> shift) & 0x3FU)));
}

}  // namespace

char32_t DecodeCp1251(unsigned char byte) noexcept {
    if (byte < kFirstUpperByte) {
        return byte;
    }
    return kUpperHalf[static_cast<std::size_t>(byte - kFirstUpperByte)];
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > kLastCodePoint || IsSurrogate(codePoint)) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0U | (codePoint >> 6U)));
        AppendContinuation(out, codePoint, 0);
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0U | (codePoint >> 12U)));
        AppendContinuation(out, codePoint, 6);
        AppendContinuation(out, codePoint, 0);
    } else {
        out.push_back(static_cast<char>(0xF0U | (codePoint >> 18U)));
        AppendContinuation(out, codePoint, 12);
        AppendContinuation(out, codePoint, 6);
        AppendContinuation(out, codePoint, 0);
    }
}

}  // namespace tornela
