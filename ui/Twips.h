#pragma once

// The layout is given in twips; this is the one place where they become logical pixels.
// Qt scales logical pixels on dense screens, so the game stays crisp at any device pixel ratio.

#include <QRect>

namespace tornela {

/// 1440 twips to the inch and 96 logical pixels to the inch.
inline constexpr int kTwipsPerPixel = 15;

/// A rectangle in twips: left and top edges relative to the client area, then the size.
struct TwipBox {
    int left;
    int top;
    int width;
    int height;
};

/// Rounds a twip coordinate to the nearest logical pixel.
[[nodiscard]] constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

/// Converts the edges rather than the size, so boxes that touch in twips also touch on screen.
[[nodiscard]] inline QRect ToPixels(TwipBox box) {
    const int left = TwipsToPixels(box.left);
    const int top = TwipsToPixels(box.top);
    return {left, top, TwipsToPixels(box.left + box.width) - left, TwipsToPixels(box.top + box.height) - top};
}

}  // namespace tornela
