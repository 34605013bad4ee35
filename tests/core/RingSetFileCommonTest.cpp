// SPDX-License-Identifier: MIT
// What the ring set file reader does on every system; each system's own files are in its own test.

#include <fstream>
#include <string>
#include <vector>

#include "RingSetFileCommon.h"
#include "RingSetTestData.h"

namespace tornela::test {

namespace fs = std::filesystem;

void ExpectReadsPrIniInWorkingFolder(const fs::path& expected) {
    try {
        static_cast<void>(LoadRingSet());
        FAIL() << "a missing pr.ini was loaded";
    } catch (const RingSetFileError& error) {
        EXPECT_EQ(error.Path(), expected);
        EXPECT_EQ(Reason(error.Reason()), Reason(std::errc::no_such_file_or_directory));
    }
    std::ofstream("pr.ini", std::ios::binary) << kRedBytes << "\r\n" << kOrangeBytes;
    EXPECT_EQ(CodesOf(LoadRingSet()), (std::vector<std::string>{"Кр", "Ор"}));
}

Reason RefusalOf(const fs::path& file) {
    try {
        static_cast<void>(LoadRingSet(file));
    } catch (const RingSetFileError& error) {
        EXPECT_EQ(error.Path(), fs::absolute(file));
        return error.Reason();
    }
    ADD_FAILURE() << file << " was loaded";
    return std::error_code();
}

// Anything but a regular file within the byte limit is refused before a byte of it is read: a pipe
// or a device could make the start wait for ever, or feed bytes for ever.
TEST_P(RingSetFileRefusal, GivesTheReasonAndTheFullPath) {
    const fs::path file = GetParam().make(scratch);
    EXPECT_EQ(RefusalOf(file), GetParam().reason);
}

TEST(RingSetFile, LoadsTheSampleThatShipsWithTheGame) {
    EXPECT_EQ(CodesOf(LoadRingSet(TORNELA_SAMPLE_RING_SET)),
              (std::vector<std::string>{"Кр", "Ор", "Жл", "Зл", "Гл"}));
}

fs::path Missing(const ScratchDirectory& scratch) { return scratch.Path() / "pr.ini"; }

fs::path Folder(const ScratchDirectory& scratch) {
    fs::create_directory(scratch.Path() / "pr.ini");
    return scratch.Path() / "pr.ini";
}

namespace {

// Sparse where the file system allows it, so that they take no room on the disk.
fs::path OfSize(const ScratchDirectory& scratch, std::uintmax_t bytes) {
    fs::path file = scratch.Write("pr.ini", kRedBytes);
    fs::resize_file(file, bytes);
    return file;
}

}  // namespace

fs::path JustPastTheLimit(const ScratchDirectory& scratch) { return OfSize(scratch, kRingSetByteLimit + 1); }
fs::path EightGibibytes(const ScratchDirectory& scratch) { return OfSize(scratch, std::uintmax_t{8} << 30U); }

}  // namespace tornela::test
