// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tornela {

/// The game's message boxes: a caption, a text and one plain OK button. With no window behind it
/// a box stands in the middle of the screen (PlaceInTheMiddleOfTheScreen).
class GameMessageBox : public QMessageBox {
    Q_OBJECT

public:
    /// Shows a modal box and returns when the player has closed it. Line breaks in `text` may be
    /// lone carriage returns. Over a window not shown yet, as the task box at start-up is, the box
    /// stands in the middle of the screen like one with no window behind it.
    static void Show(QWidget* parent, Icon icon, const QString& caption, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    using QMessageBox::QMessageBox;
};

}  // namespace tornela
