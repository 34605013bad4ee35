// SPDX-License-Identifier: MIT
#pragma once

// The toolkit-free values of the frontend folder as Qt takes them.

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "ColorCode.h"
#include "Colours.h"
#include "Twips.h"

namespace tornela {

/// A box at the layout's own density: Qt scales logical pixels on dense screens itself.
[[nodiscard]] inline QRect ToQRect(TwipBox box) {
    const PixelBox pixels = ToPixels(box);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

[[nodiscard]] inline QColor ToQColor(ColorValue value) {
    return {static_cast<int>(colour::Red(value)), static_cast<int>(colour::Green(value)),
            static_cast<int>(colour::Blue(value))};
}

[[nodiscard]] inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace tornela
