// SPDX-License-Identifier: MIT
#pragma once

// Reading a whole file with a time limit. A file Windows calls a disk file may still make a read
// wait for ever: a Linux file such as /proc/kmsg under Wine, which waits for the kernel's next
// message, or a share whose server has stopped answering. Read overlapped, a read that has not
// finished in time is cancelled instead, as the Linux build's non-blocking read returns at once.

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <system_error>

namespace tornela {

/// Every byte of `file`, which was opened with FILE_FLAG_OVERLAPPED, from its start into `bytes`,
/// or the reason there are none: more than `byteLimit` bytes give RingSetErrc::PastByteLimit, and a
/// read that has not finished within `patience` is cancelled and gives RingSetErrc::ReadWouldBlock.
[[nodiscard]] std::error_code ReadAllWithin(HANDLE file, std::size_t byteLimit,
                                            std::chrono::milliseconds patience, std::string& bytes);

}  // namespace tornela
