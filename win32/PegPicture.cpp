// SPDX-License-Identifier: MIT
#include "PegPicture.h"

#include <cmath>
#include <cstdint>

#include "Colours.h"
#include "Twips.h"
#include "WindowLayout.h"

namespace tornela {

namespace {

// The shade of one column, sampled at its centre: the edge colour at both sides, the middle
// colour at the centre, straight blends between.
std::uint32_t ShadeAt(int column, int width) {
    const double across = (column + 0.5) / width;
    const double light = 1.0 - std::abs(2.0 * across - 1.0);
    const auto blend = [light](unsigned edge, unsigned middle) {
        return static_cast<std::uint32_t>(std::lround(edge + (static_cast<double>(middle) - edge) * light));
    };
    using colour::kPegEdge;
    using colour::kPegMiddle;
    // A 32-bit DIB holds blue in the low byte.
    return blend(colour::Blue(kPegEdge), colour::Blue(kPegMiddle)) |
           blend(colour::Green(kPegEdge), colour::Green(kPegMiddle)) << 8U |
           blend(colour::Red(kPegEdge), colour::Red(kPegMiddle)) << 16U;
}

}  // namespace

HBITMAP CreatePegPicture(int dpi) {
    const int width = MulDiv(layout::kPegPictureWidth, dpi, kLayoutDotsPerInch);
    const int height = MulDiv(layout::kPegPictureHeight, dpi, kLayoutDotsPerInch);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP picture = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (picture == nullptr) {
        return nullptr;
    }
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int column = 0; column < width; ++column) {
        const std::uint32_t shade = ShadeAt(column, width);
        for (int row = 0; row < height; ++row) {
            pixels[row * width + column] = shade;
        }
    }
    return picture;
}

}  // namespace tornela
