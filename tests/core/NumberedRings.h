// SPDX-License-Identifier: MIT
#pragma once

// A ring set whose codes name their rings, so a move log entry shows which ring moved.

#include <cstdint>
#include <string>

#include "RingSet.h"

namespace tornela::test {

/// Rings 1 to ringCount with the codes "R1", "R2" ... "R9" and "R0" for ring 10.
inline RingSet NumberedRings(std::int16_t ringCount) {
    RingSet rings;
    rings.RingCount = ringCount;
    for (int ring = 1; ring <= ringCount; ++ring) {
        // Built by appending: GCC 12 inlines a literal prepended to a temporary string down to the
        // overlap branch of std::string::insert and, in optimised builds, warns (-Wrestrict) of a
        // copy that never happens.
        RingCode code = "R";
        code += static_cast<char>('0' + ring % 10);
        rings.RingCodes[static_cast<std::size_t>(ring)] = code;
    }
    return rings;
}

}  // namespace tornela::test
