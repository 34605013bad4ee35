// SPDX-License-Identifier: MIT
// The desktop menu's way into the game. The game reads pr.ini from the folder it is started in;
// this starts it in the player's own folder when they have a ring set there, and otherwise in the
// folder holding the ring set shared by everyone on this machine. Which folders those are is asked
// of RingSetFolders, the one place the rule is kept, which the game's own hint asks too.
//
// Installed as PREFIX/libexec/tornela/tornela-menu beside the game PREFIX/games/tornela, and finds
// both the game and the shared folder from where it is, so an unpacked package tree runs as is.

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "InstalledGameMessages.h"
#include "RingSetFolders.h"

namespace {

int Refuse(std::string_view whatFailed, const std::filesystem::path& path, std::error_code reason) {
    std::cerr << tornela::message::MenuLauncherErrorText(whatFailed, path, reason) << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main() {
    std::error_code failure;
    const std::filesystem::path launcher = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        return Refuse("найти себя в", "/proc/self/exe", failure);
    }
    const std::filesystem::path gameFolder =
        (launcher.parent_path() / TORNELA_GAMES_FROM_LAUNCHER).lexically_normal();
    const std::filesystem::path game = gameFolder / "tornela";
    const std::filesystem::path shared = tornela::SharedRingSetFolder(gameFolder).value_or(gameFolder);
    const std::filesystem::path folder = tornela::MenuRingSetFolder(tornela::OwnRingSetFolder(), shared);
    // chdir() takes the folder as it is: no option, no CDPATH.
    if (::chdir(folder.c_str()) != 0) {
        return Refuse("войти в папку", folder, std::error_code(errno, std::system_category()));
    }
    ::execl(game.c_str(), game.c_str(), nullptr);
    return Refuse("запустить игру", game, std::error_code(errno, std::system_category()));
}
