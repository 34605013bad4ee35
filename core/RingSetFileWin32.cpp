// SPDX-License-Identifier: MIT
#include <windows.h>

#include <chrono>
#include <sstream>
#include <string>

#include "OverlappedRead.h"
#include "RingSet.h"
#include "WindowsError.h"
#include "WindowsHandle.h"
#include "WindowsOpenFailure.h"

namespace tornela {

namespace {

// What the folder lists under the name, found without following a link: Windows lists a link to
// nothing with the attributes of the link itself.
ListedAttributes Listed(const std::filesystem::path& file) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(file.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    FindClose(search);
    return found.dwFileAttributes;
}

// Only a disk file within the byte limit is read: a pipe, a console or a device such as NUL may
// never end or make a read wait for ever. The handle is checked, not the name, so that what is
// checked is what is read.
std::error_code Unreadable(HANDLE file) {
    SetLastError(ERROR_SUCCESS);
    if (GetFileType(file) != FILE_TYPE_DISK) {
        return GetLastError() == ERROR_SUCCESS ? make_error_code(RingSetErrc::NotARegularFile)
                                               : LastWindowsError();
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) == 0) {
        return LastWindowsError();
    }
    if (static_cast<unsigned long long>(size.QuadPart) > kRingSetByteLimit) {
        return make_error_code(RingSetErrc::PastByteLimit);
    }
    return {};
}

// Far longer than a disk takes, even one on a network share, and still short enough for a player
// waiting at start-up.
constexpr std::chrono::seconds kReadPatience{10};

}  // namespace

RingSet LoadRingSet(const std::filesystem::path& file) {
    // Shared with writers too, so an editor that keeps the file open does not stop the game.
    const HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    // Each reason is taken before the error is made, which may overwrite the last error.
    if (opened == INVALID_HANDLE_VALUE) {
        const std::error_code failure = LastWindowsError();
        const std::error_code reason = WindowsOpenFailure(failure, Listed(file));
        throw RingSetFileError::ForFile(file, reason);
    }
    const WindowsHandle handle(opened);
    if (const std::error_code reason = Unreadable(handle.Get())) {
        throw RingSetFileError::ForFile(file, reason);
    }
    std::string bytes;
    if (const std::error_code reason = ReadAllWithin(handle.Get(), kRingSetByteLimit, kReadPatience, bytes)) {
        throw RingSetFileError::ForFile(file, reason);
    }
    std::istringstream stream(std::move(bytes));
    return ReadRingSet(stream);
}

}  // namespace tornela
