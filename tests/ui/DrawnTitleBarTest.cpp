// SPDX-License-Identifier: MIT
// The title bar the game draws where the compositor draws none: the window grows by it and keeps
// every element at its place in the client area, before and after a move; its close box closes
// the window, or answers a message box, as the compositor's own would, and only when released over
// it.

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "GameMessageBox.h"
#include "LayoutElements.h"
#include "SampleRingSets.h"
#include "TestSupport.h"
#include "platform/DrawnTitleBar.h"

namespace {

using tornela::DrawnTitleBar;
using tornela::test::LoadedWindow;

using Geometries = QMap<QString, QRect>;

QWidget* Element(LoadedWindow& game, const std::string& name) {
    auto* element = game.Window().findChild<QWidget*>(QString::fromStdString(name));
    if (element == nullptr) {
        qFatal("no element %s", name.c_str());
    }
    return element;
}

Geometries ElementGeometries(LoadedWindow& game) {
    Geometries geometries;
    for (const tornela::test::LaidOutElement& laidOut : tornela::test::LayoutElements()) {
        geometries.insert(QString::fromStdString(laidOut.name), Element(game, laidOut.name)->geometry());
    }
    return geometries;
}

Geometries Shifted(Geometries geometries, int down) {
    for (QRect& box : geometries) {
        box.translate(0, down);
    }
    return geometries;
}

struct Played {
    QSize size;
    Geometries started;
    Geometries moved;
};

// A game of five rings, as started and after its top ring has moved to platform 3.
Played PlayOneMove() {
    LoadedWindow game(tornela::test::kFiveRings);
    Played played{.size = game.Window().size(), .started = ElementGeometries(game), .moved = {}};
    tornela::test::Drag(Element(game, "Ring5_0"), Element(game, "Stolva_2"));
    if (tornela::test::Entries(game.Window()).size() != 1) {
        qFatal("the ring did not move");
    }
    played.moved = ElementGeometries(game);
    return played;
}

// Every window shown from now on gets the bar, for the rest of the program.
void DrawTitleBarsFromNowOn() {
    static const bool installed = [] {
        tornela::DrawTitleBarsOnEveryWindow();
        return true;
    }();
    Q_UNUSED(installed);
}

DrawnTitleBar* TitleBarOf(const QWidget& window) {
    return window.findChild<DrawnTitleBar*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

class DrawnTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void windowGrowsByTheBarWithEveryElementInItsPlace();
    void closeBoxClosesTheWindowOnlyWhenReleasedOverIt();
    void messageBoxHasTheBarAboveItsTextAndItsCloseBoxAnswersIt();
};

void DrawnTitleBarTest::windowGrowsByTheBarWithEveryElementInItsPlace() {
    // One window at a time: a release is hit-tested on the whole screen.
    const Played withoutBar = PlayOneMove();
    DrawTitleBarsFromNowOn();
    const Played withBar = PlayOneMove();

    QCOMPARE(withBar.size, withoutBar.size + QSize(0, DrawnTitleBar::kHeight));
    QCOMPARE(withBar.started, Shifted(withoutBar.started, DrawnTitleBar::kHeight));
    QCOMPARE(withBar.moved, Shifted(withoutBar.moved, DrawnTitleBar::kHeight));
    QVERIFY(withBar.moved != withBar.started);
}

void DrawnTitleBarTest::closeBoxClosesTheWindowOnlyWhenReleasedOverIt() {
    DrawTitleBarsFromNowOn();
    LoadedWindow game(tornela::test::kFiveRings);
    DrawnTitleBar* bar = TitleBarOf(game.Window());
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->geometry(), QRect(0, 0, game.Window().width(), DrawnTitleBar::kHeight));

    // Pressed over the close box, the player thinks better of it and lets go over the title.
    QTest::mousePress(bar, Qt::LeftButton, {}, bar->CloseBox().center());
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->rect().center());
    QVERIFY(game.Window().isVisible());
    // Elsewhere on the bar a click moves nothing and closes nothing.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
    QVERIFY(game.Window().isVisible());

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->CloseBox().center());
    QVERIFY(!game.Window().isVisible());
}

void DrawnTitleBarTest::messageBoxHasTheBarAboveItsTextAndItsCloseBoxAnswersIt() {
    DrawTitleBarsFromNowOn();
    bool barAboveText = false;
    bool closedByTheBar = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            qFatal("no message box is open");
        }
        DrawnTitleBar* bar = TitleBarOf(*box);
        if (bar == nullptr) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
        const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        barAboveText = bar->geometry() == QRect(0, 0, box->width(), DrawnTitleBar::kHeight) &&
                       text->geometry().top() >= DrawnTitleBar::kHeight &&
                       text->geometry().bottom() < box->button(QMessageBox::Ok)->mapTo(box, QPoint()).y();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->CloseBox().center());
        closedByTheBar = !box->isVisible();
        if (!closedByTheBar) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    tornela::GameMessageBox::Show(nullptr, QMessageBox::NoIcon, QStringLiteral("Задание"),
                                  QStringLiteral("Текст\rвторая строка"));
    QVERIFY(barAboveText);
    QVERIFY(closedByTheBar);
}

QTEST_MAIN(DrawnTitleBarTest)
#include "DrawnTitleBarTest.moc"
