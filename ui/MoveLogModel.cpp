// SPDX-License-Identifier: MIT
#include "MoveLogModel.h"

namespace tornela {

MoveLogModel::MoveLogModel(const Game& game, QObject* parent) : QAbstractListModel(parent), game_(game) {}

int MoveLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant MoveLogModel::data(const QModelIndex& index, int role) const {
    // checkIndex also rejects indexes of other models and rows at or past rows_, so only announced
    // entries reach the log.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return QString::fromStdString(game_.Log().at(static_cast<std::size_t>(index.row())));
}

// For example, with 3 entries told, row 3 is announced and rows_ becomes 4; the count changes
// between the begin and end calls, as views expect.
QModelIndex MoveLogModel::EntryAdded() {
    const int added = rows_;
    beginInsertRows(QModelIndex(), added, added);
    rows_ = added + 1;
    endInsertRows();
    return index(added);
}

void MoveLogModel::Clear() {
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

}  // namespace tornela
