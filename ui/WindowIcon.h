// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

namespace tornela {

/// The game's emblem at `size` pixels square: a grey three-sided solid, lit from the left, on a
/// transparent background.
[[nodiscard]] QImage WindowIconImage(int size);

/// The window icon at 16 and 32 pixels.
[[nodiscard]] QIcon WindowIcon();

}  // namespace tornela
