// SPDX-License-Identifier: MIT
#pragma once

// What the game has set in its window so far, element by element: a front end that makes its
// window after the game has started, or makes it anew, makes every element as it stands here, with
// the game's log in its list, and needs no copy of its own.

#include <array>
#include <optional>
#include <string>

#include "ColorCode.h"
#include "ElementTable.h"
#include "Twips.h"

namespace tornela {

struct WindowContents {
    /// Every element as the element table makes it, the window not yet shown.
    WindowContents();

    std::array<TwipBox, element::kCount> boxes{};
    std::array<bool, element::kCount> shown{};
    /// Nothing: the toolkit's own face, as the table has it.
    std::array<std::optional<ColorValue>, element::kCount> backgrounds{};
    /// Empty before the clock's first tick.
    std::string clock;
    bool windowShown = false;
};

}  // namespace tornela
