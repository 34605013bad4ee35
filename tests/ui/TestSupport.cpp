#include "TestSupport.h"

#include <QFile>
#include <QTest>

namespace tornela::test {

ScratchRingSet::ScratchRingSet(const std::string& prIniBytes) {
    QFile file(folder_.filePath(QStringLiteral("pr.ini")));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(prIniBytes.data(), static_cast<qint64>(prIniBytes.size())) !=
            static_cast<qint64>(prIniBytes.size())) {
        qFatal("cannot write the test's pr.ini");
    }
}

std::filesystem::path ScratchRingSet::Path() const {
    return folder_.filePath(QStringLiteral("pr.ini")).toStdString();
}

LoadedWindow::LoadedWindow(const std::string& prIniBytes) : ringSet_(prIniBytes) {
    window_ = std::make_unique<TornelaWindow>();
    window_->SetMessagePresenter([this](const QString& caption, const QString& text) {
        messages_.push_back({caption, text, window_->isVisible()});
        if (whileMessageOpen) {
            whileMessageOpen();
        }
    });
    window_->Load(ringSet_.Path());
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        qFatal("the window was never exposed");
    }
}

namespace {

QPoint VisiblePoint(const QWidget* element) {
    return element->objectName().startsWith(QStringLiteral("Stolva")) ? QPoint(3, 3)
                                                                      : element->rect().center();
}

}  // namespace

void Drag(QWidget* from, const QWidget* over, Qt::MouseButton button) {
    QTest::mousePress(from, button, {}, VisiblePoint(from));
    QTest::mouseRelease(from, button, {}, from->mapFromGlobal(over->mapToGlobal(VisiblePoint(over))));
}

}  // namespace tornela::test
