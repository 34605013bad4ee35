// SPDX-License-Identifier: MIT
#include "OverlappedRead.h"

#include <cstdint>
#include <optional>

#include "RingSet.h"
#include "WindowsError.h"
#include "WindowsHandle.h"

namespace tornela {

namespace {

// What a failed read means: nothing at the end of the file, else the reason to give.
std::optional<std::error_code> ReadFailure(DWORD failure) {
    switch (failure) {
        case ERROR_HANDLE_EOF:
            return std::nullopt;
        // Wine hands on a Linux read that would wait (EAGAIN, from a file opened without blocking)
        // as a sharing violation, which Windows itself reports only when a file is opened.
        case ERROR_SHARING_VIOLATION:
        case ERROR_OPERATION_ABORTED:
            return make_error_code(RingSetErrc::ReadWouldBlock);
        default:
            return WindowsError(failure);
    }
}

// One read of up to `size` bytes at `offset`: how many it gave (0 at the end of the file), or why
// it gave none.
std::error_code ReadAt(HANDLE file, const WindowsHandle& done, std::uint64_t offset, char* into, DWORD size,
                       std::chrono::milliseconds patience, DWORD& got) {
    constexpr unsigned kDwordBits = 32;
    OVERLAPPED request{};
    request.Offset = static_cast<DWORD>(offset);
    request.OffsetHigh = static_cast<DWORD>(offset >> kDwordBits);
    request.hEvent = done.Get();
    got = 0;
    if (ReadFile(file, into, size, nullptr, &request) == 0) {
        const DWORD failure = GetLastError();
        if (failure != ERROR_IO_PENDING) {
            return ReadFailure(failure).value_or(std::error_code());
        }
        if (WaitForSingleObject(done.Get(), static_cast<DWORD>(patience.count())) == WAIT_TIMEOUT) {
            // The system writes into the buffer until the read is over, so the cancel is waited for;
            // a read that ended meanwhile counts as it ended.
            CancelIoEx(file, &request);
        }
    }
    if (GetOverlappedResult(file, &request, &got, TRUE) == 0) {
        return ReadFailure(GetLastError()).value_or(std::error_code());
    }
    return {};
}

}  // namespace

std::error_code ReadAllWithin(HANDLE file, std::size_t byteLimit, std::chrono::milliseconds patience,
                              std::string& bytes) {
    constexpr DWORD kChunk = 4096;
    const WindowsHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!done.Valid()) {
        return LastWindowsError();
    }
    bytes.clear();
    // One byte past the limit is asked for, so that a file that grew since its size was taken is
    // told from one that ends at the limit.
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kChunk);
        DWORD got = 0;
        if (const std::error_code failure =
                ReadAt(file, done, had, bytes.data() + had, kChunk, patience, got)) {
            return failure;
        }
        bytes.resize(had + got);
        if (bytes.size() > byteLimit) {
            return make_error_code(RingSetErrc::PastByteLimit);
        }
        if (got == 0) {
            return {};
        }
    }
}

}  // namespace tornela
