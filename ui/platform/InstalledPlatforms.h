// SPDX-License-Identifier: MIT
#pragma once

// Part of the DisplayChoice workaround (DisplayChoice.h): which platforms Qt could load, so that a
// name in the player's QT_QPA_PLATFORM that Qt has not is known before Qt aborts on it.

#include <string>
#include <vector>

namespace tornela::platform {

/// The names, in lower case, under which Qt finds a platform plugin: the keys of each plugin in
/// the platforms folders of Qt's plugin paths and of QT_QPA_PLATFORM_PLUGIN_PATH, read from the
/// plugins' metadata without loading them. Callable before the application is made.
[[nodiscard]] std::vector<std::string> InstalledPlatforms();

}  // namespace tornela::platform
