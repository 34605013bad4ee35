// The start-up error as the player reads it: one row for every reason a player can meet, and one
// for the rest, which keeps the system's own text.

#include <QTest>
#include <system_error>

#include "GameMessages.h"
#include "RingSet.h"

using tornela::RingSetErrc;

namespace {

// Every text opens with this line, then the file path and a colon on its own line, then the
// reason.
const QString kBeforePath =
    QStringLiteral("Игра «Торнела» не может начаться: не удалось прочитать файл с набором колец\n");
// Follows the reason after a blank line, whatever the reason is.
const QString kAdvice = QStringLiteral(
    "\n\nИгра берёт файл pr.ini из папки, в которой её запускают. Положите туда текстовый файл pr.ini с "
    "кодами цветов колец (по одному на строку, например Кр) и запустите игру снова.");

}  // namespace

class GameMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void ringSetErrorText_data();
    void ringSetErrorText();
};

void GameMessagesTest::ringSetErrorText_data() {
    // A reason may be a std::errc in the generic category, a RingSetErrc, or a raw errno in the
    // system category.
    QTest::addColumn<std::error_code>("reason");
    QTest::addColumn<QString>("text");

    const auto system = [](std::errc reason) { return std::make_error_code(reason); };
    QTest::newRow("missing") << system(std::errc::no_such_file_or_directory) << "такого файла нет.";
    QTest::newRow("folder") << system(std::errc::is_a_directory) << "это папка, а не файл.";
    // Reasons with no std::errc of their own are RingSetErrc codes; each still has its own text.
    QTest::newRow("not a regular file") << make_error_code(RingSetErrc::NotARegularFile)
                                        << "это не обычный файл (канал, устройство или сокет).";
    QTest::newRow("no permission") << system(std::errc::permission_denied) << "нет прав на чтение файла.";
    QTest::newRow("link to nothing")
        << make_error_code(RingSetErrc::LinkLeadsNowhere)
        << "это ссылка, которая никуда не ведёт: файла, на который она указывает, нет.";
    QTest::newRow("link loop")
        << system(std::errc::too_many_symbolic_link_levels)
        << "это ссылка, которая ведёт по кругу: прямо или через другие ссылки она указывает сама на себя.";
    QTest::newRow("name too long") << system(std::errc::filename_too_long)
                                   << "слишком длинное имя файла или пути к нему.";
    QTest::newRow("past the byte limit")
        << make_error_code(RingSetErrc::PastByteLimit)
        << "файл не кончается или слишком длинный: в нём больше 1 МБ, а набор колец занимает несколько "
           "десятков байт.";
    QTest::newRow("read would block")
        << make_error_code(RingSetErrc::ReadWouldBlock)
        << "файл не кончается: чтение из него ждёт данных, которые могут не прийти никогда.";
    QTest::newRow("input/output error")
        << system(std::errc::io_error) << "ошибка ввода-вывода: система не смогла прочитать файл.";
    // The system reports these as system errors, not generic ones; they must read the same.
    QTest::newRow("missing, as the system reports it")
        << std::error_code(ENOENT, std::system_category()) << "такого файла нет.";
    // Any reason without a row of its own keeps a fixed prefix followed by the system's own
    // message, here the C library's wording for EROFS.
    QTest::newRow("the rare rest") << std::error_code(EROFS, std::system_category())
                                   << "системная ошибка: Read-only file system.";
}

void GameMessagesTest::ringSetErrorText() {
    QFETCH(std::error_code, reason);
    QFETCH(QString, text);
    // The Cyrillic path checks that non-ASCII folder names reach the text unchanged.
    const tornela::RingSetFileError error("/home/игрок/торнела/pr.ini", reason);
    QCOMPARE(tornela::message::RingSetErrorText(error),
             kBeforePath + "/home/игрок/торнела/pr.ini:\n" + text + kAdvice);
}

// Only text is built here, so no QApplication is created.
QTEST_APPLESS_MAIN(GameMessagesTest)
#include "GameMessagesTest.moc"
