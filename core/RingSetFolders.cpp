// SPDX-License-Identifier: MIT
#include "RingSetFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace tornela {

namespace {

// HOME as the shell sets it, or the password database's entry where a service started the game
// without one.
std::filesystem::path HomeFolder() {
    const char* const home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* const entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

// A name that is there in any form. A link is not followed, and a name that cannot even be looked
// at (a folder on the way the player may not enter) counts as there: the game then names the
// reason.
bool IsThere(const std::filesystem::path& file) {
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, failure);
    return std::filesystem::exists(status) || (failure && failure != std::errc::no_such_file_or_directory &&
                                               failure != std::errc::not_a_directory);
}

}  // namespace

std::filesystem::path OwnRingSetFolder() {
    const char* const configHome = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path configFolder =
        configHome != nullptr && std::filesystem::path(configHome).is_absolute() ? configHome
                                                                                 : HomeFolder() / ".config";
    return configFolder / "tornela";
}

std::optional<std::filesystem::path> SharedRingSetFolder(const std::filesystem::path& programFolder) {
    std::filesystem::path program = programFolder.lexically_normal();
    if (!program.has_filename()) {
        program = program.parent_path();
    }
    if (program.filename() != "games") {
        return std::nullopt;
    }
    const std::filesystem::path prefix = program.parent_path();
    const std::filesystem::path configurationParent =
        prefix.filename() == "usr" ? prefix.parent_path() : prefix;
    return configurationParent / "etc" / "tornela";
}

std::filesystem::path MenuRingSetFolder(const std::filesystem::path& ownFolder,
                                        const std::filesystem::path& sharedFolder) {
    if (IsThere(ownFolder / "pr.ini")) {
        return ownFolder;
    }
    if (IsThere(sharedFolder / "pr.ini")) {
        return sharedFolder;
    }
    // With no ring set anywhere the game's error names the folder it is started in, which should be
    // the player's own, the one place a player can put a ring set.
    std::error_code failure;
    return std::filesystem::is_directory(ownFolder, failure) ? ownFolder : sharedFolder;
}

}  // namespace tornela
