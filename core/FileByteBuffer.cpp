// SPDX-License-Identifier: MIT
#include "FileByteBuffer.h"

#include <unistd.h>

#include <cerrno>

#include "RingSet.h"
#include "SystemError.h"

namespace tornela {

FileByteBuffer::FileByteBuffer(int descriptor, std::size_t byteLimit) noexcept
    : descriptor_(descriptor), bytesLeft_(byteLimit) {}

FileByteBuffer::int_type FileByteBuffer::underflow() {
    if (readError_) {
        return traits_type::eof();
    }
    // Always a whole buffer: some /proc files refuse reads of other sizes, and a read that brings
    // more than the limit has left is what tells a longer file from one that ends at the limit.
    char* const readBytes = buffer_.data() + 1;
    ssize_t got = 0;
    do {
        got = ::read(descriptor_, readBytes, kReadSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        const std::error_code failure = LastSystemError();
        readError_ = failure == std::errc::operation_would_block
                         ? make_error_code(RingSetErrc::ReadWouldBlock)
                         : failure;
        return traits_type::eof();
    }
    const auto count = static_cast<std::size_t>(got);
    if (count > bytesLeft_) {
        readError_ = make_error_code(RingSetErrc::PastByteLimit);
        return traits_type::eof();
    }
    if (count == 0) {
        return traits_type::eof();
    }
    bytesLeft_ -= count;
    char* putBack = readBytes;
    if (gptr() != nullptr && gptr() > eback()) {
        buffer_.front() = *(gptr() - 1);
        putBack = buffer_.data();
    }
    setg(putBack, readBytes, readBytes + count);
    return traits_type::to_int_type(*gptr());
}

}  // namespace tornela
