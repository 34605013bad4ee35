// SPDX-License-Identifier: MIT
#pragma once

// Where a drag ends: a move's target is the platform under the pointer when the button comes up,
// whichever element was pressed.

#include <optional>

#include "Board.h"
#include "ElementTable.h"

namespace tornela {

/// The platform a release lands on, given what the front end found under the pointer on the whole
/// screen: `under` is the window's element there, or nothing where the pointer is over anything
/// else (another program's window lying over the board, a message box, the window's bare surface).
/// Nothing unless that element is one of a platform's.
[[nodiscard]] std::optional<PlatformIndex> ReleaseTarget(std::optional<ElementId> under);

}  // namespace tornela
