// SPDX-License-Identifier: MIT
#pragma once

// The window's type at the window's density.

#include <windows.h>

namespace tornela {

/// A new bold Cyrillic font of the game's face, `points` high at 96 dpi scaled to `dpi` on the
/// layout's grid; the caller deletes it.
[[nodiscard]] HFONT CreateGameFont(double points, int dpi);

}  // namespace tornela
