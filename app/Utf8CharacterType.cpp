#include "Utf8CharacterType.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace tornela {

void UseUtf8CharacterType() {
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        // Where the C library has no C.UTF-8 the titles stay as they were; nothing else changes.
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

}  // namespace tornela
