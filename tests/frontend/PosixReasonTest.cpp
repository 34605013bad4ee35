// SPDX-License-Identifier: MIT
// The reasons of a POSIX system, as its calls report them in errno, in the player's words: the same
// sentences as the portable conditions they stand for.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "Messages.h"

namespace tornela {
namespace {

struct PosixReasonCase {
    std::error_code reason;
    std::string text;
};

TEST(PosixReasons, ReadAsTheirPortableConditions) {
    for (const auto& [reason, text] : {
             PosixReasonCase{std::error_code(ESTALE, std::generic_category()),
                             "файл на сетевом диске стал недоступен: сервер его больше не знает."},
             // The system reports these as system errors, not generic ones; they must read the same.
             PosixReasonCase{std::error_code(ENOENT, std::system_category()), "такого файла нет."},
             PosixReasonCase{std::error_code(EMFILE, std::system_category()),
                             "у игры уже открыто столько файлов, сколько система разрешает одной программе."},
             PosixReasonCase{std::error_code(ESTALE, std::system_category()),
                             "файл на сетевом диске стал недоступен: сервер его больше не знает."},
             // Only for writing: what cannot happen is told by its number, with the system's own text.
             PosixReasonCase{std::error_code(EROFS, std::system_category()),
                             "система сообщила об ошибке с кодом " + std::to_string(EROFS) + ": " +
                                 std::system_category().message(EROFS) + "."},
         }) {
        EXPECT_EQ(message::ReasonText(reason), text) << reason.message();
    }
}

}  // namespace
}  // namespace tornela
