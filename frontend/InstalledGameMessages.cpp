// SPDX-License-Identifier: MIT
#include "InstalledGameMessages.h"

#include <optional>

#include "Messages.h"
#include "PathText.h"
#include "RingSetFolders.h"

namespace tornela::message {

std::string InstalledRingSetHint(const std::filesystem::path& programFolder) {
    // Without a shared folder for this program folder the game counts as not installed, so nothing
    // follows the error text.
    const std::optional<std::filesystem::path> shared = SharedRingSetFolder(programFolder);
    if (!shared) {
        return {};
    }
    const std::filesystem::path sample = *shared / "pr.ini";
    const std::string ownFolder = PathText(OwnRingSetFolder());
    std::error_code failure;
    // The error_code overload reports a failure through `failure` instead of throwing and returns
    // false, so a missing sample, an unreadable one and one that is no regular file all take this
    // branch.
    if (!std::filesystem::is_regular_file(sample, failure)) {
        return "\n\nОбщего набора колец " + PathText(sample) + " нет. Положите свой pr.ini в папку " +
               ownFolder + ": из меню игра запускается в этой папке, если в ней есть pr.ini.";
    }
    return "\n\nОбразец набора колец лежит в " + PathText(sample) +
           ". Чтобы играть со своим набором, скопируйте этот файл в папку " + ownFolder +
           " и измените копию: из меню игра запускается в этой папке, если в ней есть pr.ini.";
}

std::string MenuLauncherErrorText(std::string_view whatFailed, const std::filesystem::path& path,
                                  std::error_code reason) {
    // The reason closes the text on its own line, in ReasonText's words.
    return "Игра «Торнела» не может начаться из меню: " + std::string(whatFailed) + " " + PathText(path) +
           ":\n" + ReasonText(reason);
}

}  // namespace tornela::message
