// SPDX-License-Identifier: MIT
#include "GameMessageBox.h"

#include <QPushButton>
#include <QShowEvent>
#include <QWidget>

#include "GameFont.h"
#include "platform/BoxPlacement.h"

namespace tornela {

void GameMessageBox::Show(QWidget* parent, Icon icon, const QString& caption, const QString& text) {
    QString shown = text;
    // Qt breaks lines at line feeds; the texts keep their classic lone carriage returns.
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    // Qt centres a box over its parent, even over a window that is not on the screen yet.
    QWidget* const shownOver = parent != nullptr && parent->isVisible() ? parent : nullptr;
    GameMessageBox box(icon, caption, shown, Ok, shownOver);
    box.setFont(MessageFont());
    if (parent != nullptr) {
        box.setWindowIcon(parent->windowIcon());
    }
    box.button(Ok)->setIcon({});  // a plain OK, like the rest of the window's buttons
    box.exec();
}

void GameMessageBox::showEvent(QShowEvent* event) {
    // Qt gives the box its final size and its place here, before it goes on the screen.
    QMessageBox::showEvent(event);
    if (!event->spontaneous() && parentWidget() == nullptr) {
        PlaceInTheMiddleOfTheScreen(*this);
    }
}

}  // namespace tornela
