// SPDX-License-Identifier: MIT
#pragma once

// Whole ring set files, as the bytes of a pr.ini, for the tests and benchmarks that play a game.

#include <initializer_list>
#include <string>

#include "RingSetTestData.h"

namespace tornela::test {

/// One code a line, each line ending in CR LF as a Windows editor writes it.
inline std::string RingSetLines(std::initializer_list<std::string> codes) {
    std::string bytes;
    for (const std::string& code : codes) {
        bytes += code + "\r\n";
    }
    return bytes;
}

/// Кр, Ор, Жл, Зл, Гл: red, orange, yellow, green and light blue.
inline const std::string kFiveRings =
    RingSetLines({kRedBytes, kOrangeBytes, kYellowBytes, kGreenBytes, kLightBlueBytes});

/// The five and then Сн, Фл, Бл, Ср, Чр: blue, violet, white, grey and black.
inline const std::string kTenRings =
    kFiveRings + RingSetLines({kBlueBytes, kVioletBytes, kWhiteBytes, kGreyBytes, kBlackBytes});

}  // namespace tornela::test
