#include <cstdio>
#include <istream>
#include <memory>

#include "FileByteBuffer.h"
#include "RingSet.h"
#include "SystemError.h"

namespace tornela {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

RingSet LoadRingSet(const std::filesystem::path& file) {
    std::error_code failure;
    // The player is shown where the file was looked for, which a bare "pr.ini" would not tell.
    const std::filesystem::path shownPath = std::filesystem::absolute(file, failure);
    if (failure) {
        throw RingSetFileError(file, failure);
    }

    // Only a regular file is opened: a named pipe would hold up the start until someone wrote to it,
    // and a device such as /dev/zero never ends. status() follows symbolic links, so a link to such
    // a file is refused as well.
    const std::filesystem::file_status status = std::filesystem::status(shownPath, failure);
    if (failure) {
        throw RingSetFileError(shownPath, failure);
    }
    if (std::filesystem::is_directory(status)) {
        throw RingSetFileError(shownPath, std::make_error_code(std::errc::is_a_directory));
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw RingSetFileError(shownPath, make_error_code(RingSetErrc::NotARegularFile));
    }

    const FileHandle handle(std::fopen(shownPath.c_str(), "rb"));
    if (!handle) {
        throw RingSetFileError(shownPath, LastSystemError());
    }
    FileByteBuffer buffer(*handle);
    std::istream bytes(&buffer);
    RingSet rings = ReadRingSet(bytes);
    if (buffer.ReadError()) {
        throw RingSetFileError(shownPath, buffer.ReadError());
    }
    return rings;
}

}  // namespace tornela
