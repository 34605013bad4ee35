// SPDX-License-Identifier: MIT
// Where the elements stand and how they look when the window is created: each where the shared
// layout puts it, in pixels, as the toolkit-free tests of the layout check it in twips.

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "LayoutElements.h"
#include "PictureBox.h"
#include "TestSupport.h"
#include "TornelaWindow.h"
#include "Twips.h"
#include "WindowLayout.h"

using tornela::PictureBox;
using tornela::TornelaWindow;
using tornela::test::Pixels;
using tornela::test::Utf8;

namespace {

// The layout gives the client area in twips; Pixels converts the rectangle at origin 0,0, so only
// its size is kept here.
const QSize kClientSize =
    Pixels({0, 0, tornela::layout::kClientWidth, tornela::layout::kClientHeight}).size();

}  // namespace

// Only the geometry rows share one window, made once in initTestCase; every other test builds its
// own, so a resize or a changed limit in one test cannot reach the others.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void elementsStandWhereTheLayoutSays_data();
    void elementsStandWhereTheLayoutSays();
    void clientAreaIsFixedAndSpringsBack();
    void stackingPutsRingsOverPegsOverBaseAreas();
    void colours();
    void captionsFitTheirElements();

private:
    // Never shown or resized, so each child keeps the geometry it got at construction.
    std::unique_ptr<TornelaWindow> created_;
};

// initTestCase runs before every other slot, so created_ exists before the first geometry row is
// fetched.
void LayoutTest::initTestCase() { created_ = std::make_unique<TornelaWindow>(); }

// One row for each laid-out element, named by its object name, with the expected box converted
// from twips to pixels by the same Pixels helper that gives kClientSize.
void LayoutTest::elementsStandWhereTheLayoutSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");
    for (const tornela::test::LaidOutElement& element : tornela::test::LayoutElements()) {
        QTest::newRow(element.name.c_str()) << QString::fromStdString(element.name) << Pixels(element.box);
    }
}

void LayoutTest::elementsStandWhereTheLayoutSays() {
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    // findChild searches the whole child tree by object name, so a nested element is found too;
    // its geometry stays relative to its own parent.
    const auto* element = created_->findChild<QWidget*>(name);
    QVERIFY2(element != nullptr, qPrintable(name));
    QCOMPARE(element->geometry(), expected);
}

void LayoutTest::clientAreaIsFixedAndSpringsBack() {
    TornelaWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), kClientSize);
    // A resize through the widget API must leave the size unchanged, as must one arriving through
    // the platform window.
    window.resize(900, 600);
    QCOMPARE(window.size(), kClientSize);
    // As a resize from outside arrives where no window manager holds the size.
    window.windowHandle()->resize(900, 600);
    QCOMPARE(window.size(), kClientSize);
    // The platform window's own size follows asynchronously, so it is polled until it returns to
    // the client size.
    QTRY_COMPARE(window.windowHandle()->size(), kClientSize);
    // Only with its limits let go does the window keep another size.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.windowHandle()->resize(900, 600);
    QTRY_COMPARE(window.size(), QSize(900, 600));

    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(window.windowTitle(), Utf8("Торнела"));
    QCOMPARE(window.objectName(), Utf8("frmTornela"));
    QVERIFY(!window.windowIcon().pixmap(32).isNull());
}

// childAt returns the frontmost child under a point, so each point checks which element is stacked
// over which.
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
    // Base areas and preview rings take the window's own background colour rather than a fixed
    // one.
    QCOMPARE(background("Stolva_0"), window.palette().color(QPalette::Window));
    QCOMPARE(background("Ring_1"), window.palette().color(QPalette::Window));
    QCOMPARE(window.findChild<QLabel*>("lblTime")->palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(window.findChild<QListView*>("List1")->palette().color(QPalette::Text), QColor(64, 0, 0));
    QCOMPARE(window.findChild<QLabel*>("Label_1")->text(), Utf8("2"));
    QCOMPARE(window.findChild<QLabel*>("Label_2")->palette().color(QPalette::WindowText),
             QColor(128, 0, 128));
    QVERIFY(window.findChild<QLabel*>("lblTime")->text().isEmpty());
}

void LayoutTest::captionsFitTheirElements() {
    TornelaWindow window;
    for (const char* name : {"CmdNew", "CmdRefer", "CmdAbout", "CmdEnd"}) {
        const auto* button = window.findChild<QPushButton*>(name);
        const QFontMetrics metrics(button->font());
        // Text is laid out word-wrapped in the button inset by 4 pixels; it must then fit the
        // button inset by 2, leaving a border of at least 2 pixels.
        const QRect needed = metrics.boundingRect(button->rect().adjusted(4, 4, -4, -4),
                                                  Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(button->rect().adjusted(2, 2, -2, -2).contains(needed), name);
    }
    const auto* newGame = window.findChild<QPushButton*>("CmdNew");
    QCOMPARE(newGame->text(), Utf8("Начать заново"));
    // Without this check a caption that fits on one line would pass the loop above without ever
    // testing wrapping.
    QVERIFY2(QFontMetrics(newGame->font()).horizontalAdvance(newGame->text()) > newGame->width(),
             "the caption is meant to wrap onto two lines");
    const auto* clock = window.findChild<QLabel*>("lblTime");
    // Measures a sample of the clock's longest text form against the label's contents width.
    QVERIFY(QFontMetrics(clock->font()).horizontalAdvance(QStringLiteral("10 ч. 59 мин. 59 с.")) <
            clock->contentsRect().width());
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
