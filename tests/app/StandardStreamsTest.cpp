// SPDX-License-Identifier: MIT
// A game started with its standard streams closed gets them on /dev/null, in a child process of
// the test's own so the test's streams stay as they are.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "StandardStreams.h"

namespace tornela {
namespace {

bool IsDevNull(int descriptor) {
    struct stat stream {};
    struct stat devNull {};
    return ::fstat(descriptor, &stream) == 0 && ::stat("/dev/null", &devNull) == 0 &&
           S_ISCHR(stream.st_mode) && stream.st_rdev == devNull.st_rdev;
}

// The child says how it went by its exit status: 0 when every check held, else the first that failed.
int OpenedOnDevNull() {
    ::close(STDIN_FILENO);
    ::close(STDERR_FILENO);
    const int stdoutFlags = ::fcntl(STDOUT_FILENO, F_GETFL);
    OpenClosedStandardStreams();
    if (!IsDevNull(STDIN_FILENO) || (::fcntl(STDIN_FILENO, F_GETFL) & O_ACCMODE) != O_RDONLY) {
        return 1;
    }
    if (!IsDevNull(STDERR_FILENO) || (::fcntl(STDERR_FILENO, F_GETFL) & O_ACCMODE) != O_WRONLY) {
        return 2;
    }
    // An open stream is left as it was.
    if (::fcntl(STDOUT_FILENO, F_GETFL) != stdoutFlags) {
        return 3;
    }
    // The next file opened gets a number past the standard streams.
    return ::open("/dev/null", O_RDONLY) > STDERR_FILENO ? 0 : 4;
}

TEST(StandardStreams, ClosedOnesAreOpenedOnDevNull) {
    EXPECT_EXIT(std::_Exit(OpenedOnDevNull()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tornela
