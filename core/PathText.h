// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace tornela {

/// A path as the player reads it, in UTF-8 with the system's own separators. Windows allows names
/// that UTF-8 cannot hold (a UTF-16 surrogate without its partner); each such unit is shown as
/// U+FFFD, the replacement character, so that naming a path never fails.
[[nodiscard]] std::string PathText(const std::filesystem::path& path);

}  // namespace tornela
