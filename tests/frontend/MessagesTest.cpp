// SPDX-License-Identifier: MIT
// The texts of the message boxes as the player reads them: the game's own three, and the start-up
// error with one row for every reason a player can meet and one for the rest, which keeps the
// system's own text.

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <utility>

#include "Messages.h"
#include "RingSet.h"

namespace tornela {
namespace {

// Each test compares a whole text, so any change to the wording or to where a line breaks fails
// it. Line breaks are single '\r' characters with no '\n'. The hyphen before the first break in
// the task text is part of the expected string.
TEST(Messages, TheGamesThreeTextsInFullWithALoneCarriageReturnForEachLineBreak) {
    // The ring count is printed as plain digits inside the sentence: 5 gives "из 5 колец".
    EXPECT_EQ(message::TaskText(5),
              "Как можно за меньшее число перетаски-\rваний переложите торнелу из 5 колец\r"
              "с первой площадки на третью.");
    // HintText puts the count in as it is given, so 0 gives "из 0 колец" and no range check shows
    // here.
    EXPECT_EQ(message::HintText(0),
              "Имеются 3 площадки, и на 1-й из них сложена торнела\rиз 0 колец разного диаметра. "
              "Необходимо, как можно за\rменьшее число ходов, сложить кольца на 3-й площадке,\r"
              "перетаскивая их мышью.\r(По правилам на меньшее кольцо нельзя класть кольцо\r"
              "большего диаметра.)");
    // AboutText takes no argument, so its text is the same every time.
    EXPECT_EQ(message::AboutText(),
              "Программа \"Торнела\".\r\rСделана командой разработчиков игры «Торнела».\rИнтернет, 2026 г.");
}

// One row of the table: a reason, either a portable std::errc code or one of the game's own
// RingSetErrc codes, and the sentence expected after the file's path.
struct ReasonCase {
    std::error_code reason;
    std::string text;
};

// Some reasons share a sentence: permission_denied and operation_not_permitted,
// no_such_device_or_address and no_such_device, and network_unreachable and host_unreachable. A
// new reason needs its own row here.
TEST(Messages, RingSetErrorTextGivesEveryReasonInThePlayersWords) {
    // make_error_code on std::errc gives a code in the generic category, the category that the
    // portable conditions use.
    const auto system = [](std::errc reason) { return std::make_error_code(reason); };
    // Structured bindings unpack each ReasonCase from the braced list, so each row is checked in
    // turn.
    for (const auto& [reason, text] : {
             ReasonCase{system(std::errc::no_such_file_or_directory), "такого файла нет."},
             ReasonCase{system(std::errc::is_a_directory), "это папка, а не файл."},
             ReasonCase{make_error_code(RingSetErrc::NotARegularFile),
                        "это не обычный файл (канал, устройство или сокет)."},
             ReasonCase{system(std::errc::permission_denied), "нет прав на чтение файла."},
             ReasonCase{system(std::errc::device_or_resource_busy),
                        "файл занят другой программой, которая не даёт его читать."},
             ReasonCase{make_error_code(RingSetErrc::LinkLeadsNowhere),
                        "это ссылка, которая никуда не ведёт: файла, на который она указывает, нет."},
             ReasonCase{system(std::errc::too_many_symbolic_link_levels),
                        "это ссылка, которая ведёт по кругу: прямо или через другие ссылки она указывает "
                        "сама на себя."},
             ReasonCase{system(std::errc::filename_too_long), "слишком длинное имя файла или пути к нему."},
             ReasonCase{make_error_code(RingSetErrc::PastByteLimit),
                        "файл не кончается или слишком длинный: в нём больше 1 МБ, а набор колец занимает "
                        "несколько десятков байт."},
             ReasonCase{make_error_code(RingSetErrc::ReadWouldBlock),
                        "файл не кончается: чтение из него ждёт данных, которые могут не прийти никогда."},
             ReasonCase{system(std::errc::io_error),
                        "ошибка ввода-вывода: система не смогла прочитать файл."},
             ReasonCase{system(std::errc::not_a_directory), "в пути к файлу есть имя, которое не папка."},
             ReasonCase{system(std::errc::operation_not_permitted), "нет прав на чтение файла."},
             ReasonCase{system(std::errc::no_such_device_or_address),
                        "это устройство, которого сейчас нет: например, терминал, когда игра запущена не "
                        "из терминала."},
             ReasonCase{system(std::errc::no_such_device),
                        "это устройство, которого сейчас нет: например, терминал, когда игра запущена не "
                        "из терминала."},
             ReasonCase{system(std::errc::too_many_files_open),
                        "у игры уже открыто столько файлов, сколько система разрешает одной программе."},
             ReasonCase{system(std::errc::too_many_files_open_in_system),
                        "в системе уже открыто столько файлов, сколько она может держать открытыми; "
                        "закройте другие программы."},
             ReasonCase{system(std::errc::not_enough_memory),
                        "системе не хватило памяти, чтобы открыть или прочитать файл; закройте другие "
                        "программы."},
             ReasonCase{system(std::errc::network_unreachable),
                        "файл лежит в сетевой папке, а связи с её сервером сейчас нет."},
             ReasonCase{system(std::errc::host_unreachable),
                        "файл лежит в сетевой папке, а связи с её сервером сейчас нет."},
         }) {
        // Spelt in UTF-8 whatever the system's own code page.
        const RingSetFileError error(std::filesystem::path(u8"/home/игрок/торнела/pr.ini"), reason);
        // The expected text has four parts: a fixed lead line, the path on its own line ending in
        // a colon, the reason's sentence, then a blank line and the advice. The reason's own
        // system message is streamed after the check, so a failure shows which row broke.
        EXPECT_EQ(message::RingSetErrorText(error),
                  "Игра «Торнела» не может начаться: не удалось прочитать файл с набором колец\n"
                  "/home/игрок/торнела/pr.ini:\n" +
                      text +
                      "\n\nИгра берёт файл pr.ini из папки, в которой её запускают. Положите туда текстовый "
                      "файл pr.ini с кодами цветов колец (по одному на строку, например Кр) и запустите "
                      "игру снова.")
            << reason.message();
    }
}

// These texts are checked only for the words they must contain, not in full.
TEST(Messages, StartUpTextsNameWhatIsMissing) {
    // NoDisplayText has to name both environment variables, X11's DISPLAY and Wayland's
    // WAYLAND_DISPLAY.
    EXPECT_NE(message::NoDisplayText().find("DISPLAY"), std::string::npos);
    EXPECT_NE(message::NoDisplayText().find("WAYLAND_DISPLAY"), std::string::npos);
    using message::CompositorFault;
    // Each fault is paired with the words that must follow the compositor's path: Missing gives
    // "нет" and Silent gives "не отвечает".
    for (const auto& [fault, says] :
         {std::pair{CompositorFault::Missing, "нет"}, std::pair{CompositorFault::Silent, "не отвечает"}}) {
        // Both faults are checked both with and without the X11 fallback, which makes four texts.
        for (const bool throughX11 : {false, true}) {
            const std::string text =
                message::UnusableCompositorText("/run/user/1000/wayland-1", fault, throughX11);
            // The path is followed directly by a space and the fault's words.
            EXPECT_NE(text.find("/run/user/1000/wayland-1 " + std::string(says)), std::string::npos) << text;
            // The phrase "не может начаться" is present exactly when throughX11 is false. When the
            // X11 route is taken, the text does not say the game cannot start.
            EXPECT_EQ(text.find("не может начаться") == std::string::npos, throughX11) << text;
        }
    }
    // A compositor that is not there is not said to be silent.
    EXPECT_EQ(
        message::UnusableCompositorText("wayland-1", CompositorFault::Missing, true).find("не отвечает"),
        std::string::npos);
}

}  // namespace
}  // namespace tornela
