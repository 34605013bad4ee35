// SPDX-License-Identifier: MIT
// Windows' own error codes, from opening or reading pr.ini, in the player's words: the same
// sentences as for the same trouble on any other system, and a Russian sentence with the number
// for every other code.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Messages.h"
#include "ReaderReason.h"
#include "RingSet.h"
#include "WindowsError.h"
#include "WindowsOpenFailure.h"

namespace tornela {
namespace {

using test::Reason;

struct WindowsReasonCase {
    DWORD code;
    std::string text;
};

TEST(WindowsReasons, ReadAsTheReasonsOfEverySystem) {
    const std::string missing = "такого файла нет.";
    const std::string noPermission = "нет прав на чтение файла.";
    const std::string inUse = "файл занят другой программой, которая не даёт его читать.";
    const std::string unreadable = "ошибка ввода-вывода: система не смогла прочитать файл.";
    const std::string unreachable = "файл лежит в сетевой папке, а связи с её сервером сейчас нет.";
    const std::string noMemory =
        "системе не хватило памяти, чтобы открыть или прочитать файл; закройте другие программы.";
    for (const auto& [code, text] : {
             WindowsReasonCase{ERROR_FILE_NOT_FOUND, missing},
             WindowsReasonCase{ERROR_PATH_NOT_FOUND, missing},
             WindowsReasonCase{ERROR_INVALID_DRIVE, missing},
             WindowsReasonCase{ERROR_BAD_NETPATH, missing},
             WindowsReasonCase{ERROR_BAD_NET_NAME, missing},
             WindowsReasonCase{ERROR_DELETE_PENDING, missing},
             WindowsReasonCase{ERROR_DIRECTORY, "в пути к файлу есть имя, которое не папка."},
             WindowsReasonCase{ERROR_ACCESS_DENIED, noPermission},
             WindowsReasonCase{ERROR_NETWORK_ACCESS_DENIED, noPermission},
             WindowsReasonCase{ERROR_SHARING_VIOLATION, inUse},
             WindowsReasonCase{ERROR_LOCK_VIOLATION, inUse},
             WindowsReasonCase{ERROR_CANT_RESOLVE_FILENAME,
                               "это ссылка, которая ведёт по кругу: прямо или через другие ссылки она "
                               "указывает сама на себя."},
             WindowsReasonCase{kErrorNoSuchDevice,
                               "это устройство, которого сейчас нет: например, терминал, когда игра запущена "
                               "не из терминала."},
             WindowsReasonCase{ERROR_FILENAME_EXCED_RANGE, "слишком длинное имя файла или пути к нему."},
             WindowsReasonCase{
                 ERROR_TOO_MANY_OPEN_FILES,
                 "у игры уже открыто столько файлов, сколько система разрешает одной программе."},
             WindowsReasonCase{ERROR_NOT_ENOUGH_MEMORY, noMemory},
             WindowsReasonCase{ERROR_OUTOFMEMORY, noMemory},
             WindowsReasonCase{ERROR_NO_SYSTEM_RESOURCES, noMemory},
             WindowsReasonCase{ERROR_NOT_ENOUGH_QUOTA, noMemory},
             WindowsReasonCase{ERROR_COMMITMENT_LIMIT, noMemory},
             WindowsReasonCase{ERROR_NETNAME_DELETED, unreachable},
             WindowsReasonCase{ERROR_UNEXP_NET_ERR, unreachable},
             WindowsReasonCase{ERROR_DEV_NOT_EXIST, unreachable},
             WindowsReasonCase{ERROR_NETWORK_UNREACHABLE, unreachable},
             WindowsReasonCase{ERROR_HOST_UNREACHABLE, unreachable},
             WindowsReasonCase{ERROR_READ_FAULT, unreadable},
             WindowsReasonCase{ERROR_CRC, unreadable},
             WindowsReasonCase{ERROR_SECTOR_NOT_FOUND, unreadable},
             WindowsReasonCase{ERROR_IO_DEVICE, unreadable},
             WindowsReasonCase{ERROR_GEN_FAILURE, unreadable},
             WindowsReasonCase{ERROR_NOT_READY, unreadable},
             WindowsReasonCase{ERROR_NO_MEDIA_IN_DRIVE, unreadable},
             WindowsReasonCase{ERROR_DEVICE_NOT_CONNECTED, unreadable},
             WindowsReasonCase{ERROR_MEDIA_CHANGED, unreadable},
             WindowsReasonCase{ERROR_SEM_TIMEOUT, unreadable},
             WindowsReasonCase{ERROR_FILE_CORRUPT, unreadable},
             WindowsReasonCase{ERROR_DISK_CORRUPT, unreadable},
             WindowsReasonCase{ERROR_DISK_OPERATION_FAILED, unreadable},
         }) {
        EXPECT_EQ(message::ReasonText(WindowsError(code)), text) << code;
    }
}

// Every code Windows has a text for, and the many it has none for, make a sentence in Russian with
// the number where the game has no words of its own: never the bare "Windows error N".
TEST(WindowsReasons, EveryOtherCodeIsToldByItsNumberWithTheSystemsOwnWords) {
    constexpr DWORD kPastLastSystemError = 16000;
    std::size_t withoutText = 0;
    for (DWORD code = 1; code < kPastLastSystemError; ++code) {
        const std::error_code reason = WindowsError(code);
        const std::string text = message::ReasonText(reason);
        ASSERT_TRUE(text.ends_with(".")) << code << ": " << text;
        ASSERT_EQ(text.find("Windows error"), std::string::npos) << code << ": " << text;
        if (reason.default_error_condition().category() != reason.category()) {
            continue;  // one of the player's reasons, above
        }
        const std::string systemText = reason.message();
        ASSERT_EQ(systemText.find_first_of("\r\n"), std::string::npos) << code << ": " << systemText;
        withoutText += systemText.empty() ? 1 : 0;
        ASSERT_EQ(text, "система сообщила об ошибке с кодом " + std::to_string(code) +
                            (systemText.empty() ? "" : ": " + systemText) + ".");
    }
    // Wine has texts for only some of the codes, Windows for most: both kinds are met above.
    EXPECT_GT(withoutText, 0U);
    EXPECT_EQ(message::ReasonText(WindowsError(ERROR_WRITE_PROTECT)),
              "система сообщила об ошибке с кодом 19: " + WindowsError(ERROR_WRITE_PROTECT).message() + ".");
    EXPECT_FALSE(WindowsError(ERROR_WRITE_PROTECT).message().empty());
}

TEST(WindowsReasons, AFailureThatSetNoErrorIsAnInputOutputError) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(Reason(LastWindowsError()), Reason(std::errc::io_error));
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(Reason(LastWindowsError()), Reason(WindowsError(ERROR_ACCESS_DENIED)));
}

struct OpenFailureCase {
    const char* what;
    DWORD failure;
    ListedAttributes listed;
    std::error_condition reason;
};

// What the folder lists under the name corrects Windows' reason where it misleads the player: a
// folder is a folder, a link to nothing is listed though it leads nowhere, a socket is listed as a
// file that cannot be opened as one. What Windows itself makes of such names cannot be tried under
// Wine, which lists no link to nothing and has no Windows links; so the decision is tried alone.
TEST(WindowsReasons, TheFoldersListingCorrectsWhatWindowsSaysOfAName) {
    const auto own = [](RingSetErrc reason) { return make_error_code(reason).default_error_condition(); };
    const auto errc = [](std::errc reason) { return std::make_error_condition(reason); };
    constexpr DWORD kFile = FILE_ATTRIBUTE_ARCHIVE;
    constexpr DWORD kLink = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT;
    constexpr DWORD kFolder = FILE_ATTRIBUTE_DIRECTORY;
    constexpr DWORD kFolderLink = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    for (const auto& [what, failure, listed, reason] : {
             OpenFailureCase{"a folder", ERROR_ACCESS_DENIED, kFolder, errc(std::errc::is_a_directory)},
             OpenFailureCase{"a file the player may not read", ERROR_ACCESS_DENIED, kFile,
                             errc(std::errc::permission_denied)},
             OpenFailureCase{"a link to nothing", ERROR_FILE_NOT_FOUND, kLink,
                             own(RingSetErrc::LinkLeadsNowhere)},
             OpenFailureCase{"a link into a missing folder", ERROR_PATH_NOT_FOUND, kLink,
                             own(RingSetErrc::LinkLeadsNowhere)},
             OpenFailureCase{"a folder link to nothing", ERROR_FILE_NOT_FOUND, kFolderLink,
                             own(RingSetErrc::LinkLeadsNowhere)},
             OpenFailureCase{"a missing file", ERROR_FILE_NOT_FOUND, std::nullopt,
                             errc(std::errc::no_such_file_or_directory)},
             OpenFailureCase{"a link in a circle", ERROR_CANT_RESOLVE_FILENAME, kLink,
                             errc(std::errc::too_many_symbolic_link_levels)},
             OpenFailureCase{"a socket under Wine", kErrorNoSuchDevice, kFile,
                             own(RingSetErrc::NotARegularFile)},
             OpenFailureCase{"a socket on Windows", ERROR_CANT_ACCESS_FILE, kLink,
                             own(RingSetErrc::NotARegularFile)},
             OpenFailureCase{"a device that is gone", kErrorNoSuchDevice, std::nullopt,
                             errc(std::errc::no_such_device)},
             OpenFailureCase{"a file held shut", ERROR_SHARING_VIOLATION, kFile,
                             errc(std::errc::device_or_resource_busy)},
         }) {
        EXPECT_EQ(WindowsOpenFailure(WindowsError(failure), listed), reason) << what;
    }
}

}  // namespace
}  // namespace tornela
