#pragma once

#include <QMessageBox>

namespace tornela {

class MaximiseRefusal;

/// The game's message box. With no window behind it, it stands in the middle of the screen: Qt
/// places such a box for a window frame it guesses, 40 pixels high and 10 wide, as long as no
/// window of the program has been framed yet, and the window manager then frames the box around
/// the spot Qt meant for the frame, so the box stood that much above and left of the middle, more
/// at larger scale factors. Like the game's window it keeps its size when the maximise box of
/// Qt's own title bar is clicked (MaximiseRefusal).
class GameMessageBox : public QMessageBox {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MaximiseRefusal* maximiseRefusal_ = nullptr;
};

}  // namespace tornela
