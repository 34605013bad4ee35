// SPDX-License-Identifier: MIT
#pragma once

// A Windows handle of the kind CloseHandle closes (a file, an event, a process), closed when it
// goes out of scope.

#include <windows.h>

namespace tornela {

class WindowsHandle {
public:
    explicit WindowsHandle(HANDLE handle) noexcept : handle_(handle) {}
    WindowsHandle(const WindowsHandle&) = delete;
    WindowsHandle& operator=(const WindowsHandle&) = delete;
    WindowsHandle(WindowsHandle&&) = delete;
    WindowsHandle& operator=(WindowsHandle&&) = delete;
    ~WindowsHandle() {
        if (Valid()) {
            CloseHandle(handle_);
        }
    }

    [[nodiscard]] HANDLE Get() const noexcept { return handle_; }
    /// Calls that fail return either null or INVALID_HANDLE_VALUE, each its own.
    [[nodiscard]] bool Valid() const noexcept {
        return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

}  // namespace tornela
