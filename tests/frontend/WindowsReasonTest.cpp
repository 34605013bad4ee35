// SPDX-License-Identifier: MIT
// Windows' own error codes, from opening or reading pr.ini, in the player's words: the same
// sentences as for the same trouble on any other system.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Messages.h"
#include "ReaderReason.h"
#include "WindowsError.h"

namespace tornela {
namespace {

using test::Reason;

struct WindowsReasonCase {
    DWORD code;
    std::string text;
};

TEST(WindowsReasons, ReadAsTheReasonsOfEverySystem) {
    const std::string missing = "такого файла нет.";
    const std::string inUse = "файл занят другой программой, которая не даёт его читать.";
    for (const auto& [code, text] : {
             WindowsReasonCase{ERROR_FILE_NOT_FOUND, missing},
             WindowsReasonCase{ERROR_PATH_NOT_FOUND, missing},
             WindowsReasonCase{ERROR_BAD_NETPATH, missing},
             WindowsReasonCase{ERROR_ACCESS_DENIED, "нет прав на чтение файла."},
             WindowsReasonCase{ERROR_SHARING_VIOLATION, inUse},
             WindowsReasonCase{ERROR_LOCK_VIOLATION, inUse},
             WindowsReasonCase{ERROR_FILENAME_EXCED_RANGE, "слишком длинное имя файла или пути к нему."},
             WindowsReasonCase{ERROR_READ_FAULT, "ошибка ввода-вывода: система не смогла прочитать файл."},
             WindowsReasonCase{ERROR_CRC, "ошибка ввода-вывода: система не смогла прочитать файл."},
             WindowsReasonCase{
                 ERROR_TOO_MANY_OPEN_FILES,
                 "у игры уже открыто столько файлов, сколько система разрешает одной программе."},
             WindowsReasonCase{ERROR_NOT_ENOUGH_MEMORY,
                               "системе не хватило памяти, чтобы открыть или прочитать файл; закройте другие "
                               "программы."},
             // What cannot happen to a file opened for reading keeps Windows' own text, without its
             // line break.
             WindowsReasonCase{ERROR_WRITE_PROTECT,
                               "системная ошибка: " + WindowsError(ERROR_WRITE_PROTECT).message() + "."},
         }) {
        EXPECT_EQ(message::ReasonText(WindowsError(code)), text) << code;
    }
}

TEST(WindowsReasons, OthersKeepTheSystemsOwnTextOnOneLine) {
    const std::string text = WindowsError(ERROR_WRITE_PROTECT).message();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_NE(text.back(), '.') << text;
}

TEST(WindowsReasons, AFailureThatSetNoErrorIsAnInputOutputError) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(Reason(LastWindowsError()), Reason(std::errc::io_error));
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(Reason(LastWindowsError()), Reason(WindowsError(ERROR_ACCESS_DENIED)));
}

}  // namespace
}  // namespace tornela
