#include "GameMessageBox.h"

#include <QScreen>
#include <QShowEvent>

#include "platform/MaximiseRefusal.h"

namespace tornela {

void GameMessageBox::showEvent(QShowEvent* event) {
    // Qt gives the box its final size and its place here, before it goes on the screen.
    QMessageBox::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (parentWidget() == nullptr) {
        move(screen()->availableGeometry().center() - rect().center());
    }
    if (maximiseRefusal_ == nullptr) {
        maximiseRefusal_ = new MaximiseRefusal(*this);
    }
}

}  // namespace tornela
