// SPDX-License-Identifier: MIT
// Which folders the menu entry starts the game in, and which the game names to a player.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "CaseName.h"
#include "EnvironmentScope.h"
#include "RingSetFolders.h"
#include "RingSetTestData.h"
#include "ScratchDirectory.h"

namespace tornela {
namespace {

namespace fs = std::filesystem;
using test::EnvironmentScope;
using test::ScratchDirectory;

// One environment for OwnRingSetFolder: the case's name, the value XDG_CONFIG_HOME is given
// (std::nullopt in the case named Unset) and the folder expected back.
struct OwnFolderCase {
    std::string name;
    std::optional<std::string> configHome;
    std::string folder;
};

// Google Test prints a parameter through PrintTo in failure messages; printing only the name keeps
// them short.
void PrintTo(const OwnFolderCase& ownCase, std::ostream* out) { *out << ownCase.name; }

class OwnRingSetFolderTest : public ::testing::TestWithParam<OwnFolderCase> {};

// The XDG base directory rules: only an absolute XDG_CONFIG_HOME counts.
TEST_P(OwnRingSetFolderTest, FollowsTheBaseDirectoryRules) {
    // HOME is fixed, so every case that falls back expects the same folder,
    // /home/игрок/.config/tornela, with its Cyrillic name passed through unchanged.
    EnvironmentScope environment;
    environment.Set("HOME", "/home/игрок");
    environment.Set("XDG_CONFIG_HOME", GetParam().configHome);
    EXPECT_EQ(OwnRingSetFolder(), fs::path(GetParam().folder));
}

// Only Absolute gives a folder under XDG_CONFIG_HOME, /srv/настройки/tornela; an empty, relative,
// dash-led or dot value is each passed over for HOME plus .config/tornela.
INSTANTIATE_TEST_SUITE_P(
    Environments, OwnRingSetFolderTest,
    ::testing::Values(OwnFolderCase{"Unset", std::nullopt, "/home/игрок/.config/tornela"},
                      OwnFolderCase{"Absolute", "/srv/настройки", "/srv/настройки/tornela"},
                      OwnFolderCase{"Empty", "", "/home/игрок/.config/tornela"},
                      OwnFolderCase{"Relative", "настройки", "/home/игрок/.config/tornela"},
                      OwnFolderCase{"LikeAnOption", "-P", "/home/игрок/.config/tornela"},
                      OwnFolderCase{"Dot", ".", "/home/игрок/.config/tornela"}),
    test::CaseName{});

// One program folder for SharedRingSetFolder and the shared folder expected from it.
struct SharedFolderCase {
    std::string name;
    fs::path programFolder;
    std::optional<fs::path> sharedFolder;  // nothing: not an installed game
};

void PrintTo(const SharedFolderCase& sharedCase, std::ostream* out) { *out << sharedCase.name; }

class SharedRingSetFolderTest : public ::testing::TestWithParam<SharedFolderCase> {};

// Each program folder ends in games and the shared folder is etc/tornela beside it, except that
// /usr/games gives /etc/tornela rather than /usr/etc/tornela; the launcher case expects
// /usr/libexec/tornela/../../games/ to count as /usr/games. A folder not named games, such as the
// build folder or /, gives nothing.
TEST_P(SharedRingSetFolderTest, FollowsTheInstallPrefix) {
    EXPECT_EQ(SharedRingSetFolder(GetParam().programFolder), GetParam().sharedFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, SharedRingSetFolderTest,
    ::testing::Values(SharedFolderCase{"DebianPackage", "/usr/games", "/etc/tornela"},
                      SharedFolderCase{"CmakeInstall", "/usr/local/games", "/usr/local/etc/tornela"},
                      SharedFolderCase{"OwnPrefix", "/opt/tornela/games", "/opt/tornela/etc/tornela"},
                      SharedFolderCase{"UnpackedPackage", "/tmp/root/usr/games", "/tmp/root/etc/tornela"},
                      SharedFolderCase{"ReachedThroughTheLauncher", "/usr/libexec/tornela/../../games/",
                                       "/etc/tornela"},
                      SharedFolderCase{"BuildFolder", "/home/player/tornela/build/app", std::nullopt},
                      SharedFolderCase{"RootFolder", "/", std::nullopt}),
    test::CaseName{});

// The player's own pr.ini, in whatever form, wins over the shared one, so that what is wrong with
// it is shown rather than passed over.
class MenuRingSetFolderTest : public ::testing::Test {
protected:
    // own and shared are made before Write puts the shared pr.ini in place, so every test starts
    // with an empty own folder and a readable shared ring set.
    void SetUp() override {
        fs::create_directory(own);
        fs::create_directory(shared);
        static_cast<void>(scratch.Write("shared/pr.ini", test::kRedBytes));
    }

    [[nodiscard]] fs::path Chosen() const { return MenuRingSetFolder(own, shared); }

    // scratch is declared first, so its path exists when own and shared are built from it: members
    // are initialized in declaration order.
    ScratchDirectory scratch;
    const fs::path own = scratch.Path() / "own";
    const fs::path shared = scratch.Path() / "shared";
};

TEST_F(MenuRingSetFolderTest, OwnRingSetInAnyFormWins) {
    static_cast<void>(scratch.Write("own/pr.ini", test::kOrangeBytes));
    EXPECT_EQ(Chosen(), own) << "a file";
    fs::permissions(own / "pr.ini", fs::perms::none);
    EXPECT_EQ(Chosen(), own) << "a file nobody may read";
    // The same own pr.ini goes through four forms; each is removed before the next, since
    // create_symlink and create_directory do not replace an existing name, and fs::remove takes
    // away a link itself, not its missing target.
    fs::remove(own / "pr.ini");
    fs::create_symlink(own / "missing", own / "pr.ini");
    EXPECT_EQ(Chosen(), own) << "a link to nothing";
    fs::remove(own / "pr.ini");
    fs::create_directory(own / "pr.ini");
    EXPECT_EQ(Chosen(), own) << "a folder";
}

TEST_F(MenuRingSetFolderTest, SharedRingSetOnlyWhenThePlayerHasNone) {
    EXPECT_EQ(Chosen(), shared) << "an own folder without pr.ini";
    // fs::remove succeeds on own here because it is empty; a dangling link then takes its place
    // and counts as no own folder.
    fs::remove(own);
    EXPECT_EQ(Chosen(), shared) << "no own folder";
    fs::create_symlink(scratch.Path() / "missing", own);
    EXPECT_EQ(Chosen(), shared) << "an own folder that is a link to nothing";
}

// With no ring set anywhere, the game's error should name the one folder a player can write to.
TEST_F(MenuRingSetFolderTest, WithNoRingSetAnywhereTheOwnFolderIfThereIsOne) {
    fs::remove(shared / "pr.ini");
    EXPECT_EQ(Chosen(), own);
    // Once own is gone, the shared folder is named even though it holds no pr.ini either.
    fs::remove(own);
    EXPECT_EQ(Chosen(), shared);
}

}  // namespace
}  // namespace tornela
