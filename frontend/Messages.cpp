// SPDX-License-Identifier: MIT
#include "Messages.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <string_view>

#include "PathText.h"
#include "RingSet.h"

namespace tornela::message {

namespace {

// The line break inside the task, hint and about texts; the error texts below break their lines
// with '\n' instead.
constexpr char kLineBreak = '\r';

// One row of ReasonText's table: the condition an error code is compared with, and the player's
// sentence for it.
struct ReasonRow {
    std::error_condition reason;
    std::string_view text;
};

// Turns the game's own ring-set reasons into conditions, so that they sit in the same table as the
// standard ones and compare equal to the default condition of a RingSetErrc code.
std::error_condition Own(RingSetErrc reason) { return make_error_code(reason).default_error_condition(); }

// The limit in whole mebibytes, rounded down by integer division: a limit of 3 << 20 bytes reads
// "3 МБ", and one byte less reads "2 МБ".
std::string ByteLimitText() {
    constexpr std::size_t kBytesPerMebibyte = std::size_t{1} << 20U;
    return std::to_string(kRingSetByteLimit / kBytesPerMebibyte) + " МБ";
}

}  // namespace

// The count goes in as digits before a fixed noun form; the breaks are fixed too, and one of them
// splits a word after its hyphen.
std::string TaskText(int ringCount) {
    return std::string("Как можно за меньшее число перетаски-") + kLineBreak +
           "ваний переложите торнелу из " + std::to_string(ringCount) + " колец" + kLineBreak +
           "с первой площадки на третью.";
}

std::string HintText(int ringCount) {
    return std::string("Имеются 3 площадки, и на 1-й из них сложена торнела") + kLineBreak + "из " +
           std::to_string(ringCount) + " колец разного диаметра. Необходимо, как можно за" + kLineBreak +
           "меньшее число ходов, сложить кольца на 3-й площадке," + kLineBreak + "перетаскивая их мышью." +
           kLineBreak + "(По правилам на меньшее кольцо нельзя класть кольцо" + kLineBreak +
           "большего диаметра.)";
}

std::string AboutText() {
    return std::string("Программа \"Торнела\".") + kLineBreak + kLineBreak +
           "Сделана командой разработчиков игры «Торнела»." + kLineBreak + "Интернет, 2026 г.";
}

// Every reason the system can give for a file a player may name, in the player's words; what
// cannot happen to a file opened for reading is told by its number.
std::string ReasonText(std::error_code reason) {
    // One sentence for two rows, permission_denied and operation_not_permitted; each of the two
    // sentences after it also serves two rows.
    constexpr std::string_view kNoPermission = "нет прав на чтение файла.";
    constexpr std::string_view kAbsentDevice =
        "это устройство, которого сейчас нет: например, терминал, когда игра запущена не из терминала.";
    constexpr std::string_view kUnreachableShare =
        "файл лежит в сетевой папке, а связи с её сервером сейчас нет.";
    // Built once, on the first call; the loop below takes the first row whose condition equals the
    // reason's.
    static const auto kReasons = std::to_array<ReasonRow>({
        {std::errc::no_such_file_or_directory, "такого файла нет."},
        {std::errc::not_a_directory, "в пути к файлу есть имя, которое не папка."},
        {std::errc::is_a_directory, "это папка, а не файл."},
        {Own(RingSetErrc::NotARegularFile), "это не обычный файл (канал, устройство или сокет)."},
        {std::errc::permission_denied, kNoPermission},
        // A security module refusing, or a file sealed against its reader.
        {std::errc::operation_not_permitted, kNoPermission},
        // Windows: another program opened the file without letting others read it.
        {std::errc::device_or_resource_busy, "файл занят другой программой, которая не даёт его читать."},
        {Own(RingSetErrc::LinkLeadsNowhere),
         "это ссылка, которая никуда не ведёт: файла, на который она указывает, нет."},
        {std::errc::too_many_symbolic_link_levels,
         "это ссылка, которая ведёт по кругу: прямо или через другие ссылки она указывает сама на себя."},
        {std::errc::filename_too_long, "слишком длинное имя файла или пути к нему."},
        {std::errc::no_such_device_or_address, kAbsentDevice},
        {std::errc::no_such_device, kAbsentDevice},
        {std::errc::too_many_files_open,
         "у игры уже открыто столько файлов, сколько система разрешает одной программе."},
        {std::errc::too_many_files_open_in_system,
         "в системе уже открыто столько файлов, сколько она может держать открытыми; закройте другие "
         "программы."},
        {std::errc::not_enough_memory,
         "системе не хватило памяти, чтобы открыть или прочитать файл; закройте другие программы."},
        {Own(RingSetErrc::ReadWouldBlock),
         "файл не кончается: чтение из него ждёт данных, которые могут не прийти никогда."},
        {std::errc::io_error, "ошибка ввода-вывода: система не смогла прочитать файл."},
        {std::errc::network_unreachable, kUnreachableShare},
        {std::errc::host_unreachable, kUnreachableShare},
#ifdef ESTALE
        // A file on a network share that the server no longer knows.
        {std::error_condition(ESTALE, std::generic_category()),
         "файл на сетевом диске стал недоступен: сервер его больше не знает."},
#endif
    });
    // POSIX error numbers are the generic ones, including those the library has no name for.
    // (Windows' own errors come in their own category, which maps them itself.)
    const std::error_condition condition = reason.category() == std::system_category()
                                               ? std::error_condition(reason.value(), std::generic_category())
                                               : reason.default_error_condition();
    // Kept out of the table because its text is built from the byte limit at each call rather than
    // being a fixed sentence.
    if (condition == Own(RingSetErrc::PastByteLimit)) {
        return "файл не кончается или слишком длинный: в нём больше " + ByteLimitText() +
               ", а набор колец занимает несколько десятков байт.";
    }
    // A system_category code is compared by its raw number in the generic category, so on POSIX an
    // errno that std::errc has no name for, such as ESTALE, still finds its row. Codes of other
    // categories, the game's own included, go through their category's default_error_condition.
    for (const ReasonRow& row : kReasons) {
        if (condition == row.reason) {
            return std::string(row.text);
        }
    }
    // Still a sentence the player can read out to whoever helps, with the number to look up and the
    // system's own words, where it has any.
    const std::string systemText = reason.message();
    // For a reason that no row matches, e.g. code 5000 with an empty system message, this gives
    // "система сообщила об ошибке с кодом 5000."; a non-empty message follows after a colon.
    return "система сообщила об ошибке с кодом " + std::to_string(reason.value()) +
           (systemText.empty() ? "" : ": " + systemText) + ".";
}

// The path stands alone on its line after the first sentence's colon, with the reason after it;
// InstalledRingSetHint's text, which begins with a blank line, is meant to follow this one.
std::string RingSetErrorText(const RingSetFileError& error) {
    return "Игра «Торнела» не может начаться: не удалось прочитать файл с набором колец\n" +
           PathText(error.Path()) + ":\n" + ReasonText(error.Reason()) +
           "\n\nИгра берёт файл pr.ini из папки, в которой её запускают. Положите туда текстовый файл pr.ini "
           "с кодами цветов колец (по одному на строку, например Кр) и запустите игру снова.";
}

std::string NoDisplayText() {
    return "Игра «Торнела» не может начаться: ей негде показать окно. Не задан ни дисплей X11 "
           "(переменная DISPLAY), ни дисплей Wayland (переменная WAYLAND_DISPLAY), как бывает, когда "
           "игру запускают по SSH или из текстовой консоли.\n"
           "Запустите игру из меню или из терминала в графическом сеансе рабочего стола.";
}

// Gives four texts from two faults and two routes. For example, socket "wayland-0" with Missing
// and no X11 gives "…: композитора Wayland на сокете wayland-0 нет, а дисплея X11 для неё нет …",
// followed by the advice to start from the menu or from a desktop terminal.
std::string UnusableCompositorText(std::string_view socket, CompositorFault fault, bool throughX11) {
    const std::string where = "Wayland на сокете " + std::string(socket);
    const std::string what = fault == CompositorFault::Missing ? "композитора " + where + " нет"
                                                               : "композитор " + where + " не отвечает";
    // With X11 to fall back on, the text only tells that the window opens through X11, and it
    // carries no advice.
    if (throughX11) {
        return "Игра «Торнела»: " + what + "; окно игры откроется через X11 (дисплей DISPLAY).";
    }
    // A missing compositor calls for a graphical session; one that does not answer calls for
    // restarting the session or using another.
    const std::string advice =
        fault == CompositorFault::Missing
            ? "Запустите игру из меню или из терминала в графическом сеансе рабочего стола."
            : "Перезапустите сеанс рабочего стола или запустите игру в другом графическом "
              "сеансе.";
    return "Игра «Торнела» не может начаться: " + what +
           ", а дисплея X11 для неё нет (переменная DISPLAY не задана, или в QT_QPA_PLATFORM нет xcb).\n" +
           advice;
}

std::string UnstartablePlatformsText(std::string_view platforms, const UnstartablePlatforms& why) {
    // Joins names with ", "; an empty list gives an empty string.
    const auto joined = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) {
            text.append(text.empty() ? "" : ", ").append(name);
        }
        return text;
    };
    std::string text =
        "Игра «Торнела» не может начаться: ни одна платформа Qt из переменной QT_QPA_PLATFORM («" +
        std::string(platforms) + "») не запустится.\n";
    // Each of the three causes adds its own line only when present, and unknown names come with
    // the platforms Qt has to choose from; the closing advice is always added last.
    if (!why.unknown.empty()) {
        text +=
            "Таких платформ в Qt нет: " + joined(why.unknown) + ". Есть: " + joined(why.installed) + ".\n";
    }
    if (why.x11WithoutDisplay) {
        text += "Для xcb нет дисплея X11: переменная DISPLAY не задана.\n";
    }
    if (why.waylandWithoutDisplay) {
        text += "Для wayland нет дисплея Wayland: переменная WAYLAND_DISPLAY не задана.\n";
    }
    return text +
           "Уберите переменную QT_QPA_PLATFORM или назовите в ней платформу своего рабочего стола: "
           "wayland или xcb.";
}

}  // namespace tornela::message
