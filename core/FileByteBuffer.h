// SPDX-License-Identifier: MIT
#pragma once

// The bytes of an open file through one small fixed buffer, so a file of any kind is read in
// constant memory and never for ever.

#include <array>
#include <cstddef>
#include <streambuf>
#include <system_error>

namespace tornela {

/// Reads a file descriptor opened with O_NONBLOCK, up to a byte limit. A failed read, a read that
/// would block (RingSetErrc::ReadWouldBlock) or bytes past the limit (RingSetErrc::PastByteLimit)
/// end the bytes as the end of the file would, and the reason is kept for the owner of the file to
/// report, since whoever reads the bytes knows nothing of files.
class FileByteBuffer : public std::streambuf {
public:
    /// Reads `descriptor`, which stays open and owned by the caller.
    FileByteBuffer(int descriptor, std::size_t byteLimit) noexcept;

    /// Why the bytes ended early; empty while every read succeeded.
    [[nodiscard]] std::error_code ReadError() const noexcept { return readError_; }

protected:
    int_type underflow() override;

private:
    int descriptor_;
    std::size_t bytesLeft_;
    std::error_code readError_;
    static constexpr std::size_t kReadSize = 4096;
    /// One byte before each read's bytes keeps the last byte of the read before, so that a byte
    /// just taken can always be put back.
    std::array<char, 1 + kReadSize> buffer_{};
};

}  // namespace tornela
