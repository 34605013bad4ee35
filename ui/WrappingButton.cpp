// SPDX-License-Identifier: MIT
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tornela {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent, const QString& objectName)
    : QPushButton(caption, parent) {
    setObjectName(objectName);
}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Emptied so the style draws only the button's frame and face; the caption, kept in `caption`,
    // is drawn wrapped below rather than again on one line.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Centred and word-wrapped inside the style's contents area, and greyed through the palette
    // when the button is disabled.
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}

}  // namespace tornela
