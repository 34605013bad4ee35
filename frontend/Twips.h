// SPDX-License-Identifier: MIT
#pragma once

// The layout is given in twips; this is where they become pixels. At the layout's own density,
// 96 dots per inch, 15 twips make a pixel; a front end on a denser screen passes its own density.

#include <cmath>

namespace tornela {

inline constexpr int kTwipsPerInch = 1440;
/// The density the layout was drawn at: 96 pixels to the inch, 15 twips to the pixel.
inline constexpr int kLayoutDotsPerInch = 96;
inline constexpr int kTwipsPerPoint = 20;

/// A rectangle in twips: left and top edges relative to the client area, then the size.
struct TwipBox {
    int left;
    int top;
    int width;
    int height;

    bool operator==(const TwipBox&) const = default;
};

/// A rectangle in pixels, laid out as TwipBox.
struct PixelBox {
    int left;
    int top;
    int width;
    int height;
};

/// Rounds a twip coordinate to the nearest pixel.
[[nodiscard]] constexpr int TwipsToPixels(int twips, int dotsPerInch = kLayoutDotsPerInch) {
    return (twips * dotsPerInch + kTwipsPerInch / 2) / kTwipsPerInch;
}

/// Converts the edges rather than the size, so boxes that touch in twips also touch on screen.
[[nodiscard]] constexpr PixelBox ToPixels(TwipBox box, int dotsPerInch = kLayoutDotsPerInch) {
    const int left = TwipsToPixels(box.left, dotsPerInch);
    const int top = TwipsToPixels(box.top, dotsPerInch);
    return {left, top, TwipsToPixels(box.left + box.width, dotsPerInch) - left,
            TwipsToPixels(box.top + box.height, dotsPerInch) - top};
}

/// A type size in points as twips, rounded to the nearest twip.
[[nodiscard]] inline int PointsToTwips(double points) {
    return static_cast<int>(std::lround(points * kTwipsPerPoint));
}

}  // namespace tornela
