// SPDX-License-Identifier: MIT
#include "MoveLogView.h"

namespace tornela {

QItemSelectionModel::SelectionFlags MoveLogView::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    // An invalid index, as a press below the last entry gives, leaves the selection as it was.
    return index.isValid() ? QListView::selectionCommand(index, event) : QItemSelectionModel::NoUpdate;
}

}  // namespace tornela
