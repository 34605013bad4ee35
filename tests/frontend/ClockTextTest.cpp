// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ClockText.h"

namespace tornela {
namespace {

struct ClockCase {
    std::int64_t seconds;
    std::string text;
};

TEST(ClockText, HoursInFullThenTwoDigitMinutesAndSeconds) {
    for (const auto& [seconds, text] : {
             ClockCase{0, "0 ч. 00 мин. 00 с."},
             ClockCase{60, "0 ч. 01 мин. 00 с."},
             ClockCase{75, "0 ч. 01 мин. 15 с."},
             ClockCase{3725, "1 ч. 02 мин. 05 с."},
             ClockCase{32766, "9 ч. 06 мин. 06 с."},
             ClockCase{32767, "9 ч. 06 мин. 07 с."},
             ClockCase{360000, "100 ч. 00 мин. 00 с."},
         }) {
        EXPECT_EQ(ClockText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace tornela
