// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

namespace tornela {

/// Paints the move log's entries: one line of text each, on the selection colour when selected.
/// Every move repaints the entries in view, so this skips the general item painting's layout,
/// eliding and icon handling, which a one-line entry never needs.
class MoveLogDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace tornela
