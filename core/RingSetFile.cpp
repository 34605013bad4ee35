// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <istream>
#include <limits>

#include "FileByteBuffer.h"
#include "RingSet.h"
#include "SystemError.h"

namespace tornela {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) noexcept : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() { ::close(descriptor_); }

    [[nodiscard]] int Get() const noexcept { return descriptor_; }

private:
    int descriptor_;
};

// Some of the system's reasons mislead a player: a link to nothing is reported as a missing file,
// though the player sees the link listed in the folder; a socket as a device that is not there.
std::error_code OpenFailure(const std::filesystem::path& file) {
    const std::error_code failure = LastSystemError();
    struct stat found {};
    if (failure == std::errc::no_such_file_or_directory && ::lstat(file.c_str(), &found) == 0 &&
        S_ISLNK(found.st_mode)) {
        return make_error_code(RingSetErrc::LinkLeadsNowhere);
    }
    if (failure == std::errc::no_such_device_or_address && ::stat(file.c_str(), &found) == 0 &&
        S_ISSOCK(found.st_mode)) {
        return make_error_code(RingSetErrc::NotARegularFile);
    }
    // A lease another program holds on the file; as with a read, waiting might take for ever.
    if (failure == std::errc::operation_would_block) {
        return make_error_code(RingSetErrc::ReadWouldBlock);
    }
    return failure;
}

// Opening may be interrupted by a signal, on a network file system for one; that is no reason.
int OpenToRead(const std::filesystem::path& file) {
    int descriptor = -1;
    do {
        // Non-blocking, so that neither opening a named pipe nor reading a file such as /proc/kmsg
        // waits for a writer that may never come.
        descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Only a regular file within the byte limit is read. The descriptor is checked, not the name, so
// that what is checked is what is read.
std::error_code Unreadable(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!S_ISREG(status.st_mode)) {
        return make_error_code(RingSetErrc::NotARegularFile);
    }
    // /proc files report a size of 0 whatever they hold; for them the reader counts the bytes.
    if (static_cast<std::uintmax_t>(status.st_size) > kRingSetByteLimit) {
        return make_error_code(RingSetErrc::PastByteLimit);
    }
    return {};
}

}  // namespace

RingSet LoadRingSet(const std::filesystem::path& file) {
    const int descriptor = OpenToRead(file);
    // Each reason is taken before the error is made, whose getcwd may overwrite errno.
    if (descriptor < 0) {
        const std::error_code reason = OpenFailure(file);
        throw RingSetFileError::ForFile(file, reason);
    }
    const FileDescriptor handle(descriptor);
    struct stat status {};
    if (::fstat(handle.Get(), &status) != 0) {
        const std::error_code reason = LastSystemError();
        throw RingSetFileError::ForFile(file, reason);
    }
    if (const std::error_code reason = Unreadable(status)) {
        throw RingSetFileError::ForFile(file, reason);
    }

    FileByteBuffer buffer(handle.Get(), kRingSetByteLimit);
    std::istream bytes(&buffer);
    RingSet rings = ReadRingSet(bytes);
    // The file must also end within the limit, however early its rings came: a file that reports
    // no size, such as /proc/kmsg with the kernel's messages and then a wait for the next one,
    // would otherwise give a game on one start and hang or fail on the next.
    bytes.ignore(std::numeric_limits<std::streamsize>::max());
    if (buffer.ReadError()) {
        throw RingSetFileError::ForFile(file, buffer.ReadError());
    }
    return rings;
}

}  // namespace tornela
