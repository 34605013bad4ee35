// The move log places, paints and scrolls its entries by arithmetic. QListView, which keeps a
// position for every row, is the reference: the two lists, given the same entries, must look
// alike pixel for pixel and answer alike where an entry is, what is under a point, how far they
// scroll and where a key takes the current entry.

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "MoveLogDelegate.h"
#include "MoveLogList.h"

using tornela::MoveLogDelegate;
using tornela::MoveLogList;

namespace {

// The log's size in the game.
constexpr QSize kListSize(136, 275);

/// The log and a QListWidget set up as the log was before it placed rows itself, side by side.
class TwoLists {
public:
    TwoLists() : log_(new MoveLogList(&window_)), reference_(new QListWidget(&window_)) {
        reference_->setUniformItemSizes(true);
        reference_->setItemDelegate(new MoveLogDelegate(reference_));
        reference_->setSelectionMode(QAbstractItemView::NoSelection);
        reference_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        log_->setGeometry(QRect(QPoint(0, 0), kListSize));
        reference_->setGeometry(QRect(QPoint(kListSize.width(), 0), kListSize));
        window_.show();
    }

    void Add(const QString& entry) {
        log_->AddEntry(entry);
        reference_->addItem(entry);
        reference_->setCurrentRow(reference_->count() - 1, QItemSelectionModel::ClearAndSelect);
    }

    void ScrollTo(int value) {
        log_->verticalScrollBar()->setValue(value);
        reference_->verticalScrollBar()->setValue(value);
    }

    /// Compares everything the two lists show and answer.
    void ExpectAlike() const {
        QApplication::processEvents();  // delayed layouts and repaints
        for (auto bar :
             {&QAbstractScrollArea::verticalScrollBar, &QAbstractScrollArea::horizontalScrollBar}) {
            const QScrollBar* ours = (log_->*bar)();
            const QScrollBar* theirs = (reference_->*bar)();
            QCOMPARE(ours->isVisible(), theirs->isVisible());
            QCOMPARE(ours->maximum(), theirs->maximum());
            QCOMPARE(ours->value(), theirs->value());
            if (ours->maximum() > 0) {  // QListView's page step means nothing while all is in view
                QCOMPARE(ours->pageStep(), theirs->pageStep());
            }
        }
        QCOMPARE(log_->count(), reference_->count());
        for (int row = 0; row < log_->count(); ++row) {
            QCOMPARE(log_->visualItemRect(log_->item(row)),
                     reference_->visualItemRect(reference_->item(row)));
        }
        const QRect viewport = log_->viewport()->rect();
        for (int y = viewport.top() - 1; y <= viewport.bottom() + 1; y += 3) {
            for (const int x : {0, viewport.width() / 2, viewport.right()}) {
                QCOMPARE(log_->indexAt({x, y}).row(), reference_->indexAt({x, y}).row());
            }
        }
        QCOMPARE(log_->grab().toImage(), reference_->grab().toImage());
    }

    void ExpectKeysAlike() {
        const int last = log_->count() - 1;
        for (const int from : {0, 4, last / 2, last}) {
            for (const Qt::Key key :
                 {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
                log_->setCurrentRow(from, QItemSelectionModel::NoUpdate);
                reference_->setCurrentRow(from, QItemSelectionModel::NoUpdate);
                QTest::keyClick(log_, key);
                QTest::keyClick(reference_, key);
                QCOMPARE(log_->currentRow(), reference_->currentRow());
                QCOMPARE(log_->selectedItems().size(), 1);
                QCOMPARE(log_->selectedItems().front()->text(), log_->item(last)->text());
                ExpectAlike();
            }
        }
    }

    MoveLogList& Log() { return *log_; }
    QListWidget& Reference() { return *reference_; }

private:
    QWidget window_;
    MoveLogList* log_;
    QListWidget* reference_;
};

QString Entry(int move) { return QStringLiteral("%1. Кр[1] - 3").arg(move, 2, 10, QLatin1Char('0')); }

}  // namespace

class MoveLogListTest : public QObject {
    Q_OBJECT

private slots:
    void looksAndAnswersAsQListView_data();
    void looksAndAnswersAsQListView();
    void keysMoveTheCurrentEntryAsInQListView();
    void aFontChangeMeasuresTheEntriesAgain();
    void theWidestEntryStaysWithinReach();
};

void MoveLogListTest::looksAndAnswersAsQListView_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("wideEntry");  // the move whose entry is too wide for the list, or 0
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one entry") << 1 << 0;
    QTest::newRow("as many as fit") << 19 << 0;
    QTest::newRow("one more than fit") << 20 << 0;
    QTest::newRow("a long game") << 150 << 0;
    // QListView takes every entry's width from the last one's, so the wide entry comes last here.
    QTest::newRow("a wide entry, no vertical bar") << 5 << 5;
    QTest::newRow("a wide entry in a long game") << 40 << 40;
}

void MoveLogListTest::looksAndAnswersAsQListView() {
    QFETCH(int, entries);
    QFETCH(int, wideEntry);
    TwoLists lists;
    for (int move = 1; move <= entries; ++move) {
        lists.Add(move == wideEntry ? Entry(move) + QString(40, QChar(u'Ш')) : Entry(move));
    }
    lists.ExpectAlike();
    for (const int value : {0, entries / 3, entries}) {
        lists.ScrollTo(value);
        lists.ExpectAlike();
    }
}

void MoveLogListTest::keysMoveTheCurrentEntryAsInQListView() {
    TwoLists lists;
    for (int move = 1; move <= 60; ++move) {
        lists.Add(Entry(move));
    }
    lists.Log().setFocus();
    lists.ExpectKeysAlike();
}

void MoveLogListTest::aFontChangeMeasuresTheEntriesAgain() {
    TwoLists lists;
    for (int move = 1; move <= 30; ++move) {
        lists.Add(Entry(move));
    }
    QFont larger = lists.Log().font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    lists.Log().setFont(larger);
    lists.Reference().setFont(larger);
    lists.ExpectAlike();
}

// Unlike QListView's, the log's entries are as wide as the widest of them, not as the last one:
// a long entry stays within reach of the scroll bar when narrower ones follow.
void MoveLogListTest::theWidestEntryStaysWithinReach() {
    TwoLists lists;
    MoveLogList& log = lists.Log();
    const QString wide = Entry(1) + QString(40, QChar(u'Ш'));
    log.AddEntry(wide);
    log.AddEntry(Entry(2));
    QApplication::processEvents();
    const int wideWidth = log.fontMetrics().horizontalAdvance(wide);
    QVERIFY(log.visualItemRect(log.item(1)).width() > wideWidth);
    QVERIFY(log.horizontalScrollBar()->maximum() + log.viewport()->width() > wideWidth);
}

QTEST_MAIN(MoveLogListTest)
#include "MoveLogListTest.moc"
