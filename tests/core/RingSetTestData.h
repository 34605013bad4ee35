// SPDX-License-Identifier: MIT
#pragma once

// Ring set files as their bytes stand on disk, in Windows-1251, and the codes read from them.

#include <string>
#include <vector>

#include "RingSet.h"

namespace tornela::test {

// Hex escapes, so the bytes are those of a Windows-1251 file whatever the encoding of this source.
inline const std::string kRedBytes = "\xCA\xF0";                          // Кр
inline const std::string kOrangeBytes = "\xCE\xF0";                       // Ор
inline const std::string kYellowBytes = "\xC6\xEB";                       // Жл
inline const std::string kGreenBytes = "\xC7\xEB";                        // Зл
inline const std::string kLightBlueBytes = "\xC3\xEB";                    // Гл
inline const std::string kBlueBytes = "\xD1\xED";                         // Сн
inline const std::string kVioletBytes = "\xD4\xEB";                       // Фл
inline const std::string kWhiteBytes = "\xC1\xEB";                        // Бл
inline const std::string kGreyBytes = "\xD1\xF0";                         // Ср
inline const std::string kBlackBytes = "\xD7\xF0";                        // Чр
inline const std::string kLetterKaBytes = "\xCA";                         // К
inline const std::string kLowerRedBytes = "\xEA\xF0";                     // кр
inline const std::string kRedWordBytes = "\xCA\xF0\xE0\xF1\xED\xFB\xE9";  // Красный

/// The codes of rings 1 to RingCount, so that a test compares them all at once.
inline std::vector<std::string> CodesOf(const RingSet& rings) {
    const auto first = rings.RingCodes.begin() + 1;
    return {first, first + rings.RingCount};
}

}  // namespace tornela::test
