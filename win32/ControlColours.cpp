// SPDX-License-Identifier: MIT
#include "ControlColours.h"

namespace tornela {

COLORREF WindowFace() { return GetSysColor(COLOR_BTNFACE); }

ControlColours::ControlColours() {
    for (ElementId id = 0; id < element::kCount; ++id) {
        const Element& row = WindowElements().at(id);
        if (row.kind == ElementKind::Label && row.background) {
            labelBackgrounds_.at(id) = CreateSolidBrush(*row.background);
        }
    }
}

ControlColours::~ControlColours() {
    for (const HBRUSH brush : labelBackgrounds_) {
        DeleteObject(brush);
    }
}

HBRUSH ControlColours::Prepare(HDC device, ElementId element) const {
    const Element& row = WindowElements().at(element);
    if (row.textColour) {
        SetTextColor(device, *row.textColour);
    }
    // The list keeps the background of Windows' lists, under the table's text colour.
    if (row.kind == ElementKind::List) {
        SetBkColor(device, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    if (const HBRUSH background = labelBackgrounds_.at(element)) {
        SetBkColor(device, *row.background);
        return background;
    }
    if (!row.textColour) {
        return nullptr;
    }
    // Only a brush returned keeps the text colour set here: Windows' own answer sets its own.
    SetBkColor(device, WindowFace());
    return GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace tornela
