// SPDX-License-Identifier: MIT
// pr.ini as Windows opens it: by its relative name, in folders with any name, and only when it is a
// disk file within the byte limit that no other program holds shut.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "CaseName.h"
#include "RingSet.h"
#include "RingSetFileCommon.h"
#include "RingSetTestData.h"
#include "ScratchDirectory.h"

namespace tornela::test {
namespace {

namespace fs = std::filesystem;

// Played from a folder whose name Windows-1251 could not even spell.
class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(folder);
        fs::current_path(folder);
    }
    void TearDown() override { fs::current_path(started); }

    ScratchDirectory scratch;
    const fs::path folder = scratch.Path() / u8"Торнела — ☺ игрока";
    const fs::path started = fs::current_path();
};

TEST_F(WorkingFolderTest, ReadsPrIniByItsRelativeNameAndNamesAMissingOneInFull) {
    ExpectReadsPrIniInWorkingFolder(fs::current_path() / "pr.ini");
}

fs::path InMissingFolder(const ScratchDirectory& scratch) { return scratch.Path() / "нет" / "pr.ini"; }
fs::path NullDevice(const ScratchDirectory& /*scratch*/) { return "NUL"; }

INSTANTIATE_TEST_SUITE_P(
    Files, RingSetFileRefusal,
    ::testing::Values(RefusalCase{"Missing", Missing, std::errc::no_such_file_or_directory},
                      RefusalCase{"InMissingFolder", InMissingFolder, std::errc::no_such_file_or_directory},
                      RefusalCase{"Folder", Folder, std::errc::is_a_directory},
                      RefusalCase{"NullDevice", NullDevice, kNotARegularFile},
                      RefusalCase{"JustPastTheLimit", JustPastTheLimit, kPastByteLimit},
                      RefusalCase{"EightGibibytes", EightGibibytes, kPastByteLimit}),
    CaseName{});

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {
        if (handle_ == INVALID_HANDLE_VALUE) {
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateFileW");
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&&) = delete;
    Handle& operator=(Handle&&) = delete;
    ~Handle() { CloseHandle(handle_); }

private:
    HANDLE handle_;
};

// A named pipe with a server waiting: opening it succeeds, and a read would wait for the server.
TEST(RingSetFile, NamedPipeIsRefusedWithoutWaiting) {
    const fs::path pipe = L"\\\\.\\pipe\\tornela-test-" + std::to_wstring(GetCurrentProcessId());
    const Handle server(
        CreateNamedPipeW(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr));
    EXPECT_EQ(RefusalOf(pipe), kNotARegularFile);
}

TEST(RingSetFile, FileHeldShutByAnotherProgramIsRefusedAsInUse) {
    const ScratchDirectory scratch;
    const fs::path file = scratch.Write("pr.ini", kRedBytes);
    const Handle holder(
        CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_EQ(RefusalOf(file), Reason(std::errc::device_or_resource_busy));
}

TEST(RingSetFile, LoadsAFileThatEndsExactlyAtTheLimitAndOneAnEditorHoldsOpen) {
    const ScratchDirectory scratch;
    const fs::path file = scratch.Write("pr.ini", kRedBytes);
    fs::resize_file(file, kRingSetByteLimit);
    const Handle editor(CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_EQ(CodesOf(LoadRingSet(file)), std::vector<std::string>{"Кр"});
}

}  // namespace
}  // namespace tornela::test
