// SPDX-License-Identifier: MIT
#include "BoxPlacement.h"

#include <QScreen>
#include <QWidget>

namespace tornela {

void PlaceInTheMiddleOfTheScreen(QWidget& window) {
    // Lines up the window's centre with the centre of the screen's available area, which leaves
    // out task bars.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

}  // namespace tornela
