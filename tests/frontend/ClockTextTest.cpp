// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ClockText.h"

namespace tornela {
namespace {

// One row of the table below: a count of seconds and the exact text ClockText must return for it.
struct ClockCase {
    std::int64_t seconds;
    std::string text;
};

// Minutes and seconds are padded to two digits and hours are not; for example 3725 is 1 hour, 2
// minutes and 5 seconds, so "1 ч. 02 мин. 05 с.", and 360000 gives three-digit hours.
TEST(ClockText, HoursInFullThenTwoDigitMinutesAndSeconds) {
    for (const auto& [seconds, text] : {
             ClockCase{0, "0 ч. 00 мин. 00 с."},
             ClockCase{9, "0 ч. 00 мин. 09 с."},
             ClockCase{10, "0 ч. 00 мин. 10 с."},
             ClockCase{59, "0 ч. 00 мин. 59 с."},
             ClockCase{60, "0 ч. 01 мин. 00 с."},
             ClockCase{75, "0 ч. 01 мин. 15 с."},
             ClockCase{599, "0 ч. 09 мин. 59 с."},
             ClockCase{600, "0 ч. 10 мин. 00 с."},
             ClockCase{610, "0 ч. 10 мин. 10 с."},
             ClockCase{3599, "0 ч. 59 мин. 59 с."},
             ClockCase{3600, "1 ч. 00 мин. 00 с."},
             ClockCase{3725, "1 ч. 02 мин. 05 с."},
             ClockCase{35999, "9 ч. 59 мин. 59 с."},
             ClockCase{36610, "10 ч. 10 мин. 10 с."},
             ClockCase{32766, "9 ч. 06 мин. 06 с."},
             ClockCase{32767, "9 ч. 06 мин. 07 с."},
             ClockCase{360000, "100 ч. 00 мин. 00 с."},
         }) {
        // The seconds are printed on failure, so a mismatch names its row.
        EXPECT_EQ(ClockText(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace tornela
