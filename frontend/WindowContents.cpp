// SPDX-License-Identifier: MIT
#include "WindowContents.h"

namespace tornela {

WindowContents::WindowContents() {
    // Copies each table row in id order; every element starts shown, while windowShown stays
    // false.
    for (ElementId id = 0; id < element::kCount; ++id) {
        const Element& row = WindowElements().at(id);
        boxes.at(id) = row.box;
        shown.at(id) = true;
        backgrounds.at(id) = row.background;
    }
}

}  // namespace tornela
