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
        rings.RingCodes[static_cast<std::size_t>(ring)] = "R" + std::to_string(ring % 10);
    }
    return rings;
}

}  // namespace tornela::test
