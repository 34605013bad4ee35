#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "CaseName.h"
#include "RingSet.h"
#include "RingSetTestData.h"
#include "ScratchDirectory.h"

namespace tornela {
namespace {

namespace fs = std::filesystem;
using test::CodesOf;
using test::kOrangeBytes;
using test::kRedBytes;
using test::ScratchDirectory;

// The reason LoadRingSet gave for refusing a file, after checking that it names the file.
std::error_code RefusalOf(const fs::path& file) {
    try {
        static_cast<void>(LoadRingSet(file));
    } catch (const RingSetFileError& error) {
        EXPECT_EQ(error.Path(), fs::absolute(file));
        EXPECT_TRUE(error.Path().is_absolute());
        return error.Reason();
    }
    ADD_FAILURE() << file << " was loaded";
    return {};
}

class RingSetFileTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
};

TEST_F(RingSetFileTest, LoadsARegularFile) {
    const fs::path file = scratch.Write("pr.ini", kRedBytes + "\r\n" + kOrangeBytes + "\r\n");
    EXPECT_EQ(CodesOf(LoadRingSet(file)), (std::vector<std::string>{"Кр", "Ор"}));
}

TEST_F(RingSetFileTest, LoadsTheSampleThatShipsWithTheGame) {
    EXPECT_EQ(CodesOf(LoadRingSet(TORNELA_SAMPLE_RING_SET)),
              (std::vector<std::string>{"Кр", "Ор", "Жл", "Зл", "Гл"}));
}

class WorkingDirectoryTest : public RingSetFileTest {
protected:
    void SetUp() override { fs::current_path(scratch.Path()); }
    void TearDown() override { fs::current_path(started); }

    const fs::path started = fs::current_path();
};

TEST_F(WorkingDirectoryTest, ByDefaultReadsPrIniInTheWorkingDirectory) {
    static_cast<void>(scratch.Write("pr.ini", kOrangeBytes));
    EXPECT_EQ(CodesOf(LoadRingSet()), std::vector<std::string>{"Ор"});
}

TEST_F(WorkingDirectoryTest, ReportsWhereInFullItLookedForPrIni) {
    try {
        static_cast<void>(LoadRingSet());
        FAIL() << "a missing pr.ini was loaded";
    } catch (const RingSetFileError& error) {
        EXPECT_EQ(error.Path(), fs::current_path() / "pr.ini");
        EXPECT_EQ(error.Reason(), std::errc::no_such_file_or_directory);
    }
}

const std::error_condition kNotARegularFile =
    make_error_code(RingSetErrc::NotARegularFile).default_error_condition();

struct RefusalCase {
    std::string name;
    fs::path (*make)(const ScratchDirectory&);
    std::error_condition reason;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

class RingSetFileRefusal : public ::testing::TestWithParam<RefusalCase> {
protected:
    ScratchDirectory scratch;
};

// Anything but a regular file is refused before it is opened: a named pipe would block the start and
// a device could feed bytes for ever.
TEST_P(RingSetFileRefusal, GivesTheReasonAndTheFullPath) {
    const fs::path file = GetParam().make(scratch);
    EXPECT_EQ(RefusalOf(file), GetParam().reason);
}

fs::path Missing(const ScratchDirectory& scratch) { return scratch.Path() / "pr.ini"; }

fs::path Directory(const ScratchDirectory& scratch) {
    fs::create_directory(scratch.Path() / "pr.ini");
    return scratch.Path() / "pr.ini";
}

fs::path NamedPipe(const ScratchDirectory& scratch) {
    fs::path pipe = scratch.Path() / "pr.ini";
    if (mkfifo(pipe.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::system_category(), "mkfifo");
    }
    return pipe;
}

fs::path LinkTo(const ScratchDirectory& scratch, const fs::path& target) {
    fs::path link = scratch.Path() / "pr.ini";
    fs::create_symlink(target, link);
    return link;
}

fs::path LinkToEndlessDevice(const ScratchDirectory& scratch) { return LinkTo(scratch, "/dev/zero"); }
fs::path LinkToRandomDevice(const ScratchDirectory& scratch) { return LinkTo(scratch, "/dev/urandom"); }
fs::path LinkToDirectory(const ScratchDirectory& scratch) { return LinkTo(scratch, "/"); }
fs::path DanglingLink(const ScratchDirectory& scratch) { return LinkTo(scratch, scratch.Path() / "missing"); }
fs::path Device(const ScratchDirectory& /*scratch*/) { return "/dev/null"; }

INSTANTIATE_TEST_SUITE_P(
    Files, RingSetFileRefusal,
    ::testing::Values(RefusalCase{"Missing", Missing, std::errc::no_such_file_or_directory},
                      RefusalCase{"Directory", Directory, std::errc::is_a_directory},
                      RefusalCase{"NamedPipe", NamedPipe, kNotARegularFile},
                      RefusalCase{"Device", Device, kNotARegularFile},
                      RefusalCase{"LinkToEndlessDevice", LinkToEndlessDevice, kNotARegularFile},
                      RefusalCase{"LinkToRandomDevice", LinkToRandomDevice, kNotARegularFile},
                      RefusalCase{"LinkToDirectory", LinkToDirectory, std::errc::is_a_directory},
                      RefusalCase{"DanglingLink", DanglingLink, std::errc::no_such_file_or_directory}),
    test::CaseName{});

TEST_F(RingSetFileTest, UnreadableFileIsRefusedForWantOfPermission) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may read any file";
    }
    const fs::path file = scratch.Write("pr.ini", kRedBytes);
    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(RefusalOf(file), std::errc::permission_denied);
}

// A regular file whose reading fails: the process's own memory at address 0 is never mapped.
TEST(RingSetFile, ReadFailureIsReported) {
    const fs::path memory = "/proc/self/mem";
    if (!fs::is_regular_file(memory)) {
        GTEST_SKIP() << memory << " is not a regular file here";
    }
    EXPECT_EQ(RefusalOf(memory), std::errc::io_error);
}

TEST(RingSetFile, OwnReasonsHaveAReadableMessage) {
    const std::error_code reason = make_error_code(RingSetErrc::NotARegularFile);
    EXPECT_STREQ(reason.category().name(), "tornela.ring_set");
    EXPECT_EQ(reason.message(), "not a regular file");
    EXPECT_EQ(RingSetFileError("/games/pr.ini", reason).what(),
              std::string("/games/pr.ini: not a regular file"));
}

}  // namespace
}  // namespace tornela
