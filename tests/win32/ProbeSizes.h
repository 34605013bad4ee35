// SPDX-License-Identifier: MIT
#pragma once

// The height of the type of the game's elements and the size of its peg pictures against what
// the window's density asks for, read inside the game's process by probe_hook.dll.

#include <windows.h>

#include <optional>
#include <string>

namespace tornela::probe {

/// One line for each element whose type or picture is not of its size at `dpi`: empty when all
/// agree; nothing when the game's process did not answer.
[[nodiscard]] std::optional<std::string> SizeDifferences(HWND game, int dpi);

}  // namespace tornela::probe
