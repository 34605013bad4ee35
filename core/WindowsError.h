// SPDX-License-Identifier: MIT
#pragma once

// The error a failed Windows call left behind, as an error code that compares equal to the
// portable conditions the player's reasons are written for: a missing file is
// std::errc::no_such_file_or_directory here as on any other system.

#include <system_error>

namespace tornela {

/// ERROR_NO_SUCH_DEVICE, "a device which does not exist was specified", which MinGW-w64's headers
/// lack: Wine's answer when a socket is opened as a file.
inline constexpr unsigned long kErrorNoSuchDevice = 433;

/// Windows' error `code` (a DWORD from GetLastError). Its message() is the system's own text,
/// empty where Windows has none for the code.
[[nodiscard]] std::error_code WindowsError(unsigned long code) noexcept;

/// The error of the Windows call that just failed; a failure that set none is reported as an
/// input/output error, so that no failure goes without a reason.
[[nodiscard]] std::error_code LastWindowsError() noexcept;

}  // namespace tornela
