// SPDX-License-Identifier: MIT
#pragma once

// Where every element of the window stands, in twips.

#include <algorithm>
#include <cmath>

#include "Twips.h"

namespace tornela::layout {

inline constexpr int kClientWidth = 10008;
inline constexpr int kClientHeight = 5136;
/// The window's client area, which it keeps at every size a toolkit would give it.
inline constexpr TwipBox kClientArea{0, 0, kClientWidth, kClientHeight};

/// A thin border is one pixel of the layout's grid, as a whole number of device pixels, at least
/// one, at any scale: every border then has the same thickness.
[[nodiscard]] inline int BorderDevicePixels(double devicePixelsPerPixel) {
    return std::max(1, static_cast<int>(std::lround(devicePixelsPerPixel)));
}

inline constexpr TwipBox kTimeLabel{6240, 180, 2052, 312};
inline constexpr TwipBox kMoveList{6240, 600, 2040, 4128};
inline constexpr TwipBox kNewButton{8400, 240, 1400, 615};
inline constexpr TwipBox kReferButton{8400, 3120, 1400, 495};
inline constexpr TwipBox kAboutButton{8400, 3800, 1400, 495};
inline constexpr TwipBox kEndButton{8400, 4400, 1400, 495};

/// The captions step a little wider than the platforms, so from left to right they drift further
/// right of the pegs.
inline constexpr int kPlatformPitch = 2000;
inline constexpr int kCaptionPitch = 2040;

[[nodiscard]] constexpr TwipBox BaseArea(int platform) {
    return {200 + kPlatformPitch * platform, 200, 1750, 4300};
}
[[nodiscard]] constexpr TwipBox PegBox(int platform) {
    return {950 + kPlatformPitch * platform, 300, 250, 4200};
}
[[nodiscard]] constexpr TwipBox PlatformCaption(int platform) {
    return {240 + kCaptionPitch * platform, 4700, 1665, 200};
}

/// Every stack stands on this line; each ring is this high.
inline constexpr int kStackFloor = 4500;
inline constexpr int kRingHeight = 400;

/// Ring 1 is as wide as the base area; each higher number is narrower by the same step on both
/// sides, so every ring is centred on the peg.
[[nodiscard]] constexpr int RingLeft(int ring, int platform) {
    return 150 + 50 * ring + kPlatformPitch * platform;
}
[[nodiscard]] constexpr int RingWidth(int ring) { return 1850 - 100 * ring; }

/// The ring element of `ring` on `platform` with its top edge `stackHeight` rings above the floor;
/// a ring that is not on the platform keeps its element there with no height.
[[nodiscard]] constexpr TwipBox RingBox(int ring, int platform, int stackHeight, bool shown) {
    return {RingLeft(ring, platform), kStackFloor - kRingHeight * stackHeight, RingWidth(ring),
            shown ? kRingHeight : 0};
}

/// The preview column: a small full stack on one centre line, each element a step narrower than
/// the one below it and overlapping it a little.
[[nodiscard]] constexpr TwipBox PreviewBox(int ring) {
    return {8360 + 40 * ring, 2955 - 195 * ring, 1480 - 80 * ring, 200};
}

/// The peg picture's natural size in pixels; it is shown unscaled at the peg's corner.
inline constexpr int kPegPictureWidth = 17;
inline constexpr int kPegPictureHeight = 287;

}  // namespace tornela::layout
