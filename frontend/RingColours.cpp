// SPDX-License-Identifier: MIT
#include "RingColours.h"

namespace tornela {

RingColours ColourRings(const RingSet& rings) {
    RingColours colours{};
    // Only rings 1 to RingCount get a colour; the others, and index 0, stay empty.
    for (int ring = 1; ring <= rings.RingCount; ++ring) {
        colours.at(ring) = ColorFromCode(rings.RingCodes.at(ring));
    }
    return colours;
}

}  // namespace tornela
