// SPDX-License-Identifier: MIT
#include "PegPicture.h"

#include <cstdint>

#include "Colours.h"
#include "PegShade.h"
#include "Twips.h"
#include "WindowLayout.h"

namespace tornela {

namespace {

// The shade of one column, sampled at its centre, as a 32-bit DIB holds it: blue in the low byte.
std::uint32_t ShadeAt(int column, int width) {
    const ColorValue shade = PegShadeAt((column + 0.5) / width);
    return colour::Blue(shade) | colour::Green(shade) << 8U | colour::Red(shade) << 16U;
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
