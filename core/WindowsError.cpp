// SPDX-License-Identifier: MIT
#include "WindowsError.h"

#include <windows.h>

#include <string>

namespace tornela {

namespace {

class WindowsCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "tornela.windows"; }

    // The system's own words, in the language of its installation.
    [[nodiscard]] std::string message(int code) const override {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::string message;
        if (length != 0) {
            const int bytes =
                WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
            message.resize(static_cast<std::size_t>(bytes));
            WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), message.data(), bytes, nullptr,
                                nullptr);
            LocalFree(text);
        }
        // Windows ends its texts with a full stop and a line break, which the caller adds itself.
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                    message.back() == ' ' || message.back() == '.')) {
            message.pop_back();
        }
        return message.empty() ? "Windows error " + std::to_string(code) : message;
    }

    // Only the errors a file being opened or read can meet; the rest keep their own number.
    [[nodiscard]] std::error_condition default_error_condition(int code) const noexcept override {
        switch (static_cast<DWORD>(code)) {
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND:
            case ERROR_INVALID_DRIVE:
            case ERROR_BAD_NETPATH:
            case ERROR_BAD_NET_NAME:
                return std::errc::no_such_file_or_directory;
            case ERROR_ACCESS_DENIED:
                return std::errc::permission_denied;
            case ERROR_SHARING_VIOLATION:
            case ERROR_LOCK_VIOLATION:
                return std::errc::device_or_resource_busy;
            case ERROR_TOO_MANY_OPEN_FILES:
                return std::errc::too_many_files_open;
            case ERROR_NOT_ENOUGH_MEMORY:
            case ERROR_OUTOFMEMORY:
                return std::errc::not_enough_memory;
            case ERROR_FILENAME_EXCED_RANGE:
                return std::errc::filename_too_long;
            case ERROR_READ_FAULT:
            case ERROR_CRC:
            case ERROR_SECTOR_NOT_FOUND:
            case ERROR_IO_DEVICE:
                return std::errc::io_error;
            default:
                return {code, *this};
        }
    }
};

}  // namespace

std::error_code WindowsError(unsigned long code) noexcept {
    static const WindowsCategory category;
    return {static_cast<int>(code), category};
}

std::error_code LastWindowsError() noexcept {
    const DWORD code = GetLastError();
    return code != ERROR_SUCCESS ? WindowsError(code) : std::make_error_code(std::errc::io_error);
}

}  // namespace tornela
