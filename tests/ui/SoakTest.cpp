// SPDX-License-Identifier: MIT
// Long random play on the real window: presses and releases anywhere, as Qt delivers them, with
// the clock ticking. The board must stay consistent and memory must not creep.

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <random>

#include "BoardInvariants.h"
#include "SampleRingSets.h"
#include "TestSupport.h"

using tornela::test::BoardFault;
using tornela::test::kFiveRings;
using tornela::test::LoadedWindow;

// g++ and clang announce AddressSanitizer differently.
#if defined(__SANITIZE_ADDRESS__)
#define TORNELA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#define TORNELA_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#else
#define TORNELA_ADDRESS_SANITIZER 0
#endif
constexpr bool kAddressSanitizer = TORNELA_ADDRESS_SANITIZER;

namespace {

constexpr int kPresses = 100'000;
constexpr int kTicks = 40'000;
constexpr int kPressesPerTick = kPresses / kTicks + 1;

/// Resident memory in KiB, or -1 where /proc is not there.
long ResidentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    constexpr long kBytesPerKiB = 1024;
    const long pageKiB = sysconf(_SC_PAGESIZE) / kBytesPerKiB;
    return fields.size() > 1 ? fields.at(1).toLong() * pageKiB : -1;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheBoardSoundAndMemoryFlat();
};

void SoakTest::randomPlayKeepsTheBoardSoundAndMemoryFlat() {
    LoadedWindow game(kFiveRings);
    auto& window = game.Window();
    int messagesShown = 0;
    window.SetMessagePresenter([&](const QString&, const QString&) { ++messagesShown; });
    const QAbstractItemModel* list = tornela::test::MoveLog(window)->model();
    // The exit button would end the run; every other element takes part.
    window.findChild<QPushButton*>("CmdEnd")->hide();

    // The clock counts the ticks since the latest start over, whether the test's own or a random
    // click's; connected after the window's own handler, this runs after the game has started over.
    std::int64_t ticksSinceNewGame = 0;
    QObject::connect(window.findChild<QPushButton*>("CmdNew"), &QPushButton::clicked, &window,
                     [&ticksSinceNewGame] { ticksSinceNewGame = 0; });

    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> x(0, window.width() - 1);
    std::uniform_int_distribution<int> y(0, window.height() - 1);
    std::uniform_int_distribution<int> button(0, 2);
    const std::array buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

    long residentAfterWarmUp = 0;
    int ticks = 0;
    for (int press = 1; press <= kPresses; ++press) {
        const QPoint pressAt(x(random), y(random));
        const QPoint releaseAt(x(random), y(random));
        // Qt sends both events to the element under the press, the release wherever it happens.
        QWidget* pressed = window.childAt(pressAt);
        QWidget* receiver = pressed != nullptr ? pressed : &window;
        const Qt::MouseButton which = buttons.at(button(random));
        QTest::mousePress(receiver, which, {}, receiver->mapFrom(&window, pressAt));
        QTest::mouseRelease(receiver, which, {}, receiver->mapFrom(&window, releaseAt));
        if (press % 10 == 0) {
            // As the event loop would between a player's clicks: repaints, deferred layouts.
            QCoreApplication::processEvents();
        }
        if (press % kPressesPerTick == 0 && ticks < kTicks) {
            game.Tick(1);
            ++ticks;
            ++ticksSinceNewGame;
        }
        if (press % 1000 == 0) {
            const tornela::Game& state = window.CurrentGame();
            const auto fault = BoardFault(state.GameBoard(), state.Rings().RingCount);
            QVERIFY2(!fault, fault ? fault->c_str() : "");
            QCOMPARE(static_cast<qint64>(list->rowCount()), state.GameBoard().MoveCount);
            // Starting over now and then keeps the log short, so what remains is the game's own memory.
            QTest::mouseClick(window.findChild<QPushButton*>("CmdNew"), Qt::LeftButton);
        }
        if (press == kPresses / 5) {
            residentAfterWarmUp = ResidentKiB();
        }
    }
    while (ticks < kTicks) {
        game.Tick(1);
        ++ticks;
        ++ticksSinceNewGame;
    }
    QVERIFY(messagesShown > kPresses / 1000);
    QVERIFY(ticksSinceNewGame > 0);
    QCOMPARE(window.CurrentGame().Ticks(), ticksSinceNewGame);

    // AddressSanitizer keeps freed memory in quarantine, so the check means something only without it.
    if (!kAddressSanitizer && residentAfterWarmUp > 0) {
        const long growthKiB = ResidentKiB() - residentAfterWarmUp;
        qInfo("resident memory grew by %ld KiB over the last %d presses", growthKiB, kPresses * 4 / 5);
        QVERIFY2(growthKiB < 512, qPrintable(QString::number(growthKiB)));
    }
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
