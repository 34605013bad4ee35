// SPDX-License-Identifier: MIT
#include "WindowsError.h"

#include <windows.h>

#include <string>

namespace tornela {

namespace {

class WindowsCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "tornela.windows"; }

    // The system's own words, in the language of its installation; empty where it has none.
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
        return message;
    }

    // The errors a file being opened or read can meet, each as the trouble a player has to see to;
    // the rest keep their own number.
    [[nodiscard]] std::error_condition default_error_condition(int code) const noexcept override {
        switch (static_cast<DWORD>(code)) {
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND:
            case ERROR_INVALID_DRIVE:
            case ERROR_BAD_NETPATH:
            case ERROR_BAD_NET_NAME:
            // Another program has deleted the file, and it goes once the last program lets go of it.
            case ERROR_DELETE_PENDING:
                return std::errc::no_such_file_or_directory;
            // A name in the path that is a file, not a folder.
            case ERROR_DIRECTORY:
                return std::errc::not_a_directory;
            case ERROR_ACCESS_DENIED:
            case ERROR_NETWORK_ACCESS_DENIED:
                return std::errc::permission_denied;
            case ERROR_SHARING_VIOLATION:
            case ERROR_LOCK_VIOLATION:
                return std::errc::device_or_resource_busy;
            // Symbolic links that lead round in a circle.
            case ERROR_CANT_RESOLVE_FILENAME:
                return std::errc::too_many_symbolic_link_levels;
            case kErrorNoSuchDevice:
                return std::errc::no_such_device;
            case ERROR_TOO_MANY_OPEN_FILES:
                return std::errc::too_many_files_open;
            case ERROR_NOT_ENOUGH_MEMORY:
            case ERROR_OUTOFMEMORY:
            case ERROR_NO_SYSTEM_RESOURCES:
            case ERROR_NOT_ENOUGH_QUOTA:
            case ERROR_COMMITMENT_LIMIT:
                return std::errc::not_enough_memory;
            case ERROR_FILENAME_EXCED_RANGE:
                return std::errc::filename_too_long;
            // A file on a network share whose server cannot be reached (any more).
            case ERROR_NETNAME_DELETED:
            case ERROR_UNEXP_NET_ERR:
            case ERROR_DEV_NOT_EXIST:
            case ERROR_NETWORK_UNREACHABLE:
            case ERROR_HOST_UNREACHABLE:
                return std::errc::network_unreachable;
            // The disk or the drive fails, or is not there: a card reader without its card, a USB
            // stick pulled out.
            case ERROR_READ_FAULT:
            case ERROR_CRC:
            case ERROR_SECTOR_NOT_FOUND:
            case ERROR_IO_DEVICE:
            case ERROR_GEN_FAILURE:
            case ERROR_NOT_READY:
            case ERROR_NO_MEDIA_IN_DRIVE:
            case ERROR_DEVICE_NOT_CONNECTED:
            case ERROR_MEDIA_CHANGED:
            case ERROR_SEM_TIMEOUT:
            case ERROR_FILE_CORRUPT:
            case ERROR_DISK_CORRUPT:
            case ERROR_DISK_OPERATION_FAILED:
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
