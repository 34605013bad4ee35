// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>

namespace tornela {

/// The move log's list box: Qt's own list, whose entries a click or a key selects, except that a
/// click on the empty part below the entries changes nothing. Qt's list would clear the selection
/// there, and the entry a move has just selected would lose its highlight.
class MoveLogView : public QListView {
    Q_OBJECT

public:
    using QListView::QListView;

protected:
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
};

}  // namespace tornela
