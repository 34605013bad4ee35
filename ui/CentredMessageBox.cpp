#include "CentredMessageBox.h"

#include <QScreen>
#include <QShowEvent>

namespace tornela {

void CentredMessageBox::showEvent(QShowEvent* event) {
    // Qt gives the box its final size and its place here, before it goes on the screen.
    QMessageBox::showEvent(event);
    if (parentWidget() == nullptr && !event->spontaneous()) {
        move(screen()->availableGeometry().center() - rect().center());
    }
}

}  // namespace tornela
