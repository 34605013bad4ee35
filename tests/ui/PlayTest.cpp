// SPDX-License-Identifier: MIT
// Rings on screen and playing them with the mouse, as Qt delivers the events: the release goes
// to the pressed element, at a position that may lie over another one.

#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "PictureBox.h"
#include "SampleRingSets.h"
#include "TestSupport.h"
#include "WindowLayout.h"

using tornela::PictureBox;
using tornela::test::Drag;
using tornela::test::kFiveRings;
using tornela::test::kTenRings;
using tornela::test::LoadedWindow;
using tornela::test::MoveLog;
using tornela::test::OnScreen;
using tornela::test::Utf8;

namespace {

QWidget* Element(LoadedWindow& game, const QString& name) {
    auto* element = game.Window().findChild<QWidget*>(name);
    if (element == nullptr) {
        qFatal("no element %s", qPrintable(name));
    }
    return element;
}

/// Top and height in pixels of a board ring element.
QPair<int, int> TopAndHeight(LoadedWindow& game, int ring, int platform) {
    const QRect box = Element(game, QStringLiteral("Ring%1_%2").arg(ring).arg(platform))->geometry();
    return {box.top(), box.height()};
}

/// Top and height in pixels of the ring `fromFloor` rings up a stack, where the shared layout puts it.
QPair<int, int> StackSlot(int fromFloor) {
    const QRect slot = tornela::test::Pixels(tornela::layout::RingBox(1, 0, fromFloor, true));
    return {slot.top(), slot.height()};
}

QStringList Entries(LoadedWindow& game) { return tornela::test::Entries(game.Window()); }

/// The rows of the move log's selected entries.
QList<int> SelectedRows(const QListView& list) {
    QList<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedIndexes()) {
        rows << index.row();
    }
    return rows;
}

/// Whether a widget's pixels on screen are those of a fresh painting of it.
bool ScreenShows(QWidget& widget) {
    return OnScreen(widget) == widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// Whether the screen shows the log as it is, with a whole entry at its top: the list scrolls by
/// entries.
bool ScreenShowsTheList(QListView& list) {
    return list.visualRect(list.indexAt(QPoint(0, 0))).top() == 0 && ScreenShows(list);
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    void startingStackAndPreview();
    void tenRingsReachTheTopOfThePeg();
    void noRingsShowNothing();
    void dragFromEveryKindOfElementWithAnyButton_data();
    void dragFromEveryKindOfElementWithAnyButton();
    void refusedAndOutsideReleasesChangeNothing();
    void twelfthMoveIsSelected();
    void aNulInACodeShowsAsABlank();
    void everyNewEntryOfALongGameIsScrolledIntoViewOnScreen();
    void selectedEntryIsPaintedInTheHighlight();
    void clicksAndKeysSelectAnEntryButTheEmptyPartDoesNot();
};

void PlayTest::startingStackAndPreview() {
    LoadedWindow game(kFiveRings);
    for (int ring = 1; ring <= 5; ++ring) {
        QCOMPARE(TopAndHeight(game, ring, 0), StackSlot(ring));
        QCOMPARE(TopAndHeight(game, ring, 1).second, 0);
        QCOMPARE(TopAndHeight(game, ring, 2).second, 0);
        QVERIFY(Element(game, QStringLiteral("Ring_%1").arg(ring))->isVisible());
    }
    for (int ring = 6; ring <= 10; ++ring) {
        QCOMPARE(TopAndHeight(game, ring, 0).second, 0);
        QVERIFY(Element(game, QStringLiteral("Ring%1_0").arg(ring))->isVisible());  // hidden by height only
        QVERIFY(!Element(game, QStringLiteral("Ring_%1").arg(ring))->isVisible());
    }
    const auto colour = [&](const QString& name) {
        return qobject_cast<PictureBox*>(Element(game, name))->Background();
    };
    QCOMPARE(colour("Ring1_0"), QColor(255, 0, 0));
    QCOMPARE(colour("Ring2_2"), QColor(255, 127, 0));
    QCOMPARE(colour("Ring_3"), QColor(255, 255, 0));
    QCOMPARE(colour("Ring4_1"), QColor(0, 255, 0));
    QCOMPARE(colour("Ring_5"), QColor(0, 255, 255));
    QCOMPARE(colour("Ring6_0"), QColor(192, 255, 255));  // never coloured, never seen
}

void PlayTest::tenRingsReachTheTopOfThePeg() {
    LoadedWindow game(kTenRings);
    QCOMPARE(TopAndHeight(game, 10, 0), StackSlot(10));
    const QRect peg = Element(game, "Peg_0")->geometry();
    QVERIFY(peg.top() < TopAndHeight(game, 10, 0).first);
    QCOMPARE(Element(game, "Ring1_0")->geometry().bottom(), peg.bottom());
    QCOMPARE(Element(game, "Stolva_0")->geometry().bottom(), peg.bottom());
    QCOMPARE(qobject_cast<PictureBox*>(Element(game, "Ring9_0"))->Background(), QColor(127, 127, 127));
    QCOMPARE(qobject_cast<PictureBox*>(Element(game, "Ring_10"))->Background(), QColor(0, 0, 0));
}

void PlayTest::noRingsShowNothing() {
    LoadedWindow game("");
    for (int ring = 1; ring <= 10; ++ring) {
        QVERIFY(!Element(game, QStringLiteral("Ring_%1").arg(ring))->isVisible());
        for (int platform = 0; platform < 3; ++platform) {
            QCOMPARE(TopAndHeight(game, ring, platform).second, 0);
        }
    }
    Drag(Element(game, "Stolva_0"), Element(game, "Stolva_2"));
    QVERIFY(Entries(game).isEmpty());
}

void PlayTest::dragFromEveryKindOfElementWithAnyButton_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("over");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("ring, left, onto base area") << "Ring5_0"
                                                << "Stolva_2" << Qt::LeftButton;
    QTest::newRow("bottom ring moves the top one") << "Ring1_0"
                                                   << "Peg_2" << Qt::RightButton;
    QTest::newRow("peg, middle button, onto peg") << "Peg_0"
                                                  << "Peg_2" << Qt::MiddleButton;
    QTest::newRow("empty base area, right button") << "Stolva_0"
                                                   << "Stolva_2" << Qt::RightButton;
}

