#pragma once

#include <QMessageBox>

namespace tornela {

/// A message box that, with no window behind it, stands in the middle of the screen. Qt places
/// such a box for a window frame it guesses, 40 pixels high and 10 wide, as long as no window of
/// the program has been framed yet; the window manager then frames the box around the spot Qt
/// meant for the frame, so the box stood that much above and left of the middle, more at larger
/// scale factors.
class CentredMessageBox : public QMessageBox {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace tornela
