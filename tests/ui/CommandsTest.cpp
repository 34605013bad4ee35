// SPDX-License-Identifier: MIT
// The clock, start-up, the four buttons and the texts of the messages.

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "PictureBox.h"
#include "SampleRingSets.h"
#include "TestSupport.h"

using tornela::TornelaWindow;
using tornela::test::kFiveRings;
using tornela::test::LoadedWindow;
using tornela::test::Utf8;

namespace {

// The game's texts break lines with \r rather than \n; timerKeepsTickingWhileARealBoxIsOpen
// compares this text, split on \r, with what the real message box shows.
const QString kTaskFor5 = QStringLiteral(
    "Как можно за меньшее число перетаски-\rваний переложите торнелу из 5 колец\rс первой площадки на "
    "третью.");
// Hint for the game that taskAndHintNameTheRingCount loads; the ring count is written as a number
// even when it is 0.
const QString kHintFor0 = QStringLiteral(
    "Имеются 3 площадки, и на 1-й из них сложена торнела\rиз 0 колец разного диаметра. Необходимо, как можно "
    "за\r"
    "меньшее число ходов, сложить кольца на 3-й площадке,\rперетаскивая их мышью.\r"
    "(По правилам на меньшее кольцо нельзя класть кольцо\rбольшего диаметра.)");

// Empty until the first tick; after that the label holds the clock text.
QString ClockLabel(LoadedWindow& game) { return game.Window().findChild<QLabel*>("lblTime")->text(); }

void Click(LoadedWindow& game, const char* button) {
    QTest::mouseClick(game.Window().findChild<QPushButton*>(button), Qt::LeftButton);
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void clockCountsOnPastSixteenBits();
    void startUpShowsTheTaskBeforeTheWindowAndResetsTheClock();
    void taskAndHintNameTheRingCount();
    void startOverInTheMiddleOfAGame();
    void hintAndAboutChangeNothing();
    void timerKeepsTickingWhileARealBoxIsOpen();
    void bothWaysOutEndTheEventLoop_data();
    void bothWaysOutEndTheEventLoop();
};

void CommandsTest::clockCountsOnPastSixteenBits() {
    LoadedWindow game(kFiveRings);
    QVERIFY(ClockLabel(game).isEmpty());
    // The label reads one second less than the ticks counted: 1 tick shows 00 s, and 61 ticks in
    // all show 01 min 00 s.
    game.Tick(1);
    QCOMPARE(ClockLabel(game), Utf8("0 ч. 00 мин. 00 с."));
    game.Tick(60);
    QCOMPARE(ClockLabel(game), Utf8("0 ч. 01 мин. 00 с."));
    // Brings the count to 32767, the largest signed 16-bit value, shown as 9 h 06 min 06 s, which
    // is 32766 s.
    game.Tick(32767 - 61);
    QCOMPARE(ClockLabel(game), Utf8("9 ч. 06 мин. 06 с."));
    game.Tick(2);
    QCOMPARE(ClockLabel(game), Utf8("9 ч. 06 мин. 08 с."));
    // Two more ticks must carry the count to 32769, past the 16-bit limit, without wrapping.
    QCOMPARE(game.Window().CurrentGame().Ticks(), 32769);
}

void CommandsTest::startUpShowsTheTaskBeforeTheWindowAndResetsTheClock() {
    LoadedWindow game(kFiveRings);
    // The task is the only message at start-up, and LoadedWindow saw the window still hidden while
    // it was open.
    QCOMPARE(game.Messages().size(), 1U);
    QCOMPARE(game.Messages()[0].caption, Utf8("Задание"));
    QCOMPARE(game.Messages()[0].text, Utf8(kTaskFor5));
    QVERIFY(!game.Messages()[0].windowVisible);
    // The clock is back at 0 once the task box has closed.
    QCOMPARE(game.Window().CurrentGame().Ticks(), 0);
    QVERIFY(game.Window().isVisible());
}

void CommandsTest::taskAndHintNameTheRingCount() {
    LoadedWindow game("");
    QCOMPARE(game.Messages().at(0).text,
             Utf8("Как можно за меньшее число перетаски-\rваний переложите торнелу из 0 колец\r"
                  "с первой площадки на третью."));
    Click(game, "CmdRefer");
    QCOMPARE(game.Messages().at(1).caption, Utf8("Подсказка"));
    QCOMPARE(game.Messages().at(1).text, Utf8(kHintFor0));
}

void CommandsTest::startOverInTheMiddleOfAGame() {
    LoadedWindow game(kFiveRings);
    auto& window = game.Window();
    const QAbstractItemModel* list = tornela::test::MoveLog(window)->model();
    tornela::test::Drag(window.findChild<QWidget*>("Peg_0"), window.findChild<QWidget*>("Peg_2"));
    QCOMPARE(list->rowCount(), 1);
    game.Tick(10);

    // While the task is open the board is already redrawn, the list empty, the clock not yet reset.
    bool checkedDuringTask = false;
    // whileMessageOpen runs while the new game's task box is open; checkedDuringTask proves it ran
    // at all, since a callback that never runs fails none of its checks.
    game.whileMessageOpen = [&] {
        QCOMPARE(list->rowCount(), 0);
        // Ring5_2 is the ring the first drag put on the third platform; height 0 hides it there,
        // while Ring5_0 on the first platform is drawn again.
        QCOMPARE(window.findChild<QWidget*>("Ring5_2")->height(), 0);
        QVERIFY(window.findChild<QWidget*>("Ring5_0")->height() > 0);
        // Still 10: the clock is reset only after the task box closes.
        QCOMPARE(window.CurrentGame().Ticks(), 10);
        checkedDuringTask = true;
    };
    Click(game, "CmdNew");
    QVERIFY(checkedDuringTask);
    QCOMPARE(game.Messages().back().caption, Utf8("Задание"));
    QCOMPARE(game.Messages().back().text, Utf8(kTaskFor5));
    QCOMPARE(window.CurrentGame().Ticks(), 0);
    QCOMPARE(window.CurrentGame().GameBoard().MoveCount, 0);
    QCOMPARE(window.CurrentGame().GameBoard().PlatformCount[0], 5);
}

void CommandsTest::hintAndAboutChangeNothing() {
    LoadedWindow game(kFiveRings);
    auto& window = game.Window();
    tornela::test::Drag(window.findChild<QWidget*>("Peg_0"), window.findChild<QWidget*>("Peg_1"));
    game.Tick(3);
    // A copy taken before the clicks, so that Occupied can be compared after them.
    const auto board = window.CurrentGame().GameBoard();

    Click(game, "CmdRefer");
    Click(game, "CmdAbout");

    // Task at start-up, then the hint, then the about box; only the task comes on its own.
    QCOMPARE(game.Messages().size(), 3U);
    QVERIFY(game.Messages().at(1).text.contains(QStringLiteral("из 5 колец")));
    QCOMPARE(game.Messages().at(2).caption, Utf8("О программе"));
    // The about text has four lines: the program's name, a blank line, then two lines whose
    // wording is not pinned down.
    const QStringList aboutLines = game.Messages().at(2).text.split(QChar(u'\r'));
    QCOMPARE(aboutLines.size(), 4);
    QCOMPARE(aboutLines.at(0), Utf8("Программа \"Торнела\"."));
    QVERIFY(aboutLines.at(1).isEmpty());
    QVERIFY(!aboutLines.at(2).isEmpty() && !aboutLines.at(3).isEmpty());
    QVERIFY(window.CurrentGame().GameBoard().Occupied == board.Occupied);
    QCOMPARE(window.CurrentGame().GameBoard().MoveCount, 1);
    QCOMPARE(tornela::test::Entries(window).size(), 1);
    QCOMPARE(window.CurrentGame().Ticks(), 3);
}

void CommandsTest::timerKeepsTickingWhileARealBoxIsOpen() {
    // The real message box this time: the clock must keep ticking inside its modal loop.
    const tornela::test::ScratchRingSet ringSet(kFiveRings);
    // A plain TornelaWindow instead of LoadedWindow, so Load shows the real QMessageBox and blocks
    // in its modal loop until OK is clicked.
    TornelaWindow window;
    QString caption;
    QString text;
    QStringList clockWhileOpen;
    // Fires every 100 ms from inside the box's modal loop, which is the only place the test can
    // act while Load blocks.
    QTimer watcher;
    watcher.setInterval(100);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        caption = box->windowTitle();
        text = box->text();
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        const QString clock = window.findChild<QLabel*>("lblTime")->text();
        // Records the clock only when it changes, so three entries mean two ticks came while the
        // box was open: empty, then 00 s, then 01 s.
        if (clockWhileOpen.isEmpty() || clockWhileOpen.back() != clock) {
            clockWhileOpen << clock;
        }
        if (clockWhileOpen.size() == 3) {
            // Clicking OK ends the modal loop and lets Load return.
            box->button(QMessageBox::Ok)->click();
        }
    });
    watcher.start();
    window.Load(ringSet.Path());
    watcher.stop();

    QCOMPARE(caption, Utf8("Задание"));
    // The box shows \n where the game's text has \r.
    QCOMPARE(text.split(QChar(u'\n')), kTaskFor5.split(QChar(u'\r')));
    QCOMPARE(clockWhileOpen, (QStringList{"", "0 ч. 00 мин. 00 с.", "0 ч. 00 мин. 01 с."}));
    // The clock counted while the box was open, yet reads 0 once it closed.
    QCOMPARE(window.CurrentGame().Ticks(), 0);
}

// The program ends when its last window closes, whichever way it was closed: the exit button goes
// the close box's way.
void CommandsTest::bothWaysOutEndTheEventLoop_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("exit button") << true;
    QTest::newRow("close box") << false;
}

void CommandsTest::bothWaysOutEndTheEventLoop() {
    QFETCH(bool, byExitButton);
    LoadedWindow game(kFiveRings);
    // A zero-delay shot runs only once exec has started the event loop, so the window closes
    // inside the loop it should end.
    QTimer::singleShot(0, &game.Window(), [&] {
        if (byExitButton) {
            Click(game, "CmdEnd");
        } else {
            game.Window().windowHandle()->close();
        }
    });
    // Only a safety net: a window that never closes would otherwise hang the test.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(10'000);
    // 0 means the loop ended because the last window closed; the safety net exits with 1 instead.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!game.Window().isVisible());
}

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
