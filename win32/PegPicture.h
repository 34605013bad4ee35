// SPDX-License-Identifier: MIT
#pragma once

// The peg picture: a rod shaded like a lit cylinder, drawn at the window's density.

#include <windows.h>

namespace tornela {

/// A new bitmap of the picture's design size scaled from 96 dpi to `dpi`; the caller deletes it.
[[nodiscard]] HBITMAP CreatePegPicture(int dpi);

}  // namespace tornela
