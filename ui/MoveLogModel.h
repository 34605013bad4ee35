// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>

#include "Game.h"

namespace tornela {

/// The move log as Qt's views see it: the entries are read from the game's own log, the one place
/// they are kept. The model holds only how many of them its views have been told of, so a view
/// never meets a row before it has heard that the row came, nor after it has heard that it went.
class MoveLogModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit MoveLogModel(const Game& game, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

    /// Tells the views of the entry the game has just added at the end of its log, and returns its
    /// index.
    QModelIndex EntryAdded();
    /// Empties the views, before the game empties its log.
    void Clear();

private:
    const Game& game_;
    int rows_ = 0;
};

}  // namespace tornela
