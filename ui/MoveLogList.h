#pragma once

#include <QAccessible>
#include <QListWidget>

namespace tornela {

/// The move log: a one-line entry for every move, as many as the game is long, emptied only when a
/// new game starts. Entry n stands at n times the row height, so every question the list answers (where an
/// entry is, which entry is under a point, how far to scroll, what to repaint) is arithmetic and
/// costs the same with ten entries as with ten thousand. QListView, on every row added, lays out
/// all its rows again and keeps a position for each; a move would cost more the longer the log.
///
/// Rows are never hidden and all have the height of one entry; entries are as wide as the widest
/// of them or the list, whichever is wider. The list scrolls by whole entries and selects nothing
/// itself: a click or a key moves the current entry only, and the selection is what AddEntry made.
class MoveLogList : public QListWidget {
    Q_OBJECT

public:
    explicit MoveLogList(QWidget* parent = nullptr);

    /// Appends an entry, selects it alone and scrolls it into view, and tells assistive technology.
    void AddEntry(const QString& text);

    [[nodiscard]] QRect visualRect(const QModelIndex& index) const override;
    [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    [[nodiscard]] bool IsEntry(const QModelIndex& index) const;
    [[nodiscard]] QModelIndex Entry(int row) const;
    /// The row at a height of the viewport, which may lie outside the entries; -1 above them.
    [[nodiscard]] int RowAt(int y) const;
    /// How many whole entries a viewport of the given height shows, at least one.
    [[nodiscard]] int PageRows(int viewportHeight) const;
    /// Takes the row height and the widest entry from the entries of rows first to last.
    void Measure(int first, int last);
    /// Names an entry in an accessibility event, as screen readers learn of the log's changes.
    void TellAssistiveTechnology(const QModelIndex& index, QAccessible::Event type);

    int rowHeight_ = 0;
    int contentWidth_ = 0;
};

}  // namespace tornela
