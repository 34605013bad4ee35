/*
 * Builds the Russian texts of the game's message boxes: the task, the hint, the about box and the
 * start-up error shown when the ring set file cannot be read. The box texts join their lines with
 * kLineBreak. RingSetErrorText shows the error's path with native separators and words its reason
 * by looking it up in a table of error conditions, falling back to the system's own message.
 * SampleRingSetHint is a separate paragraph that callers may append after the error text.
 */
#include "GameMessages.h"

#include <QDir>
#include <QStringView>
#include <array>
#include <cstddef>
#include <system_error>

#include "RingSet.h"

namespace tornela::message {

namespace {

// Used only by the task, hint and about texts; the error text and the sample hint break lines with
// \n instead.
const QChar kLineBreak(u'\r');

// The text views u"" literals, which have static storage, so a view stays valid for the whole run.
struct ReasonRow {
    std::error_condition reason;
    QStringView text;
};

// Turns the ring set's own codes into conditions, so their rows are matched in the same way as the
// std::errc rows.
std::error_condition Own(RingSetErrc reason) { return make_error_code(reason).default_error_condition(); }

// If the limit changes, this stops the build until the PastByteLimit row, which names the size, is
// reworded.
static_assert(kRingSetByteLimit == std::size_t{1} << 20U, "the text of PastByteLimit names the limit");

// Every reason a player can meet, in the player's words; the system's own text, in English, is
// left for the rare rest.
QString ReasonText(std::error_code reason) {
    // Built once, on the first call; the first matching row wins, so no two rows should match the
    // same code.
    static const std::array<ReasonRow, 10> kReasons{{
        {std::errc::no_such_file_or_directory, u"такого файла нет."},
        {std::errc::is_a_directory, u"это папка, а не файл."},
        {Own(RingSetErrc::NotARegularFile), u"это не обычный файл (канал, устройство или сокет)."},
        {std::errc::permission_denied, u"нет прав на чтение файла."},
        {Own(RingSetErrc::LinkLeadsNowhere),
         u"это ссылка, которая никуда не ведёт: файла, на который она указывает, нет."},
        {std::errc::too_many_symbolic_link_levels,
         u"это ссылка, которая ведёт по кругу: прямо или через другие ссылки она указывает сама на "
         u"себя."},
        {std::errc::filename_too_long, u"слишком длинное имя файла или пути к нему."},
        {Own(RingSetErrc::PastByteLimit),
         u"файл не кончается или слишком длинный: в нём больше 1 МБ, а набор колец занимает "
         u"несколько десятков байт."},
        {Own(RingSetErrc::ReadWouldBlock),
         u"файл не кончается: чтение из него ждёт данных, которые могут не прийти никогда."},
        {std::errc::io_error, u"ошибка ввода-вывода: система не смогла прочитать файл."},
    }};
    for (const ReasonRow& row : kReasons) {
        // An error_code compares equal to a condition its category calls equivalent, so a system
        // ENOENT matches the no_such_file_or_directory row.
        if (reason == row.reason) {
            return row.text.toString();
        }
    }
    // Any code with no row falls here: the system's message is quoted with a full stop added.
    return QStringLiteral("системная ошибка: %1.").arg(QString::fromStdString(reason.message()));
}

}  // namespace

// Three lines, with one word hyphenated across the first break; for example, 5 rings gives
// "…торнелу из 5 колец" in the second line.
QString TaskText(int ringCount) {
    return QStringLiteral("Как можно за меньшее число перетаски-") + kLineBreak +
           QStringLiteral("ваний переложите торнелу из %1 колец").arg(ringCount) + kLineBreak +
           QStringLiteral("с первой площадки на третью.");
}

QString HintText(int ringCount) {
    return QStringLiteral("Имеются 3 площадки, и на 1-й из них сложена торнела") + kLineBreak +
           QStringLiteral("из %1 колец разного диаметра. Необходимо, как можно за").arg(ringCount) +
           kLineBreak + QStringLiteral("меньшее число ходов, сложить кольца на 3-й площадке,") + kLineBreak +
           QStringLiteral("перетаскивая их мышью.") + kLineBreak +
           QStringLiteral("(По правилам на меньшее кольцо нельзя класть кольцо") + kLineBreak +
           QStringLiteral("большего диаметра.)");
}

// The two breaks in a row leave an empty line under the program's name.
QString AboutText() {
    return QStringLiteral("Программа \"Торнела\".") + kLineBreak + kLineBreak +
           QStringLiteral("Сделана командой разработчиков игры «Торнела».") + kLineBreak +
           QStringLiteral("Интернет, 2026 г.");
}

QString RingSetErrorText(const RingSetFileError& error) {
    // Going through UTF-8 keeps non-ASCII names intact whatever the local 8-bit encoding is;
    // std::ssize gives the signed length fromUtf8 takes.
    const std::u8string utf8Path = error.Path().u8string();
    const QString path = QDir::toNativeSeparators(QString::fromUtf8(utf8Path.data(), std::ssize(utf8Path)));
    // The two-argument arg fills %1 and %2 in one pass, so a path that itself contains "%2" is not
    // filled in again.
    return QStringLiteral(
               "Игра «Торнела» не может начаться: не удалось прочитать файл с набором колец\n%1:\n%2\n\n"
               "Игра берёт файл pr.ini из папки, в которой её запускают. Положите туда "
               "текстовый файл pr.ini с кодами цветов колец (по одному на строку, например Кр) "
               "и запустите игру снова.")
        .arg(path, ReasonText(error.Reason()));
}

QString SampleRingSetHint(const QString& sampleFile, const QString& ownFolder) {
    // Starts with two newlines so it can be appended straight after RingSetErrorText as a new
    // paragraph.
    return QStringLiteral(
               "\n\nОбразец набора колец лежит в %1. Чтобы играть со своим набором, скопируйте "
               "этот файл в папку %2 и измените копию: из меню игра запускается в этой папке, "
               "если в ней есть pr.ini.")
        .arg(sampleFile, ownFolder);
}

}  // namespace tornela::message
