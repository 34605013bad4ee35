// SPDX-License-Identifier: MIT
#pragma once

// The window's type: one bold sans-serif face, Cyrillic, in two sizes.

#include <array>
#include <string_view>

#include "Twips.h"

namespace tornela::font {

/// The classic face the window was designed in.
inline constexpr std::string_view kFamily = "MS Sans Serif";
/// Where it is missing, the first of these that is installed stands in for it: the first two have
/// the widths of the faces it was drawn to match, so every caption fits as it was laid out.
inline constexpr std::array<std::string_view, 5> kStandIns{"Liberation Sans", "Arimo", "Arial", "Helvetica",
                                                           "DejaVu Sans"};
/// Every text of the window. On the layout's 96-dpi grid it comes to 13-pixel type, the height the
/// captions, the clock and the log's rows were fitted to.
inline constexpr double kPoints = 9.6;
/// The about button's caption, which is longer than the others: 10-pixel type.
inline constexpr double kSmallPoints = 7.8;

/// The height of type of `points` in pixels at `dotsPerInch`.
[[nodiscard]] inline int Pixels(double points, int dotsPerInch = kLayoutDotsPerInch) {
    return TwipsToPixels(PointsToTwips(points), dotsPerInch);
}

}  // namespace tornela::font
