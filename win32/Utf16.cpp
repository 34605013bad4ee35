// SPDX-License-Identifier: MIT
#include "Utf16.h"

#include <windows.h>

namespace tornela {

std::wstring Utf16(std::string_view utf8) {
    // MultiByteToWideChar fails when given no bytes to convert, so an empty text returns empty at
    // once.
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    // The first call, with no buffer, returns how many UTF-16 units the text needs; because the
    // length is given explicitly, no terminating null is counted, so the string holds exactly the
    // text.
    std::wstring text(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

std::string Utf8(std::wstring_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf16.size());
    // Sized as in Utf16: a first call with no buffer counts the UTF-8 bytes, and the second fills
    // them.
    std::string text(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), static_cast<int>(text.size()), nullptr,
                        nullptr);
    return text;
}

}  // namespace tornela
