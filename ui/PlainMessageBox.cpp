#include "PlainMessageBox.h"

#include <QPushButton>
#include <QWidget>

#include "GameFont.h"
#include "GameMessageBox.h"

namespace tornela {

void ShowPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                         const QString& text) {
    QString shown = text;
    // Qt breaks lines at line feeds; the texts keep their classic lone carriage returns.
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    // Qt centres a box over its parent, even over a window that is not on the screen yet.
    QWidget* const shownOver = parent != nullptr && parent->isVisible() ? parent : nullptr;
    GameMessageBox box(icon, caption, shown, QMessageBox::Ok, shownOver);
    box.setFont(MessageFont());
    if (parent != nullptr) {
        box.setWindowIcon(parent->windowIcon());
    }
    box.button(QMessageBox::Ok)->setIcon({});  // a plain OK, like the rest of the window's buttons
    box.exec();
}

}  // namespace tornela
