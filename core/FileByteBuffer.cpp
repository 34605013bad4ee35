#include "FileByteBuffer.h"

#include "SystemError.h"

namespace tornela {

namespace {
constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;
}  // namespace

FileByteBuffer::FileByteBuffer(std::FILE& file) : file_(file), buffer_(kBufferBytes) {
    // Our buffer is the only one the bytes need to pass through.
    std::setvbuf(&file_, nullptr, _IONBF, 0);
}

FileByteBuffer::int_type FileByteBuffer::underflow() {
    const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), &file_);
    if (got == 0) {
        if (std::ferror(&file_) != 0) {
            readError_ = LastSystemError();
        }
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

}  // namespace tornela
