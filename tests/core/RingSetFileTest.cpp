// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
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

class RingSetFileTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
};

TEST_F(RingSetFileTest, LoadsARegularFile) {
    const fs::path file = scratch.Write("pr.ini", kRedBytes + "\r\n" + kOrangeBytes + "\r\n");
    EXPECT_EQ(CodesOf(LoadRingSet(file)), (std::vector<std::string>{"Кр", "Ор"}));
}

class WorkingDirectoryTest : public RingSetFileTest {
protected:
    void SetUp() override { fs::current_path(scratch.Path()); }
    void TearDown() override { fs::current_path(started); }

    const fs::path started = fs::current_path();
};

TEST_F(WorkingDirectoryTest, ByDefaultReadsPrIniThereAndNamesAMissingOneInFull) {
    ExpectReadsPrIniInWorkingFolder(fs::current_path() / "pr.ini");
}

// A folder whose full path is longer than the system takes in one name (4,096 bytes): 18 nested
// folders of 250 characters, entered one by one.
class DeepFolderTest : public WorkingDirectoryTest {
protected:
    void SetUp() override {
        WorkingDirectoryTest::SetUp();
        for (char letter = 'a'; letter < 'a' + 18; ++letter) {
            const fs::path folder(std::string(250, letter));
            fs::create_directory(folder);
            fs::current_path(folder);
            deep /= folder;
        }
    }

    // The scratch directory cannot remove a tree this deep by its full paths, so it is taken down
    // from the inside.
    void TearDown() override {
        std::error_code ignored;
        fs::remove("pr.ini", ignored);
        for (auto folder = deep.end(); folder != deep.begin();) {
            fs::current_path("..");
            fs::remove(*--folder, ignored);
        }
        WorkingDirectoryTest::TearDown();
    }

    fs::path deep;
};

TEST_F(DeepFolderTest, ReadsPrIniThereAndNamesAMissingOneInFull) {
    const fs::path expected = fs::canonical(scratch.Path()) / deep / "pr.ini";
    ASSERT_GT(expected.native().size(), std::size_t{4500});
    ExpectReadsPrIniInWorkingFolder(expected);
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
fs::path LinkLoop(const ScratchDirectory& scratch) { return LinkTo(scratch, "pr.ini"); }
fs::path LinkToLongName(const ScratchDirectory& scratch) { return LinkTo(scratch, std::string(300, 'a')); }
fs::path Device(const ScratchDirectory& /*scratch*/) { return "/dev/null"; }

// A socket that something listens on, which open() refuses as a device that is not there.
fs::path Socket(const ScratchDirectory& scratch) {
    fs::path socket = scratch.Path() / "pr.ini";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket.native().copy(address.sun_path, sizeof address.sun_path - 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Bound is enough: the name stays when the socket is closed.
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::system_category(), "socket");
    }
    ::close(listener);
    return socket;
}

// Its size shows as 0, as for every /proc file; read, it would go on for hundreds of gibibytes.
fs::path LinkToPageMap(const ScratchDirectory& scratch) { return LinkTo(scratch, "/proc/self/pagemap"); }

INSTANTIATE_TEST_SUITE_P(
    Files, RingSetFileRefusal,
    ::testing::Values(RefusalCase{"Missing", Missing, std::errc::no_such_file_or_directory},
                      RefusalCase{"Folder", Folder, std::errc::is_a_directory},
                      RefusalCase{"NamedPipe", NamedPipe, kNotARegularFile},
                      RefusalCase{"Device", Device, kNotARegularFile},
                      RefusalCase{"Socket", Socket, kNotARegularFile},
                      RefusalCase{"LinkToEndlessDevice", LinkToEndlessDevice, kNotARegularFile},
                      RefusalCase{"LinkToRandomDevice", LinkToRandomDevice, kNotARegularFile},
                      RefusalCase{"LinkToDirectory", LinkToDirectory, std::errc::is_a_directory},
                      RefusalCase{"DanglingLink", DanglingLink, RingSetErrc::LinkLeadsNowhere},
                      RefusalCase{"LinkLoop", LinkLoop, std::errc::too_many_symbolic_link_levels},
                      RefusalCase{"LinkToLongName", LinkToLongName, std::errc::filename_too_long},
                      RefusalCase{"JustPastTheLimit", JustPastTheLimit, kPastByteLimit},
                      RefusalCase{"EightGibibytes", EightGibibytes, kPastByteLimit},
                      RefusalCase{"LinkToPageMap", LinkToPageMap, kPastByteLimit}),
    CaseName{});

