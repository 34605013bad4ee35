// SPDX-License-Identifier: MIT
// Where the elements stand and how they look when the window is created.

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "PictureBox.h"
#include "TornelaWindow.h"
#include "Twips.h"

using tornela::PictureBox;
using tornela::TornelaWindow;

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void elementsStandWhereTheTwipsSay_data();
    void elementsStandWhereTheTwipsSay();
    void clientAreaIsFixedAndSpringsBack();
    void stackingPutsRingsOverPegsOverBaseAreas();
    void colours();
    void captionsFitTheirElements();
};

void LayoutTest::elementsStandWhereTheTwipsSay_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    const QList<std::pair<QString, QRect>> rows{
        {"lblTime", {6240, 180, 2052, 312}},   {"List1", {6240, 600, 2040, 4128}},
        {"CmdNew", {8400, 240, 1400, 615}},    {"CmdRefer", {8400, 3120, 1400, 495}},
        {"CmdAbout", {8400, 3800, 1400, 495}}, {"CmdEnd", {8400, 4400, 1400, 495}},
        {"Stolva_0", {200, 200, 1750, 4300}},  {"Stolva_2", {4200, 200, 1750, 4300}},
        {"Peg_1", {2950, 300, 250, 4200}},     {"Label_0", {240, 4700, 1665, 200}},
        {"Label_2", {4320, 4700, 1665, 200}},  {"Ring1_0", {200, 4100, 1750, 400}},
        {"Ring3_1", {2300, 3300, 1550, 400}},  {"Ring7_2", {4500, 1700, 1150, 400}},
        {"Ring10_2", {4650, 500, 850, 400}},   {"Ring_1", {8400, 2760, 1400, 200}},
        {"Ring_6", {8600, 1785, 1000, 200}},   {"Ring_10", {8760, 1005, 680, 200}},
    };
    for (const auto& [name, twips] : rows) {
        QTest::newRow(qPrintable(name)) << name << twips;
    }
}

void LayoutTest::elementsStandWhereTheTwipsSay() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    TornelaWindow window;
    const auto* element = window.findChild<QWidget*>(name);
    QVERIFY2(element != nullptr, qPrintable(name));
    // Each edge rounded to the nearest pixel on its own, as the window places them.
    const auto px = [](int value) { return static_cast<int>(std::lround(value / 15.0)); };
    const QRect expected(QPoint(px(twips.left()), px(twips.top())),
                         QPoint(px(twips.left() + twips.width()) - 1, px(twips.top() + twips.height()) - 1));
    QCOMPARE(element->geometry(), expected);
}

void LayoutTest::clientAreaIsFixedAndSpringsBack() {
    TornelaWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(667, 342));
    window.resize(900, 600);
    QCOMPARE(window.size(), QSize(667, 342));
    // As a resize from outside arrives where no window manager holds the size.
    window.windowHandle()->resize(900, 600);
    QCOMPARE(window.size(), QSize(667, 342));
    QTRY_COMPARE(window.windowHandle()->size(), QSize(667, 342));
    // Only with its limits let go does the window keep another size.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.windowHandle()->resize(900, 600);
    QTRY_COMPARE(window.size(), QSize(900, 600));

    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(window.windowTitle(), QStringLiteral("Торнела"));
    QCOMPARE(window.objectName(), QStringLiteral("frmTornela"));
    QVERIFY(!window.windowIcon().pixmap(32).isNull());
}

void LayoutTest::stackingPutsRingsOverPegsOverBaseAreas() {
    TornelaWindow window;
    const QWidget* base = window.findChild<QWidget*>("Stolva_1");
    const QWidget* peg = window.findChild<QWidget*>("Peg_1");
    const QWidget* ring = window.findChild<QWidget*>("Ring1_1");
    // Points covered by several elements: the front one is what childAt finds.
    QCOMPARE(window.childAt(peg->geometry().bottomLeft() + QPoint(2, -5)), ring);
    QCOMPARE(window.childAt(peg->geometry().topLeft() + QPoint(2, 2)), peg);
    QCOMPARE(window.childAt(base->geometry().topLeft() + QPoint(2, 2)), base);
}

void LayoutTest::colours() {
    TornelaWindow window;
    const auto background = [&](const char* name) {
        return window.findChild<PictureBox*>(name)->Background();
    };
    QCOMPARE(background("Ring5_0"), QColor(192, 255, 255));
    QCOMPARE(background("Peg_2"), QColor(255, 255, 192));
    QCOMPARE(background("Stolva_0"), window.palette().color(QPalette::Window));
    QCOMPARE(background("Ring_1"), window.palette().color(QPalette::Window));
    QCOMPARE(window.findChild<QLabel*>("lblTime")->palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(window.findChild<QListView*>("List1")->palette().color(QPalette::Text), QColor(64, 0, 0));
    QCOMPARE(window.findChild<QLabel*>("Label_1")->text(), QStringLiteral("2"));
    QCOMPARE(window.findChild<QLabel*>("Label_2")->palette().color(QPalette::WindowText),
             QColor(128, 0, 128));
    QVERIFY(window.findChild<QLabel*>("lblTime")->text().isEmpty());
}

void LayoutTest::captionsFitTheirElements() {
    TornelaWindow window;
    for (const char* name : {"CmdNew", "CmdRefer", "CmdAbout", "CmdEnd"}) {
        const auto* button = window.findChild<QPushButton*>(name);
        const QFontMetrics metrics(button->font());
        const QRect needed = metrics.boundingRect(button->rect().adjusted(4, 4, -4, -4),
                                                  Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(button->rect().adjusted(2, 2, -2, -2).contains(needed), name);
    }
    const auto* newGame = window.findChild<QPushButton*>("CmdNew");
    QCOMPARE(newGame->text(), QStringLiteral("Начать заново"));
    QVERIFY2(QFontMetrics(newGame->font()).horizontalAdvance(newGame->text()) > newGame->width(),
             "the caption is meant to wrap onto two lines");
    const auto* clock = window.findChild<QLabel*>("lblTime");
    QVERIFY(QFontMetrics(clock->font()).horizontalAdvance(QStringLiteral("10 ч. 59 мин. 59 с.")) <
            clock->contentsRect().width());
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
