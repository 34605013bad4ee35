// SPDX-License-Identifier: MIT
// One move with the mouse on the real window: the press on a peg, the release over another, the
// move, and the repaint that shows it. The top ring goes from platform 1 to platform 3 and back,
// in a fresh game and after as many moves as long games make, since every move adds to the log:
// the longest optimal game is 1,023 moves, and 100,000 are more than anyone plays.
// With accessibility on (bench/move_accessibility.sh runs it so), every move is also announced to
// the assistive technology bus, which must not cost more the longer the log.

#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QTest>
#include <array>
#include <ctime>

#include "TornelaWindow.h"

class WindowBenchmark : public QObject {
    Q_OBJECT

private slots:
    void pressAndRelease_data();
    void pressAndRelease();
};

namespace {

/// Presses on the peg of one platform and releases over the peg of the other, as Qt delivers a
/// drag: both events go to the pressed element.
void Drag(QWidget* from, const QWidget* over) {
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    QTest::mouseRelease(from, Qt::LeftButton, {},
                        from->mapFromGlobal(over->mapToGlobal(over->rect().center())));
    // The move only changed geometries and the log; this paints what changed, as the event loop
    // would.
    QApplication::processEvents();
}

class ThreadCpuClock {
public:
    ThreadCpuClock() : start_(Now()) {}
    [[nodiscard]] double ElapsedMilliseconds() const { return (Now() - start_) / 1e6; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    }
    double start_;
};

}  // namespace

void WindowBenchmark::pressAndRelease_data() {
    QTest::addColumn<int>("movesBefore");
    QTest::newRow("fresh game") << 0;
    QTest::newRow("after 100 moves") << 100;
    QTest::newRow("after 1000 moves") << 1000;
    QTest::newRow("after 10000 moves") << 10000;
    QTest::newRow("after 100000 moves") << 100000;
}

void WindowBenchmark::pressAndRelease() {
    QFETCH(int, movesBefore);
    tornela::TornelaWindow window;
    window.SetMessagePresenter([](const QString&, const QString&) {});
    window.Load(TORNELA_SAMPLE_RING_SET);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::array<QWidget*, 2> pegs{window.findChild<QWidget*>(QStringLiteral("Peg_0")),
                                       window.findChild<QWidget*>(QStringLiteral("Peg_2"))};
    QVERIFY(pegs[0] != nullptr && pegs[1] != nullptr);

    int moves = 0;
    const auto move = [&] {
        Drag(pegs.at(moves % 2), pegs.at(1 - moves % 2));
        ++moves;
    };
    while (moves < movesBefore) {
        move();
    }
    // The wall-clock figure counts whatever else the shared machine runs meanwhile; the
    // thread's own CPU time does not.
    ThreadCpuClock cpu;
    int measured = 0;
    QBENCHMARK {
        move();
        ++measured;
    }
    qInfo("%.3f ms of CPU time per move, accessibility %s", cpu.ElapsedMilliseconds() / measured,
          QAccessible::isActive() ? "on" : "off");
    QCOMPARE(window.CurrentGame().GameBoard().MoveCount, moves);
    QCOMPARE(window.findChild<QListView*>(QStringLiteral("List1"))->model()->rowCount(), moves);
}

QTEST_MAIN(WindowBenchmark)
#include "WindowBenchmark.moc"
