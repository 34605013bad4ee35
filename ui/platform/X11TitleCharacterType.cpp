// SPDX-License-Identifier: MIT
#include "X11TitleCharacterType.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace tornela::platform {

void UseUtf8CharacterTypeForX11Titles() {
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        // Where the C library has no C.UTF-8 the titles stay as they were; nothing else changes.
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

}  // namespace tornela::platform
