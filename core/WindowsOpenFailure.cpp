// SPDX-License-Identifier: MIT
#include "WindowsOpenFailure.h"

#include <windows.h>

#include "RingSet.h"
#include "WindowsError.h"

namespace tornela {

std::error_code WindowsOpenFailure(std::error_code failure, ListedAttributes listed) {
    if (!listed) {
        return failure;
    }
    if (failure == std::errc::permission_denied && (*listed & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (failure == std::errc::no_such_file_or_directory && (*listed & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return make_error_code(RingSetErrc::LinkLeadsNowhere);
    }
    // A socket is listed as a plain file but opens as a device that does not exist (as under Wine),
    // or as a file the system cannot reach (as Windows' own sockets and the links of Linux programs
    // on Windows).
    if ((failure == WindowsError(kErrorNoSuchDevice) || failure == WindowsError(ERROR_CANT_ACCESS_FILE)) &&
        (*listed & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return make_error_code(RingSetErrc::NotARegularFile);
    }
    return failure;
}

}  // namespace tornela
