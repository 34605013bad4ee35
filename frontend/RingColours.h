// SPDX-License-Identifier: MIT
#pragma once

// The colour each ring is shown in, in the preview column and on the board, for a ring set.

#include <array>
#include <optional>

#include "ColorCode.h"
#include "RingSet.h"

namespace tornela {

/// colours[K] is ring K's colour, or nothing for a ring the set does not have, whose preview
/// element is hidden; index 0 is unused.
using RingColours = std::array<std::optional<ColorValue>, kMaxRings + 1>;

[[nodiscard]] RingColours ColourRings(const RingSet& rings);

}  // namespace tornela
