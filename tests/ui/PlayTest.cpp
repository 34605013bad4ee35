// Rings on screen and playing them with the mouse, as Qt delivers the events: the release goes
// to the pressed element, at a position that may lie over another one.

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "PictureBox.h"
#include "SampleRingSets.h"
#include "TestSupport.h"

using tornela::PictureBox;
using tornela::test::Drag;
using tornela::test::kFiveRings;
using tornela::test::kTenRings;
using tornela::test::LoadedWindow;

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

QPair<int, int> StackSlot(int fromFloor) {
    const int top = static_cast<int>(std::lround((4500 - 400 * fromFloor) / 15.0));
    const int bottom = static_cast<int>(std::lround((4500 - 400 * (fromFloor - 1)) / 15.0));
    return {top, bottom - top};
}

QStringList Entries(LoadedWindow& game) {
    QStringList entries;
    const auto* list = game.Window().findChild<QListWidget*>("List1");
    for (int row = 0; row < list->count(); ++row) {
        entries << list->item(row)->text();
    }
    return entries;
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
    void everyNewEntryOfALongGameIsScrolledIntoView();
    void selectedEntryIsPaintedInTheHighlight();
    void clicksOnTheLogLeaveTheSelection();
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
    const auto* list = game.Window().findChild<QListWidget*>("List1");
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->currentRow(), 11);
    QVERIFY(list->item(11)->isSelected());
    QCOMPARE(list->item(11)->text(), QStringLiteral("12. Гл[2] - 3"));
    QCOMPARE(list->item(8)->text(), QStringLiteral("09. Гл[3] - 2"));
    QVERIFY(list->visualItemRect(list->item(11)).intersects(list->viewport()->rect()));
}

// Far more moves than the list shows rows: each new entry, selected at the bottom, must be shown.
void PlayTest::everyNewEntryOfALongGameIsScrolledIntoView() {
    LoadedWindow game(kFiveRings);
    const auto* list = game.Window().findChild<QListWidget*>("List1");
    constexpr int kMoves = 60;
    for (int move = 0; move < kMoves; ++move) {
        Drag(Element(game, QStringLiteral("Peg_%1").arg(move % 2 * 2)),
             Element(game, QStringLiteral("Peg_%1").arg(2 - move % 2 * 2)));
        const QListWidgetItem* added = list->item(move);
        QVERIFY(added != nullptr);
        QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(added)),
                 qPrintable(QStringLiteral("entry %1 is out of view").arg(move + 1)));
    }
    QVERIFY2(list->visualItemRect(list->item(0)).bottom() < 0, "the log never outgrew the list");
}

void PlayTest::selectedEntryIsPaintedInTheHighlight() {
    LoadedWindow game(kFiveRings);
    Drag(Element(game, "Peg_0"), Element(game, "Peg_2"));
    Drag(Element(game, "Peg_0"), Element(game, "Peg_1"));
    const auto* list = game.Window().findChild<QListWidget*>("List1");
    const QImage shot = list->viewport()->grab().toImage();
    const QPalette::ColorGroup group = list->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QPalette& palette = list->palette();
    // Whether a row shows a colour anywhere: its background beyond the text, its letters.
    const auto rowShows = [&](int row, const QColor& colour) {
        const QRect rect = list->visualItemRect(list->item(row));
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (shot.pixelColor(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    };
    const QColor highlight = palette.color(group, QPalette::Highlight);
    const QColor highlightedText = palette.color(group, QPalette::HighlightedText);
    const QColor text = palette.color(group, QPalette::Text);
    const QRect selected = list->visualItemRect(list->item(1));
    QCOMPARE(shot.pixelColor(selected.right() - 2, selected.center().y()), highlight);
    QVERIFY(rowShows(1, highlightedText));
    QVERIFY(!rowShows(1, text));
    QVERIFY(!rowShows(0, highlight));
    QVERIFY(rowShows(0, text));
}

void PlayTest::clicksOnTheLogLeaveTheSelection() {
    LoadedWindow game(kFiveRings);
    Drag(Element(game, "Peg_0"), Element(game, "Peg_1"));
    Drag(Element(game, "Peg_0"), Element(game, "Peg_2"));
    auto* list = game.Window().findChild<QListWidget*>("List1");
    const QRect firstEntry = list->visualItemRect(list->item(0));
    const QPoint emptyPart(list->viewport()->width() / 2, list->viewport()->height() - 5);
    QVERIFY(list->itemAt(emptyPart) == nullptr);
    for (const QPoint& where : {emptyPart, firstEntry.center()}) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mouseClick(list->viewport(), button, {}, where);
            QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
        }
    }
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
}

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
