// SPDX-License-Identifier: MIT
#pragma once

// The density a window is shown at, on every Windows from 7 on. Windows 10 tells each monitor's
// own; older ones have one density for the whole system, and lack the functions that tell more,
// so those are looked up when the game runs rather than linked.

#include <windows.h>

namespace tornela {

/// Dots per inch of the monitor the window is on (the system's where Windows cannot tell).
[[nodiscard]] int WindowDpi(HWND window);

/// The outer size of a window of this style whose client area is `client`, at `dpi`.
[[nodiscard]] SIZE OuterSize(SIZE client, DWORD style, DWORD extendedStyle, int dpi);

}  // namespace tornela
