// SPDX-License-Identifier: MIT
#include "MoveLogDelegate.h"

#include <QPainter>

namespace tornela {

void MoveLogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    }
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // Entries stand where the style's own item painting would put them: it leaves the focus
    // frame's margin and one pixel more left of the text, which is 3 pixels in Qt's common style,
    // taken when the option names no widget whose style could be asked.
    const int margin =
        option.widget != nullptr
            ? option.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1
            : 3;
    const QFontMetrics& metrics = option.fontMetrics;
    // The line is centred on the row: half the row's height below its top, less half the glyphs'
    // height above the baseline.
    const int baseline =
        option.rect.top() + (option.rect.height() + metrics.ascent() - metrics.descent()) / 2;
    painter->drawText(QPoint(option.rect.left() + margin, baseline), index.data(Qt::DisplayRole).toString());
}

}  // namespace tornela
