// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "FileByteBuffer.h"
#include "ReaderReason.h"
#include "RingSet.h"

namespace tornela {
namespace {

using test::Reason;

// A non-blocking pipe stands for files whose size the system does not know: its bytes can only be
// counted, and an empty one whose writer stays open never ends.
class FileByteBufferTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::pipe2(ends.data(), O_NONBLOCK | O_CLOEXEC), 0); }
    void TearDown() override {
        ::close(ends[0]);
        CloseWriter();
    }

    void Write(const std::string& bytes) const {
        ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void CloseWriter() {
        if (ends[1] >= 0) {
            ::close(ends[1]);
            ends[1] = -1;
        }
    }
    // Every byte the buffer gives with a limit of five bytes.
    std::string ReadAll() {
        buffer.emplace(ends[0], kLimit);
        return {std::istreambuf_iterator<char>(&*buffer), std::istreambuf_iterator<char>()};
    }

    static constexpr std::size_t kLimit = 5;
    std::array<int, 2> ends{-1, -1};
    std::optional<FileByteBuffer> buffer;
};

TEST_F(FileByteBufferTest, GivesEveryByteUpToTheLimit) {
    Write("12345");
    CloseWriter();
    EXPECT_EQ(ReadAll(), "12345");
    EXPECT_FALSE(buffer->ReadError());
}

TEST_F(FileByteBufferTest, RefusesBytesPastTheLimit) {
    Write("123456");
    CloseWriter();
    EXPECT_EQ(ReadAll(), "");
    EXPECT_EQ(Reason(buffer->ReadError()), Reason(RingSetErrc::PastByteLimit));
}

TEST_F(FileByteBufferTest, StopsWhereReadingWouldWait) {
    Write("12");
    EXPECT_EQ(ReadAll(), "12");
    EXPECT_EQ(Reason(buffer->ReadError()), Reason(RingSetErrc::ReadWouldBlock));
}

TEST_F(FileByteBufferTest, KeepsTheSystemsReasonForAFailedRead) {
    buffer.emplace(-1, kLimit);
    EXPECT_EQ(buffer->sgetc(), std::char_traits<char>::eof());
    EXPECT_EQ(Reason(buffer->ReadError()), Reason(std::errc::bad_file_descriptor));
}

}  // namespace
}  // namespace tornela
