// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EnvironmentScope.h"
#include "InstalledGameMessages.h"
#include "ScratchDirectory.h"

namespace tornela {
namespace {

// An installed game names its sample and the player's own folder as XDG_CONFIG_HOME makes it, or
// says that the sample is gone; a game that is not installed adds nothing.
TEST(InstalledGameMessages, InstalledRingSetHintNamesTheSampleAndThePlayersOwnFolder) {
    const test::ScratchDirectory root;
    test::EnvironmentScope environment;
    environment.Set("XDG_CONFIG_HOME", "/srv/настройки игрока");
    const std::filesystem::path games = root.Path() / "usr/games";
    std::filesystem::create_directories(games);
    std::filesystem::create_directories(root.Path() / "etc/tornela");
    const std::string sample = (root.Path() / "etc/tornela/pr.ini").string();

    EXPECT_EQ(
        message::InstalledRingSetHint(games),
        "\n\nОбщего набора колец " + sample +
            " нет. Положите свой pr.ini в папку /srv/настройки игрока/tornela: из меню игра запускается "
            "в этой папке, если в ней есть pr.ini.");
    static_cast<void>(root.Write("etc/tornela/pr.ini", "\xCA\xF0"));
    EXPECT_EQ(
        message::InstalledRingSetHint(games),
        "\n\nОбразец набора колец лежит в " + sample +
            ". Чтобы играть со своим набором, скопируйте этот файл в папку /srv/настройки игрока/tornela и "
            "измените копию: из меню игра запускается в этой папке, если в ней есть pr.ini.");

    EXPECT_EQ(message::InstalledRingSetHint(root.Path() / "build/app"), "");
}

}  // namespace
}  // namespace tornela
