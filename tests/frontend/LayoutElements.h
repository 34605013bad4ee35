// SPDX-License-Identifier: MIT
#pragma once

// Every element of the window that has a place, by the name each window gives it, where it stands
// when the window is created, read from the element table: the one list that the layout's
// properties are checked over and that each toolkit's window is checked against.

#include <string>
#include <vector>

#include "ElementTable.h"
#include "RingSet.h"
#include "Twips.h"

namespace tornela::test {

struct LaidOutElement {
    std::string name;
    TwipBox box;
    /// The part of the window the element belongs to. Elements of one part cover each other by
    /// design (a platform's rings, peg and base area; the steps of the preview column); elements of
    /// two parts never do.
    std::string part;
};

/// The part of the window an element of the table belongs to.
[[nodiscard]] inline std::string PartOf(ElementId id) {
    const Element& row = WindowElements().at(id);
    if (row.platform) {
        return "platform " + std::to_string(*row.platform);
    }
    if (id >= element::Preview(1) && id <= element::Preview(kMaxRings)) {
        return "preview column";
    }
    return row.name;
}

/// Every element of the window's table, where it is made.
[[nodiscard]] inline std::vector<LaidOutElement> LayoutElements() {
    std::vector<LaidOutElement> elements;
    for (ElementId id = 0; id < element::kCount; ++id) {
        elements.push_back({WindowElements().at(id).name, WindowElements().at(id).box, PartOf(id)});
    }
    return elements;
}

}  // namespace tornela::test
