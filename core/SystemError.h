// SPDX-License-Identifier: MIT
#pragma once

// The error a failed C library call left in errno, as an error code.

#include <cerrno>
#include <system_error>

namespace tornela {

/// The system's error number of the call that just failed; a failure that set none is reported as
/// an input/output error, so that no failure goes without a reason.
[[nodiscard]] inline std::error_code LastSystemError() {
    const int number = errno;
    return number != 0 ? std::error_code(number, std::system_category())
                       : std::make_error_code(std::errc::io_error);
}

}  // namespace tornela
