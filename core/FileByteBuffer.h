#pragma once

// The bytes of an open file through one fixed buffer, so a file of any size is read in constant
// memory.

#include <cstdio>
#include <streambuf>
#include <system_error>
#include <vector>

namespace tornela {

/// A read failure ends the bytes as the end of the file would and is kept for the owner of the file
/// to report, since whoever reads the bytes knows nothing of files.
class FileByteBuffer : public std::streambuf {
public:
    explicit FileByteBuffer(std::FILE& file);

    /// The reason the last read failed; empty while every read succeeded.
    [[nodiscard]] std::error_code ReadError() const noexcept { return readError_; }

protected:
    int_type underflow() override;

private:
    std::FILE& file_;
    std::vector<char> buffer_;
    std::error_code readError_;
};

}  // namespace tornela
