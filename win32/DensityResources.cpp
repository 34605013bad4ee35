// SPDX-License-Identifier: MIT
#include "DensityResources.h"

#include "Fonts.h"
#include "GameFont.h"
#include "PegPicture.h"

namespace tornela {

DensityResources::DensityResources(int dpi)
    : font_(CreateGameFont(font::kPoints, dpi)),
      smallFont_(CreateGameFont(font::kSmallPoints, dpi)),
      pegPicture_(CreatePegPicture(dpi)) {}

DensityResources::~DensityResources() {
    DeleteObject(font_);
    DeleteObject(smallFont_);
    DeleteObject(pegPicture_);
}

// The table sizes its type in these two sizes only.
HFONT DensityResources::FontOf(double points) const noexcept {
    return points == font::kSmallPoints ? smallFont_ : font_;
}

}  // namespace tornela
