// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace tornela {

/// A push button whose caption wraps onto several lines when it is wider than the button, as
/// classic push buttons do; the caption stays one text for accessibility clients.
class WrappingButton : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& caption, QWidget* parent, const QString& objectName);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tornela
