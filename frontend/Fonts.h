// SPDX-License-Identifier: MIT
#pragma once

// The window's type: one bold sans-serif face, Cyrillic, in two sizes.

#include <string_view>

namespace tornela::font {

/// The classic face the window was designed in; where it is missing, a front end substitutes the
/// nearest metric match.
inline constexpr std::string_view kFamily = "MS Sans Serif";
/// Every text of the window. On the layout's 96-dpi grid it comes to 13-pixel type, the height the
/// captions, the clock and the log's rows were fitted to.
inline constexpr double kPoints = 9.6;
/// The about button's caption, which is longer than the others: 10-pixel type.
inline constexpr double kSmallPoints = 7.8;

}  // namespace tornela::font
