// SPDX-License-Identifier: MIT
#pragma once

// Where the game's elements stand on screen against where the layout puts them at a density: the
// check that a change of density reached every element.

#include <windows.h>

#include <string>

namespace tornela::probe {

/// Compares the place of every element of the game's window that keeps its place (all but the
/// board's rings, whose places follow the game), found by their control identifiers, and with
/// `clientArea` the window's client area too, with the layout at `dpi`. Returns one line for each
/// that differs; empty when all agree.
[[nodiscard]] std::string LayoutDifferences(HWND game, int dpi, bool clientArea);

}  // namespace tornela::probe