TEST_F(RingSetFileTest, LoadsAFileThatEndsExactlyAtTheLimit) {
    const fs::path file = scratch.Write("pr.ini", kRedBytes);
    fs::resize_file(file, kRingSetByteLimit);
    EXPECT_EQ(CodesOf(LoadRingSet(file)), std::vector<std::string>{"Кр"});
}

// Root reads any file whatever its permissions, so a test run as root, as on a build server, reads
// as the unprivileged user nobody while this lives: only the effective ids change, and the saved
// ones, still root's, let the process take root's rights back afterwards.
class UnprivilegedScope {
public:
    static constexpr uid_t kNobody = 65534;

    UnprivilegedScope() {
        if (!asRoot_) {
            return;
        }
        if (::setresgid(-1, kNobody, -1) != 0 || ::setresuid(-1, kNobody, -1) != 0) {
            failure_ = std::error_code(errno, std::system_category());
        }
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;
    UnprivilegedScope(UnprivilegedScope&&) = delete;
    UnprivilegedScope& operator=(UnprivilegedScope&&) = delete;

    // The user first: only as root again may the process change its group.
    ~UnprivilegedScope() {
        if (asRoot_ && (::setresuid(-1, 0, -1) != 0 || ::setresgid(-1, group_, -1) != 0)) {
            std::abort();  // the tests after this one would run without root's rights
        }
    }

    /// Why root's rights could not be given up, as where the system knows no other user.
    [[nodiscard]] const std::error_code& Failure() const noexcept { return failure_; }

private:
    bool asRoot_ = ::geteuid() == 0;
    gid_t group_ = ::getegid();
    std::error_code failure_;
};

TEST_F(RingSetFileTest, UnreadableFileIsRefusedForWantOfPermission) {
    const fs::path file = scratch.Write("pr.ini", kRedBytes);
    fs::permissions(file, fs::perms::none);
    const UnprivilegedScope unprivileged;
    if (unprivileged.Failure()) {
        GTEST_SKIP() << "running as root, which may read any file, and unable to become user "
                     << UnprivilegedScope::kNobody << ": " << unprivileged.Failure().message();
    }
    EXPECT_EQ(RefusalOf(file), Reason(std::errc::permission_denied));
}

// Every descriptor the process may have already in use, as in a game that leaks them.
TEST_F(RingSetFileTest, TooManyOpenFilesIsReported) {
#ifdef TORNELA_SANITIZED
    GTEST_SKIP() << "the sanitizers test memory through a pipe of their own before each virtual call, and "
                    "with every descriptor taken they report a false fault (the plain build runs this test)";
#endif
    const fs::path file = scratch.Write("pr.ini", kRedBytes);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> taken;
    for (int descriptor = 0; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        taken.push_back(descriptor);
        ASSERT_LT(taken.size(), limit.rlim_cur) << "descriptors past the limit";
    }
    const Reason reason = RefusalOf(file);
    for (const int descriptor : taken) {
        ::close(descriptor);
    }
    EXPECT_EQ(reason, Reason(std::errc::too_many_files_open));
}

// A regular file whose reading fails: the process's own memory at address 0 is never mapped.
TEST(RingSetFile, ReadFailureIsReported) {
    const fs::path memory = "/proc/self/mem";
    if (!fs::is_regular_file(memory)) {
        GTEST_SKIP() << memory << " is not a regular file here";
    }
    EXPECT_EQ(RefusalOf(memory), Reason(std::errc::io_error));
}

TEST(RingSetFile, OwnReasonsHaveAReadableMessage) {
    const std::error_code reason = make_error_code(RingSetErrc::NotARegularFile);
    EXPECT_STREQ(reason.category().name(), "tornela.ring_set");
    EXPECT_EQ(reason.message(), "not a regular file");
    EXPECT_EQ(RingSetFileError("/games/pr.ini", reason).what(),
              std::string("/games/pr.ini: not a regular file"));
}

}  // namespace
}  // namespace tornela::test
