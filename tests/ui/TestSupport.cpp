// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include <QFile>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <chrono>

namespace tornela::test {

// The bytes go into pr.ini unchanged, with no conversion. A failed open or a short write stops the
// whole test program, because any later load would read a missing or cut-off file.
ScratchRingSet::ScratchRingSet(const std::string& prIniBytes) {
    QFile file(folder_.filePath(QStringLiteral("pr.ini")));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(prIniBytes.data(), static_cast<qint64>(prIniBytes.size())) !=
            static_cast<qint64>(prIniBytes.size())) {
        qFatal("cannot write the test's pr.ini");
    }
}

// Each call gives the same pr.ini inside folder_. The file lasts only as long as this object, so
// the path must not be used after it.
std::filesystem::path ScratchRingSet::Path() const {
    return folder_.filePath(QStringLiteral("pr.ini")).toStdString();
}

// ringSet_ is declared first, so the file exists before the body makes the window and Load reads
// it. time_ comes before window_, so its Source is ready when the window takes it.
LoadedWindow::LoadedWindow(const std::string& prIniBytes) : ringSet_(prIniBytes) {
    window_ = std::make_unique<TornelaWindow>(time_.Source());
    // Each message is recorded with whether the window was visible at that moment, and then
    // whileMessageOpen runs if set. A test can therefore act while the recorder has not yet
    // returned, as a modal box would allow.
    window_->SetMessagePresenter([this](const QString& caption, const QString& text) {
        messages_.push_back({caption, text, window_->isVisible()});
        if (whileMessageOpen) {
            whileMessageOpen();
        }
    });
    window_->Load(ringSet_.Path());
    // The loaded window must be exposed before any test grabs its surface or sends it events. If
    // it never is, the program stops.
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        qFatal("the window was never exposed");
    }
}

// Each second advances the fake clock by one and then fires the timer once. Tick(3) gives three
// timer calls, seeing the clock at +1, +2 and +3 seconds, not one call after three seconds.
void LoadedWindow::Tick(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        time_.Advance(std::chrono::seconds(1));
        window_->TimerFired();
    }
}

// The log is found by object name. Every test that reads it stops here if it is absent, instead of
// dereferencing null later.
QListView* MoveLog(TornelaWindow& window) {
    auto* list = window.findChild<QListView*>(QStringLiteral("List1"));
    if (list == nullptr) {
        qFatal("the window has no move log");
    }
    return list;
}

QStringList Entries(TornelaWindow& window) {
    const QAbstractItemModel* log = MoveLog(window)->model();
    QStringList entries;
    // Only column 0 is read, row by row, so the first move comes first.
    for (int row = 0; row < log->rowCount(); ++row) {
        entries << log->index(row, 0).data().toString();
    }
    return entries;
}

QRect Pixels(TwipBox box) {
    const PixelBox pixels = ToPixels(box);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

// The grab takes the widget's rectangle at its offset inside the top-level window from that
// window's own surface. Converting to RGB32 gives every grab one format for comparison.
QImage OnScreen(const QWidget& widget) {
    const QWindow* surface = widget.window()->windowHandle();
    const QRect area(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    return surface->screen()
        ->grabWindow(surface->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

namespace {

QPoint VisiblePoint(const QWidget* element) {
    // Elements whose names start with "Stolva" are aimed at (3, 3), a corner. Every other element
    // is aimed at its centre.
    return element->objectName().startsWith(QStringLiteral("Stolva")) ? QPoint(3, 3)
                                                                      : element->rect().center();
}

}  // namespace

void Drag(QWidget* from, const QWidget* over, Qt::MouseButton button) {
    QTest::mousePress(from, button, {}, VisiblePoint(from));
    // The release point is taken in `over`'s coordinates, passed through global coordinates, and
    // mapped into `from`'s, because both events go to `from`.
    QTest::mouseRelease(from, button, {}, from->mapFromGlobal(over->mapToGlobal(VisiblePoint(over))));
}

}  // namespace tornela::test
