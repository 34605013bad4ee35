// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>

namespace tornela {

/// The peg's rod, shaded like a cylinder: tan at both edges, pale yellow in the middle. Rendered at
/// the screen's device pixel ratio so it stays sharp on dense screens.
[[nodiscard]] QPixmap PegPicture(qreal devicePixelRatio);

}  // namespace tornela
