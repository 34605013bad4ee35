// SPDX-License-Identifier: MIT
#pragma once

// Windows takes its texts in UTF-16; the game keeps them in UTF-8.

#include <string>
#include <string_view>

namespace tornela {

[[nodiscard]] std::wstring Utf16(std::string_view utf8);
[[nodiscard]] std::string Utf8(std::wstring_view utf16);

}  // namespace tornela
