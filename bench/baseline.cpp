// SPDX-License-Identifier: MIT
// The yardstick for the game's start-up, memory and idle figures: the least Qt Widgets program
// that does what the game visibly does at start. It shows a message box like the game's task
// message and, once that is closed, an empty window of the game's size, and then only waits.

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

int main(int argc, char* argv[]) {
    const QApplication app(argc, argv);
    QMessageBox box(
        QMessageBox::NoIcon, QStringLiteral("Задание"),
        QStringLiteral("Как можно за меньшее число перетаски-\nваний переложите торнелу из 5 колец\n"
                       "с первой площадки на третью."),
        QMessageBox::Ok);
    box.exec();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Основа"));
    window.setFixedSize(667, 342);
    window.show();
    return QApplication::exec();
}
