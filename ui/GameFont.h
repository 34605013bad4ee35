#pragma once

#include <QFont>

namespace tornela {

/// The window's bold sans-serif face at `points`, sized on the same 96-dpi grid as the layout.
/// Machines without the classic face get the nearest metric match.
[[nodiscard]] QFont GameFont(double points);

}  // namespace tornela
