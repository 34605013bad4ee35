// SPDX-License-Identifier: MIT
// What a screen reader is told about a move: the move log names its new entry, selected, in an
// accessibility event, and the entry can still be read once the move is over. And what Qt keeps
// for it: not an accessible object for every entry ever named, which would make each move of a
// long game cost more than the last.

#include <QAccessible>
#include <QListView>
#include <QTest>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "SampleRingSets.h"
#include "TestSupport.h"

using tornela::test::Drag;
using tornela::test::kFiveRings;
using tornela::test::LoadedWindow;
using tornela::test::MoveLog;
using tornela::test::Utf8;

namespace {

struct LogEvent {
    QAccessible::Event type;
    int child;
    QString name;
    bool selected;
    QAccessible::Id id;
};

// Every event about the move log, with what its entry said at that moment.
std::vector<LogEvent>* recorded = nullptr;

void Record(QAccessibleEvent* event) {
    if (recorded == nullptr || event->object() == nullptr || event->object()->objectName() != "List1" ||
        event->child() < 0) {
        return;
    }
    QAccessibleInterface* entry = event->accessibleInterface();
    recorded->push_back(
        {event->type(), event->child(), entry != nullptr ? entry->text(QAccessible::Name) : QString(),
         entry != nullptr && entry->state().selected, entry != nullptr ? QAccessible::uniqueId(entry) : 0});
}

QWidget* Element(LoadedWindow& game, const char* name) { return game.Window().findChild<QWidget*>(name); }

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void screenReaderIsToldOfEveryNewEntry();

private:
    std::vector<LogEvent> events_;
};

void AccessibilityTest::init() {
    // Qt's bridge turns accessibility on once it has reached the AT-SPI bus, from the event loop.
    QTRY_VERIFY2(QAccessible::isActive(),
                 "accessibility is off: run on an AT-SPI bus with QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    events_.clear();
    recorded = &events_;
    QAccessible::installUpdateHandler(Record);
}

void AccessibilityTest::cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    recorded = nullptr;
}

void AccessibilityTest::screenReaderIsToldOfEveryNewEntry() {
    LoadedWindow game(kFiveRings);
    const QAbstractItemModel* entries = MoveLog(game.Window())->model();
    const std::array<std::pair<const char*, const char*>, 4> drags{
        {{"Peg_0", "Peg_2"}, {"Peg_0", "Peg_1"}, {"Peg_2", "Peg_1"}, {"Peg_0", "Peg_2"}}};
    std::vector<QAccessible::Id> named;  // the accessible object of each entry when it was new
    for (int move = 0; move < static_cast<int>(drags.size()); ++move) {
        events_.clear();
        Drag(Element(game, drags.at(move).first), Element(game, drags.at(move).second));
        const auto told = std::find_if(events_.begin(), events_.end(), [&](const LogEvent& event) {
            return event.type == QAccessible::SelectionAdd && event.child == move;
        });
        QVERIFY2(told != events_.end(), qPrintable(QStringLiteral("no event for entry %1").arg(move + 1)));
        QCOMPARE(entries->rowCount(), move + 1);
        const QString text = entries->index(move, 0).data().toString();
        QCOMPARE(told->name, Utf8(text));
        QVERIFY(told->selected);
        named.push_back(told->id);

        // The reader asks for the text after the move, when it gets to the event.
        QAccessibleInterface* log = QAccessible::queryAccessibleInterface(Element(game, "List1"));
        QCOMPARE(log->childCount(), move + 1);
        QCOMPARE(log->child(move)->text(QAccessible::Name), Utf8(text));
        QVERIFY(log->child(move)->state().selected);
    }
    // Each move lets go of what the entries before it were given; the last one's stays while it
    // is the one selected.
    for (std::size_t entry = 0; entry + 1 < named.size(); ++entry) {
        QVERIFY2(QAccessible::accessibleInterface(named.at(entry)) == nullptr,
                 qPrintable(QStringLiteral("Qt still keeps entry %1").arg(entry + 1)));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
