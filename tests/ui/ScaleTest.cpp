// SPDX-License-Identifier: MIT
// The board at the scale factor the test runs under (ctest runs it at 1, 1.25, 1.5, 1.75 and 2):
// every thin border equally thick, pegs and rings with their edges on device pixels, and nothing of
// an element outside its border. Lines are scanned in a grab of the window, in device pixels.

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "SampleRingSets.h"
#include "TestSupport.h"

using tornela::test::kFiveRings;
using tornela::test::LoadedWindow;

namespace {

// How many device pixels a run of black is long, in the order they lie along a line.
using Runs = std::vector<int>;

struct Line {
    QPoint from;
    QPoint step;
    int length;
};

Runs BlackRuns(const QImage& shot, const Line& line) {
    Runs runs;
    bool inRun = false;
    for (int at = 0; at < line.length; ++at) {
        const QPoint point = line.from + line.step * at;
        const bool black = shot.pixelColor(point) == QColor(Qt::black);
        if (black && !inRun) {
            runs.push_back(0);
        }
        if (black) {
            ++runs.back();
        }
        inRun = black;
    }
    return runs;
}

class Board {
public:
    explicit Board(LoadedWindow& game)
        : window_(game.Window()), shot_(window_.grab().toImage()), ratio_(shot_.devicePixelRatio()) {}

    [[nodiscard]] const QImage& Shot() const { return shot_; }

    // One logical pixel, in whole device pixels.
    [[nodiscard]] int BorderPixels() const { return std::max(1, static_cast<int>(std::lround(ratio_))); }

    // The element's rectangle in device pixels, as near as whole pixels can tell.
    [[nodiscard]] QRect DeviceRect(const QString& name) const {
        const auto* element = window_.findChild<QWidget*>(name);
        if (element == nullptr) {
            qFatal("no element %s", qPrintable(name));
        }
        const QRect logical(element->mapTo(&window_, QPoint(0, 0)), element->size());
        return {QPoint(static_cast<int>(logical.left() * ratio_), static_cast<int>(logical.top() * ratio_)),
                QPoint(static_cast<int>(std::ceil((logical.right() + 1) * ratio_)) - 1,
                       static_cast<int>(std::ceil((logical.bottom() + 1) * ratio_)) - 1)};
    }

    // Across the element at the height `y` (device pixels), from a little left of it to a little
    // right of it.
    [[nodiscard]] Line Across(const QString& name, int y) const {
        const QRect box = DeviceRect(name);
        return {QPoint(box.left() - kMargin, y), QPoint(1, 0), box.width() + 2 * kMargin};
    }

    // Down through the element at its middle, from a little above it to a little below it.
    [[nodiscard]] Line Down(const QString& name) const {
        const QRect box = DeviceRect(name);
        return {QPoint(box.center().x(), box.top() - kMargin), QPoint(0, 1), box.height() + 2 * kMargin};
    }

    static constexpr int kMargin = 3;

private:
    QWidget& window_;
    QImage shot_;
    qreal ratio_;
};

QString Described(const Runs& runs) {
    QStringList parts;
    for (const int run : runs) {
        parts << QString::number(run);
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void pegsHaveEvenBordersAndKeepTheirPictureInside();
    void stackedRingsHaveEvenBorders();
    void previewColumnHasEvenBorders();
};

void ScaleTest::pegsHaveEvenBordersAndKeepTheirPictureInside() {
    LoadedWindow game(kFiveRings);
    const Board board(game);
    const int line = board.BorderPixels();
    const QColor face = game.Window().palette().color(QPalette::Window);
    for (int peg = 0; peg < 3; ++peg) {
        const QString name = QStringLiteral("Peg_%1").arg(peg);
        const QRect box = board.DeviceRect(name);
        // High on the peg, where no ring lies on any platform, and at its very top.
        for (const int y : {box.top() + box.height() / 4, box.top() + line}) {
            const Line across = board.Across(name, y);
            const Runs runs = BlackRuns(board.Shot(), across);
            QVERIFY2(runs == Runs({line, line}), qPrintable(name + ": " + Described(runs)));
            // Outside the border only the window's face shows, no pixel of the peg picture.
            for (const int at : {0, 1, across.length - 2, across.length - 1}) {
                QCOMPARE(board.Shot().pixelColor(across.from + across.step * at), face);
            }
        }
        const Runs down = BlackRuns(board.Shot(), board.Down(name));
        QVERIFY2(down.front() == line, qPrintable(name + " top: " + Described(down)));
        const QPoint aboveTop = board.Down(name).from;
        QCOMPARE(board.Shot().pixelColor(aboveTop), face);
        QCOMPARE(board.Shot().pixelColor(aboveTop + QPoint(box.width() / 2 - 1, 0)), face);
    }
}

void ScaleTest::stackedRingsHaveEvenBorders() {
    LoadedWindow game(kFiveRings);
    const Board board(game);
    const int line = board.BorderPixels();
    // Down through the stack: the top ring's upper border, four pairs of touching borders, the
    // bottom ring's lower border.
    const Line throughStack{board.Down(QStringLiteral("Ring5_0")).from, QPoint(0, 1),
                            board.DeviceRect(QStringLiteral("Ring1_0")).bottom() -
                                board.Down(QStringLiteral("Ring5_0")).from.y() + Board::kMargin};
    const Runs stack = BlackRuns(board.Shot(), throughStack);
    QVERIFY2(stack == Runs({line, 2 * line, 2 * line, 2 * line, 2 * line, line}),
             qPrintable(Described(stack)));
    // Across every ring: one border on each side.
    for (int ring = 1; ring <= 5; ++ring) {
        const QString name = QStringLiteral("Ring%1_0").arg(ring);
        const Runs across = BlackRuns(board.Shot(), board.Across(name, board.DeviceRect(name).center().y()));
        QVERIFY2(across.front() == line && across.back() == line,
                 qPrintable(name + ": " + Described(across)));
    }
}

void ScaleTest::previewColumnHasEvenBorders() {
    LoadedWindow game(kFiveRings);
    const Board board(game);
    const int line = board.BorderPixels();
    for (int ring = 1; ring <= 5; ++ring) {
        const QString name = QStringLiteral("Ring_%1").arg(ring);
        const Runs across = BlackRuns(board.Shot(), board.Across(name, board.DeviceRect(name).center().y()));
        QVERIFY2(across == Runs({line, line}), qPrintable(name + ": " + Described(across)));
    }
}

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
