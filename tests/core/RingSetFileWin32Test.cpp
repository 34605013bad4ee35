// SPDX-License-Identifier: MIT
// pr.ini as Windows opens it: by its relative name, in folders with any name, only when it is a
// disk file within the byte limit that no other program holds shut, and never waiting for ever.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "CaseName.h"
#include "OverlappedRead.h"
#include "PathText.h"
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

    [[nodiscard]] HANDLE Get() const noexcept { return handle_; }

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

// A file whose read waits for bytes that may never come, as a pipe whose writer is silent: the
// read is given up after the time allowed.
TEST(RingSetFile, AReadThatWaitsIsGivenUpAfterTheTimeAllowed) {
    const std::wstring pipe = L"\\\\.\\pipe\\tornela-silent-" + std::to_wstring(GetCurrentProcessId());
    const Handle writer(CreateNamedPipeW(pipe.c_str(), PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED,
                                         PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr));
    const Handle reader(
        CreateFileW(pipe.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    std::string bytes;
    EXPECT_EQ(ReadAllWithin(reader.Get(), kRingSetByteLimit, std::chrono::milliseconds(100), bytes),
              make_error_code(RingSetErrc::ReadWouldBlock));
}

// Windows allows a name that UTF-8 cannot hold: a UTF-16 surrogate without its partner. The error
// still names the file, with a replacement character for that unit.
TEST(RingSetFile, APathUtf8CannotHoldIsNamedWithAReplacementCharacter) {
    const ScratchDirectory scratch;
    const fs::path folder = scratch.Path() / std::wstring{L'\xD800', L'x'};
    const std::string shownFolder = PathText(scratch.Path()) + "\\\uFFFDx";
    try {
        static_cast<void>(LoadRingSet(folder / "pr.ini"));
        FAIL() << "a missing pr.ini was loaded";
    } catch (const RingSetFileError& error) {
        EXPECT_EQ(error.Path(), folder / "pr.ini");
        EXPECT_EQ(PathText(error.Path()), shownFolder + "\\pr.ini");
        EXPECT_EQ(std::string(error.what()).rfind(shownFolder + "\\pr.ini: ", 0), 0U) << error.what();
    }
}

TEST(PathText, KeepsWhatUtf8CanHoldAndReplacesEachLoneSurrogate) {
    struct Case {
        std::wstring path;
        std::string text;
    };
    for (const auto& [path, text] : {
             Case{L"C:\\Игры\\Торнела", "C:\\Игры\\Торнела"},
             Case{L"C:\\\xD83D\xDE00", "C:\\\U0001F600"},    // a pair: one character
             Case{L"C:\\\xDE00\xD83D", "C:\\\uFFFD\uFFFD"},  // the pair the wrong way round
             Case{L"C:\\a\xD83D", "C:\\a\uFFFD"},
             Case{L"C:\\\xDE00"
                  L"b",
                  "C:\\\uFFFDb"},
         }) {
        EXPECT_EQ(PathText(path), text);
    }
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