void PlayTest::dragFromEveryKindOfElementWithAnyButton() {
    QFETCH(QString, from);
    QFETCH(QString, over);
    QFETCH(Qt::MouseButton, button);
    LoadedWindow game(kFiveRings);
    Drag(Element(game, from), Element(game, over), button);
    QCOMPARE(Entries(game), QStringList{"01. Гл[1] - 3"});
    QCOMPARE(TopAndHeight(game, 5, 2), StackSlot(1));
    QCOMPARE(TopAndHeight(game, 5, 0).second, 0);
    QCOMPARE(TopAndHeight(game, 4, 0), StackSlot(4));
}

void PlayTest::refusedAndOutsideReleasesChangeNothing() {
    LoadedWindow game(kFiveRings);
    Drag(Element(game, "Ring5_0"), Element(game, "Stolva_1"));  // 01. Гл[1] - 2
    const auto board = game.Window().CurrentGame().GameBoard();

    Drag(Element(game, "Ring4_0"), Element(game, "Peg_1"));     // larger onto smaller
    Drag(Element(game, "Stolva_2"), Element(game, "Peg_0"));    // from an empty platform
    Drag(Element(game, "Ring4_0"), Element(game, "Ring1_0"));   // onto itself
    Drag(Element(game, "Ring4_0"), Element(game, "List1"));     // over the list
    Drag(Element(game, "Ring4_0"), Element(game, "CmdRefer"));  // over a button
    Drag(Element(game, "Ring4_0"), Element(game, "Ring_1"));    // over the preview column
    // A press that was not on a platform starts nothing, wherever it ends.
    QTest::mousePress(Element(game, "List1"), Qt::LeftButton);
    QTest::mouseRelease(
        Element(game, "List1"), Qt::LeftButton, {},
        Element(game, "List1")->mapFromGlobal(Element(game, "Peg_2")->mapToGlobal(QPoint(5, 5))));

    QCOMPARE(Entries(game), QStringList{"01. Гл[1] - 2"});
    QVERIFY(game.Window().CurrentGame().GameBoard().Occupied == board.Occupied);
    QCOMPARE(game.Window().CurrentGame().GameBoard().MoveCount, 1);
    QVERIFY(game.Messages().size() == 1);  // only the task; refusals are silent
}

void PlayTest::twelfthMoveIsSelected() {
    LoadedWindow game(kFiveRings);
    // Shuttle the top ring between platforms 2 and 3 after its first move.
    Drag(Element(game, "Peg_0"), Element(game, "Peg_1"));
    for (int move = 2; move <= 12; ++move) {
        const int from = move % 2 == 0 ? 1 : 2;
        Drag(Element(game, QStringLiteral("Peg_%1").arg(from)),
             Element(game, QStringLiteral("Peg_%1").arg(3 - from)));
    }
    const QListView* list = MoveLog(game.Window());
    QCOMPARE(list->model()->rowCount(), 12);
    const QModelIndex twelfth = list->model()->index(11, 0);
    QCOMPARE(list->currentIndex(), twelfth);
    QCOMPARE(SelectedRows(*list), QList<int>{11});
    QCOMPARE(twelfth.data().toString(), Utf8("12. Гл[2] - 3"));
    QCOMPARE(Entries(game).at(8), Utf8("09. Гл[3] - 2"));
    QVERIFY(list->viewport()->rect().contains(list->visualRect(twelfth)));
}

