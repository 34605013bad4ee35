// SPDX-License-Identifier: MIT
// The game's message boxes as the player meets them: one OK button without an icon, the error
// box's too, and a box shown before the window is, as the task box at start-up, in the middle of
// the screen instead of over the place the window will take; all in the window's family of type,
// whatever the desktop's default font is.

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "GameFont.h"
#include "GameMessageBox.h"

namespace {

struct SeenBox {
    bool plainOk = false;
    QPoint centre;
    QString textFamily;
    QString buttonFamily;
};

// Shows a box and looks at it while it is open, then closes it with OK.
SeenBox ShowAndLook(QWidget* parent, QMessageBox::Icon icon) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            qFatal("no message box is open");
        }
        seen.plainOk = box->buttons().size() == 1 && box->button(QMessageBox::Ok)->icon().isNull();
        seen.centre = box->frameGeometry().center();
        seen.textFamily =
            QFontInfo(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font()).family();
        seen.buttonFamily = QFontInfo(box->button(QMessageBox::Ok)->font()).family();
        box->button(QMessageBox::Ok)->click();
    });
    tornela::GameMessageBox::Show(parent, icon, QStringLiteral("Задание"),
                                  QStringLiteral("Текст\rвторая строка"));
    return seen;
}

}  // namespace

class GameMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void okIsPlainWithAndWithoutAnIcon();
    void boxBeforeTheWindowStandsInTheMiddleOfTheScreen();
    void boxIsInTheWindowsFamilyWhateverTheDefaultFont();
};

void GameMessageBoxTest::okIsPlainWithAndWithoutAnIcon() {
    QVERIFY(ShowAndLook(nullptr, QMessageBox::NoIcon).plainOk);
    QVERIFY(ShowAndLook(nullptr, QMessageBox::Critical).plainOk);
}

void GameMessageBoxTest::boxBeforeTheWindowStandsInTheMiddleOfTheScreen() {
    QWidget window;
    window.setGeometry(10, 10, 667, 342);  // where Qt would put it, not shown yet
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((ShowAndLook(&window, QMessageBox::NoIcon).centre - screenCentre).manhattanLength() <= 4);
}

// Where the Liberation fonts are the only ones, fontconfig's default sans-serif is Liberation Mono.
void GameMessageBoxTest::boxIsInTheWindowsFamilyWhateverTheDefaultFont() {
    const QFont desktopDefault = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Liberation Mono")));
    const SeenBox seen = ShowAndLook(nullptr, QMessageBox::NoIcon);
    QApplication::setFont(desktopDefault);
    const QString windowFamily = QFontInfo(tornela::GameFont(9.6)).family();
    QCOMPARE(seen.textFamily, windowFamily);
    QCOMPARE(seen.buttonFamily, windowFamily);
}

QTEST_MAIN(GameMessageBoxTest)
#include "GameMessageBoxTest.moc"
