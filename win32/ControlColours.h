// SPDX-License-Identifier: MIT
#pragma once

// The colours of the labels and the list, which Windows asks their window for each time it paints
// one of them: the text and background colours the element table gives them.

#include <windows.h>

#include <array>

#include "ElementTable.h"

namespace tornela {

/// The window's own surface, which elements without a colour of their own show.
[[nodiscard]] COLORREF WindowFace();

class ControlColours {
public:
    ControlColours();
    ControlColours(const ControlColours&) = delete;
    ControlColours& operator=(const ControlColours&) = delete;
    ControlColours(ControlColours&&) = delete;
    ControlColours& operator=(ControlColours&&) = delete;
    ~ControlColours();

    /// Sets the colours `element` is painted in into `device` and returns the brush of its
    /// background; null for an element that keeps Windows' own colours.
    [[nodiscard]] HBRUSH Prepare(HDC device, ElementId element) const;

private:
    /// The backgrounds of labels that have a colour of their own; null for the others.
    std::array<HBRUSH, element::kCount> labelBackgrounds_{};
};

}  // namespace tornela
