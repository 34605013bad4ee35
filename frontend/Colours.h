// SPDX-License-Identifier: MIT
#pragma once

// The window's fixed colours, as the ring colours are held: 0x00BBGGRR.

#include "ColorCode.h"

namespace tornela::colour {

[[nodiscard]] constexpr ColorValue Rgb(unsigned red, unsigned green, unsigned blue) {
    return red | (green << 8U) | (blue << 16U);
}
[[nodiscard]] constexpr unsigned Red(ColorValue value) { return value & 0xFFU; }
[[nodiscard]] constexpr unsigned Green(ColorValue value) { return (value >> 8U) & 0xFFU; }
[[nodiscard]] constexpr unsigned Blue(ColorValue value) { return (value >> 16U) & 0xFFU; }

/// The clock's background and the pegs'.
inline constexpr ColorValue kLightYellow = Rgb(255, 255, 192);
/// The board's ring elements until a game colours them.
inline constexpr ColorValue kLightCyan = Rgb(192, 255, 255);
/// The move log's text.
inline constexpr ColorValue kDarkRed = Rgb(64, 0, 0);
/// The platforms' captions.
inline constexpr ColorValue kPurple = Rgb(128, 0, 128);
/// The peg picture's shade (PegShade.h).
inline constexpr ColorValue kPegEdge = Rgb(252, 209, 156);
inline constexpr ColorValue kPegMiddle = Rgb(255, 255, 208);

}  // namespace tornela::colour
