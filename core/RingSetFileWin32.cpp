// SPDX-License-Identifier: MIT
#include <windows.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "RingSet.h"
#include "WindowsError.h"

namespace tornela {

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) noexcept : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle() { CloseHandle(handle_); }

    [[nodiscard]] HANDLE Get() const noexcept { return handle_; }

private:
    HANDLE handle_;
};

// Windows refuses to open a folder as a file for want of access, which would send the player
// looking at the folder's permissions.
std::error_code OpenFailure(const std::filesystem::path& file) {
    const std::error_code failure = LastWindowsError();
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (failure == std::errc::permission_denied && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    return failure;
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

// Every byte of the file, or the reason there are none. One byte past the limit is asked for, so
// that a file that grew since its size was taken is told from one that ends at the limit.
std::error_code ReadAll(HANDLE file, std::string& bytes) {
    constexpr DWORD kChunk = 4096;
    bytes.clear();
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kChunk);
        DWORD got = 0;
        if (ReadFile(file, bytes.data() + had, kChunk, &got, nullptr) == 0) {
            return LastWindowsError();
        }
        bytes.resize(had + got);
        if (bytes.size() > kRingSetByteLimit) {
            return make_error_code(RingSetErrc::PastByteLimit);
        }
        if (got == 0) {
            return {};
        }
    }
}

}  // namespace

RingSet LoadRingSet(const std::filesystem::path& file) {
    // Shared with writers too, so an editor that keeps the file open does not stop the game.
    const HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Each reason is taken before the error is made, which may overwrite the last error.
    if (opened == INVALID_HANDLE_VALUE) {
        const std::error_code reason = OpenFailure(file);
        throw RingSetFileError::ForFile(file, reason);
    }
    const FileHandle handle(opened);
    if (const std::error_code reason = Unreadable(handle.Get())) {
        throw RingSetFileError::ForFile(file, reason);
    }
    std::string bytes;
    if (const std::error_code reason = ReadAll(handle.Get(), bytes)) {
        throw RingSetFileError::ForFile(file, reason);
    }
    std::istringstream stream(std::move(bytes));
    return ReadRingSet(stream);
}

}  // namespace tornela
