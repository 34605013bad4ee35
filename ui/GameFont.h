// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace tornela {

/// The window's bold sans-serif face at `points`, sized on the same 96-dpi grid as the layout.
/// Machines without the classic face get the nearest metric match.
[[nodiscard]] QFont GameFont(double points);

/// The window's family at the application's size and weight, for the message boxes. Left to Qt they
/// take fontconfig's default sans-serif, which may be any face: a monospace one where the
/// Liberation fonts are the only ones installed.
[[nodiscard]] QFont MessageFont();

}  // namespace tornela
