// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace tornela {

/// A path as the player reads it, in UTF-8 with the system's own separators.
[[nodiscard]] inline std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

}  // namespace tornela
