#include "GameMessages.h"

#include <QDir>

#include "RingSet.h"

namespace tornela::message {

namespace {

const QChar kLineBreak(u'\r');

QString ReasonText(std::error_code reason) {
    if (reason == make_error_code(RingSetErrc::NotARegularFile)) {
        return QStringLiteral("это не обычный файл (канал, устройство или сокет).");
    }
    if (reason == std::errc::no_such_file_or_directory) {
        return QStringLiteral("такого файла нет.");
    }
    if (reason == std::errc::is_a_directory) {
        return QStringLiteral("это папка, а не файл.");
    }
    if (reason == std::errc::permission_denied) {
        return QStringLiteral("нет прав на чтение файла.");
    }
    return QStringLiteral("системная ошибка: %1.").arg(QString::fromStdString(reason.message()));
}

}  // namespace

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

QString AboutText() {
    return QStringLiteral("Программа \"Торнела\".") + kLineBreak + kLineBreak +
           QStringLiteral("Сделана командой разработчиков игры «Торнела».") + kLineBreak +
           QStringLiteral("Интернет, 2026 г.");
}

QString RingSetErrorText(const RingSetFileError& error) {
    const std::u8string utf8Path = error.Path().u8string();
    const QString path = QDir::toNativeSeparators(QString::fromUtf8(utf8Path.data(), std::ssize(utf8Path)));
    return QStringLiteral(
               "Игра «Торнела» не может начаться: не удалось прочитать файл с набором колец\n%1:\n%2\n\n"
               "Игра берёт файл pr.ini из папки, в которой её запускают. Положите туда "
               "текстовый файл pr.ini с кодами цветов колец (по одному на строку, например Кр) "
               "и запустите игру снова.")
        .arg(path, ReasonText(error.Reason()));
}

}  // namespace tornela::message
