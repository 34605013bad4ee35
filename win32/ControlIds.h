// SPDX-License-Identifier: MIT
#pragma once

// The identifiers of the window's elements, by which Windows and the tools that look at a running
// game tell them apart.

#include "ElementTable.h"

namespace tornela::control {

/// An element's identifier is this plus its place in the element table.
inline constexpr int kFirstElement = 100;
[[nodiscard]] constexpr int OfElement(ElementId element) { return kFirstElement + static_cast<int>(element); }

inline constexpr int kTime = OfElement(element::kTime);          // lblTime
inline constexpr int kMoveList = OfElement(element::kMoveList);  // List1

}  // namespace tornela::control
