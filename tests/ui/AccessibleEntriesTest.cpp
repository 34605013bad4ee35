// SPDX-License-Identifier: MIT
// What Qt keeps for the move log's entries that a screen reader has read: each move lets go of
// them, so that the next move does not go through an object for every entry ever read. Run
// without a screen reader, where the reader's questions are asked by the test itself.

#include <QAccessible>
#include <QListView>
#include <QTest>
#include <array>
#include <vector>

#include "SampleRingSets.h"
#include "TestSupport.h"

using tornela::test::Drag;
using tornela::test::kFiveRings;
using tornela::test::LoadedWindow;
using tornela::test::MoveLog;
using tornela::test::Utf8;

class AccessibleEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void aMoveLetsGoOfTheEntriesRead();
};

void AccessibleEntriesTest::aMoveLetsGoOfTheEntriesRead() {
    LoadedWindow game(kFiveRings);
    QListView* list = MoveLog(game.Window());
    auto peg = [&](const char* name) { return game.Window().findChild<QWidget*>(name); };
    struct LoggedDrag {
        const char* from;
        const char* over;
        Utf8 entry;
    };
    const std::array<LoggedDrag, 3> drags{{
        {"Peg_0", "Peg_2", Utf8("01. Гл[1] - 3")},
        {"Peg_0", "Peg_1", Utf8("02. Зл[1] - 2")},
        {"Peg_2", "Peg_1", Utf8("03. Гл[3] - 2")},
    }};

    for (int move = 0; move < static_cast<int>(drags.size()); ++move) {
        QAccessibleInterface* log = QAccessible::queryAccessibleInterface(list);
        QVERIFY(log != nullptr);
        std::vector<QAccessible::Id> read;  // every entry, as a screen reader would go through them
        read.reserve(log->childCount());
        for (int entry = 0; entry < log->childCount(); ++entry) {
            read.push_back(QAccessible::uniqueId(log->child(entry)));
        }
        QCOMPARE(static_cast<int>(read.size()), move);

        Drag(peg(drags.at(move).from), peg(drags.at(move).over));
        QCOMPARE(list->model()->rowCount(), move + 1);
        for (std::size_t entry = 0; entry < read.size(); ++entry) {
            QVERIFY2(
                QAccessible::accessibleInterface(read.at(entry)) == nullptr,
                qPrintable(
                    QStringLiteral("after move %1 Qt still keeps entry %2").arg(move + 1).arg(entry + 1)));
        }
        // What was let go of is made again when asked for, with the entry's text.
        QAccessibleInterface* newest = QAccessible::queryAccessibleInterface(list)->child(move);
        QVERIFY(newest != nullptr);
        QCOMPARE(newest->text(QAccessible::Name), drags.at(move).entry);
    }
}

QTEST_MAIN(AccessibleEntriesTest)
#include "AccessibleEntriesTest.moc"
