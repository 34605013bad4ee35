#pragma once

// The game's message boxes: a caption, a text and one plain OK button.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tornela {

/// Shows a modal box and returns when the player has closed it. Line breaks in `text` may be lone
/// carriage returns. Over a window not shown yet, as the task box at start-up is, the box stands
/// in the middle of the screen like one with no window behind it.
void ShowPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                         const QString& text);

}  // namespace tornela
