// SPDX-License-Identifier: MIT
#include "GameFont.h"

#include <string>

#include "Fonts.h"
#include "Utf16.h"

namespace tornela {

HFONT CreateGameFont(double points, int dpi) {
    static const std::wstring family = Utf16(font::kFamily);
    // A negative height asks for the height of the letters, as a point size does. TrueType first:
    // Windows then takes Microsoft Sans Serif, the outline face drawn to the classic face's
    // metrics, which stays bold and sharp at every density where the bitmap face has a few sizes.
    // Unsmoothed, as the classic bitmap face always is: smoothed, the outline faces that stand in
    // for it elsewhere (Liberation Sans Bold under Wine) are hinted down to one-pixel stems at this
    // size and read as regular, while unsmoothed their stems keep the bold width.
    return CreateFontW(-font::Pixels(points, dpi), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       family.c_str());
}

}  // namespace tornela