// Ж and a 0 byte: the Windows build's list shows the same entry.
void PlayTest::aNulInACodeShowsAsABlank() {
    LoadedWindow game(std::string("\xC6\0\r\n", 4));
    Drag(Element(game, "Ring1_0"), Element(game, "Stolva_2"));
    QCOMPARE(Entries(game), QStringList{"01. Ж [1] - 3"});
}

// Far more moves than the list shows rows: each new entry, selected at the bottom, must be shown,
// the list scrolled by whole entries, and the screen must show what the list and the board hold.
// The pixels are the window's surface as painted and scrolled: a scroll that moves the wrong
// distance leaves entries on screen where a fresh painting of the list would show others.
void PlayTest::everyNewEntryOfALongGameIsScrolledIntoViewOnScreen() {
    LoadedWindow game(kFiveRings);
    QListView* list = MoveLog(game.Window());
    constexpr int kMoves = 60;
    for (int move = 0; move < kMoves; ++move) {
        Drag(Element(game, QStringLiteral("Peg_%1").arg(move % 2 * 2)),
             Element(game, QStringLiteral("Peg_%1").arg(2 - move % 2 * 2)));
        const QModelIndex added = list->model()->index(move, 0);
        QVERIFY(added.isValid());
        QVERIFY2(list->viewport()->rect().contains(list->visualRect(added)),
                 qPrintable(QStringLiteral("entry %1 is out of view").arg(move + 1)));
        QTRY_VERIFY2_WITH_TIMEOUT(ScreenShowsTheList(*list), qPrintable(QString::number(move + 1)), 20'000);
        // The board too: the rings that moved are painted where they now stand, and nowhere else.
        QTRY_VERIFY2_WITH_TIMEOUT(ScreenShows(game.Window()), qPrintable(QString::number(move + 1)), 20'000);
    }
    QVERIFY2(list->verticalScrollBar()->value() > 0, "the log never outgrew the list");
    // Scrolled without a new entry, as the keys and the wheel scroll it: only what the scroll
    // uncovers is painted afresh.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End, Qt::Key_PageUp}) {
        QTest::keyClick(list, key);
        QTRY_VERIFY2_WITH_TIMEOUT(ScreenShowsTheList(*list), "after a key", 20'000);
    }
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() - 3);
    QTRY_VERIFY_WITH_TIMEOUT(ScreenShowsTheList(*list), 20'000);
}

void PlayTest::selectedEntryIsPaintedInTheHighlight() {
    LoadedWindow game(kFiveRings);
    Drag(Element(game, "Peg_0"), Element(game, "Peg_2"));
    Drag(Element(game, "Peg_0"), Element(game, "Peg_1"));
    const QListView* list = MoveLog(game.Window());
    const QPalette::ColorGroup group = list->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QPalette& palette = list->palette();
    const QColor highlight = palette.color(group, QPalette::Highlight);
    const QColor highlightedText = palette.color(group, QPalette::HighlightedText);
    const QColor text = palette.color(group, QPalette::Text);
    const QRect selected = list->visualRect(list->model()->index(1, 0));
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = OnScreen(*list->viewport())).pixelColor(selected.right() - 2, selected.center().y()) ==
            highlight,
        20'000);
    // Whether a row shows a colour anywhere: its background beyond the text, its letters.
    const auto rowShows = [&](int row, const QColor& colour) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (shot.pixelColor(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    };
    QVERIFY(rowShows(1, highlightedText));
    QVERIFY(!rowShows(1, text));
    QVERIFY(!rowShows(0, highlight));
    QVERIFY(rowShows(0, text));
}

void PlayTest::clicksAndKeysSelectAnEntryButTheEmptyPartDoesNot() {
    LoadedWindow game(kFiveRings);
    Drag(Element(game, "Peg_0"), Element(game, "Peg_1"));
    Drag(Element(game, "Peg_0"), Element(game, "Peg_2"));
    Drag(Element(game, "Peg_1"), Element(game, "Peg_2"));
    QListView* list = MoveLog(game.Window());
    QCOMPARE(SelectedRows(*list), QList<int>{2});

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(SelectedRows(*list), QList<int>{0});
    const QPoint emptyPart(list->viewport()->width() / 2, list->viewport()->height() - 5);
    QVERIFY(!list->indexAt(emptyPart).isValid());
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(list->viewport(), button, {}, emptyPart);
        QCOMPARE(SelectedRows(*list), QList<int>{0});
    }
    const std::array<std::pair<Qt::Key, int>, 4> keys{
        {{Qt::Key_Down, 1}, {Qt::Key_End, 2}, {Qt::Key_Up, 1}, {Qt::Key_Home, 0}}};
    for (const auto& [key, row] : keys) {
        QTest::keyClick(list, key);
        QCOMPARE(SelectedRows(*list), QList<int>{row});
    }

    Drag(Element(game, "Peg_0"), Element(game, "Peg_1"));
    QCOMPARE(SelectedRows(*list), QList<int>{3});
    QCOMPARE(list->currentIndex().row(), 3);
}

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
