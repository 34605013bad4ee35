// SPDX-License-Identifier: MIT
#pragma once

// The peg picture: a lit cylinder, every row shading from the edge colour at both sides to the
// middle colour at its centre in straight blends. A toolkit that draws gradients draws one through
// these stops; one that fills pixels samples the shade at each column's centre.

#include <array>

#include "ColorCode.h"
#include "Colours.h"

namespace tornela {

struct ShadeStop {
    /// Across the picture, 0 at its left edge to 1 at its right.
    double at;
    ColorValue colour;
};

inline constexpr std::array<ShadeStop, 3> kPegShade{
    {{0.0, colour::kPegEdge}, {0.5, colour::kPegMiddle}, {1.0, colour::kPegEdge}}};

/// The shade `across` the picture, 0 at its left edge to 1 at its right, each channel rounded.
[[nodiscard]] ColorValue PegShadeAt(double across);

}  // namespace tornela
