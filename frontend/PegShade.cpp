// SPDX-License-Identifier: MIT
#include "PegShade.h"

#include <cmath>

namespace tornela {

ColorValue PegShadeAt(double across) {
    // light runs in a straight line from 0 at either edge to 1 at the centre: across 0.25 gives 1
    // - |0.5 - 1| = 0.5, an even mix.
    const double light = 1.0 - std::abs(2.0 * across - 1.0);
    const auto blend = [light](unsigned edge, unsigned middle) {
        // Each channel moves from the edge value toward the middle one by light, then rounds to
        // the nearest whole step.
        return static_cast<unsigned>(std::lround(edge + (static_cast<double>(middle) - edge) * light));
    };
    constexpr ColorValue kEdge = kPegShade.front().colour;
    constexpr ColorValue kMiddle = kPegShade.at(1).colour;
    return colour::Rgb(blend(colour::Red(kEdge), colour::Red(kMiddle)),
                       blend(colour::Green(kEdge), colour::Green(kMiddle)),
                       blend(colour::Blue(kEdge), colour::Blue(kMiddle)));
}

}  // namespace tornela
