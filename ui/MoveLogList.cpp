#include "MoveLogList.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "AccessibleEntries.h"
#include "MoveLogDelegate.h"

namespace tornela {

MoveLogList::MoveLogList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new MoveLogDelegate(this));
    setSelectionMode(NoSelection);
    setVerticalScrollMode(ScrollPerItem);
}

void MoveLogList::AddEntry(const QString& text) {
    ForgetAccessibleEntries(*this);
    addItem(text);
    // The current entry of a shown list is also scrolled into view (the list's autoScroll).
    setCurrentRow(count() - 1, QItemSelectionModel::ClearAndSelect);
}

bool MoveLogList::IsEntry(const QModelIndex& index) const {
    return index.isValid() && index.model() == model() && index.parent() == rootIndex() &&
           index.column() == modelColumn();
}

QModelIndex MoveLogList::Entry(int row) const { return model()->index(row, modelColumn(), rootIndex()); }

int MoveLogList::RowAt(int y) const {
    const int contentY = y + verticalOffset();
    return contentY >= 0 ? contentY / rowHeight_ : -1;
}

int MoveLogList::PageRows(int viewportHeight) const {
    return rowHeight_ > 0 ? std::max(1, viewportHeight / rowHeight_) : 1;
}

void MoveLogList::Measure(int first, int last) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = Entry(row);
        const QSize size = itemDelegateForIndex(index)->sizeHint(option, index);
        rowHeight_ = size.height();
        contentWidth_ = std::max(contentWidth_, size.width());
    }
}

QRect MoveLogList::visualRect(const QModelIndex& index) const {
    if (!IsEntry(index) || rowHeight_ <= 0) {
        return {};
    }
    return {-horizontalOffset(), index.row() * rowHeight_ - verticalOffset(),
            std::max(contentWidth_, viewport()->width()), rowHeight_};
}

QModelIndex MoveLogList::indexAt(const QPoint& point) const {
    if (rowHeight_ <= 0) {
        return {};
    }
    const int row = RowAt(point.y());
    if (row < 0 || row >= count()) {
        return {};
    }
    const QModelIndex index = Entry(row);
    return visualRect(index).contains(point) ? index : QModelIndex();
}

void MoveLogList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!IsEntry(index) || rowHeight_ <= 0) {
        return;
    }
    const QRect rect = visualRect(index);
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible) {
        if (area.contains(rect)) {
            viewport()->update(rect);
            return;
        }
        if (rect.top() < area.top()) {
            hint = PositionAtTop;
        } else if (rect.bottom() > area.bottom()) {
            hint = PositionAtBottom;
        }
    }
    const int row = index.row();
    switch (hint) {
        case PositionAtTop:
            verticalScrollBar()->setValue(row);
            break;
        case PositionAtBottom:
            verticalScrollBar()->setValue(row - PageRows(viewport()->height()) + 1);
            break;
        case PositionAtCenter:
            verticalScrollBar()->setValue(row - PageRows(viewport()->height()) / 2);
            break;
        case EnsureVisible:  // only wider than the viewport: entries are not scrolled sideways to be shown
            break;
    }
}

void MoveLogList::doItemsLayout() {
    // Asked for after a reset, a removal, or a change of font or style: the only times every entry
    // is measured again.
    rowHeight_ = 0;
    contentWidth_ = 0;
    Measure(0, count() - 1);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's version works on its own layout
    QAbstractItemView::doItemsLayout();
}

void MoveLogList::reset() {
    rowHeight_ = 0;
    contentWidth_ = 0;
    QListWidget::reset();
}

void MoveLogList::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (parent == rootIndex()) {
        Measure(start, end);
        updateGeometries();
        // The new rows and every row they pushed down.
        const QRect first = visualRect(Entry(start));
        viewport()->update(QRect(first.topLeft(), viewport()->rect().bottomRight()));
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's version works on its own layout
    QAbstractItemView::rowsInserted(parent, start, end);
}

void MoveLogList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
    if (topLeft.parent() == rootIndex()) {
        Measure(topLeft.row(), bottomRight.row());
        updateGeometries();
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's version works on its own layout
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void MoveLogList::updateGeometries() {
    const int rows = count();
    if (geometry().isEmpty() || rows == 0 || rowHeight_ <= 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        // Whether each scroll bar is wanted is judged in the space inside the frame, less the
        // other bar where that one is wanted, so that neither bar keeps the other shown.
        const QSize inside = contentsRect().size();
        const int verticalBarWidth = verticalScrollBar()->sizeHint().width();
        const int horizontalBarHeight = horizontalScrollBar()->sizeHint().height();
        const int contentHeight = rows * rowHeight_;
        bool verticalWanted = contentHeight > inside.height();
        const bool horizontalWanted =
            contentWidth_ > inside.width() - (verticalWanted ? verticalBarWidth : 0);
        verticalWanted = contentHeight > inside.height() - (horizontalWanted ? horizontalBarHeight : 0);
        const QSize shown(inside.width() - (verticalWanted ? verticalBarWidth : 0),
                          inside.height() - (horizontalWanted ? horizontalBarHeight : 0));

        horizontalScrollBar()->setSingleStep(contentWidth_);
        horizontalScrollBar()->setPageStep(shown.width());
        horizontalScrollBar()->setRange(0, horizontalWanted ? contentWidth_ - shown.width() : 0);
        const int pageRows = PageRows(shown.height());
        verticalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setPageStep(pageRows);
        verticalScrollBar()->setRange(0, verticalWanted ? rows - pageRows : 0);

        // The bars are shown or hidden, and the viewport sized to match, now rather than when
        // the event loop gets to it: what scrolls next, such as a new entry scrolled into view,
        // needs the viewport's true height.
        QEvent layoutRequest(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &layoutRequest);
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's version works on its own layout
    QAbstractItemView::updateGeometries();
}

void MoveLogList::paintEvent(QPaintEvent* event) {
    if (rowHeight_ <= 0) {
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Entries are not marked under the pointer: the log's delegate paints no such mark.
    const QStyle::State listState = option.state & ~QStyle::State_MouseOver;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    QPainter painter(viewport());
    const int first = std::max(0, RowAt(event->rect().top()));
    const int last = std::min(count() - 1, RowAt(event->rect().bottom()));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = Entry(row);
        option.rect = visualRect(index);
        option.state = listState;
        option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
        if (listState.testFlag(QStyle::State_Enabled)) {
            const bool enabled = model()->flags(index).testFlag(Qt::ItemIsEnabled);
            option.state.setFlag(QStyle::State_Enabled, enabled);
            option.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
        }
        option.state.setFlag(QStyle::State_HasFocus, focus && index == current);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void MoveLogList::scrollContentsBy(int dx, int dy) {
    // The vertical scroll bar counts entries, the horizontal one pixels.
    const int pixelsDown = dy * rowHeight_;
    const int pixelsRight = isRightToLeft() ? -dx : dx;
    scrollDirtyRegion(pixelsRight, pixelsDown);
    viewport()->scroll(pixelsRight, pixelsDown);
}

int MoveLogList::horizontalOffset() const {
    const QScrollBar* bar = horizontalScrollBar();
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int MoveLogList::verticalOffset() const { return verticalScrollBar()->value() * rowHeight_; }

QModelIndex MoveLogList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers /*modifiers*/) {
    const int rows = count();
    if (rows == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return Entry(0);
    }
    const int row = current.row();
    // A page keeps one entry of the last one in view.
    const int page = std::max(1, PageRows(viewport()->height()) - 1);
    switch (cursorAction) {
        case MoveUp:
        case MovePrevious:
            return Entry(std::max(0, row - 1));
        case MoveDown:
        case MoveNext:
            return Entry(std::min(rows - 1, row + 1));
        case MovePageUp:
            return Entry(std::max(0, row - page));
        case MovePageDown:
            return Entry(std::min(rows - 1, row + page));
        case MoveHome:
            return Entry(0);
        case MoveEnd:
            return Entry(rows - 1);
        case MoveLeft:
        case MoveRight:
            break;
    }
    return current;
}

void MoveLogList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    QItemSelection selection;
    if (rowHeight_ > 0 && count() > 0) {
        const QRect normal = rect.normalized();
        const int first = std::max(0, RowAt(normal.top()));
        const int last = std::min(count() - 1, RowAt(normal.bottom()));
        if (first <= last) {
            selection.select(Entry(first), Entry(last));
        }
    }
    selectionModel()->select(selection, command);
}

QRegion MoveLogList::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect area = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (range.isValid() && range.parent() == rootIndex()) {
            const QRect rows = visualRect(Entry(range.top())).united(visualRect(Entry(range.bottom())));
            region += rows.intersected(area);
        }
    }
    return region;
}

void MoveLogList::TellAssistiveTechnology(const QModelIndex& index, QAccessible::Event type) {
    if (index.isValid() && QAccessible::isActive()) {
        QAccessibleEvent event(this, type);
        event.setChild(index.row());
        QAccessible::updateAccessibility(&event);
    }
}

void MoveLogList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // As QListView tells it, but by row: its own way to the row looks it up in its layout.
    TellAssistiveTechnology(selected.indexes().value(0), QAccessible::SelectionAdd);
    TellAssistiveTechnology(deselected.indexes().value(0), QAccessible::SelectionRemove);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's version works on its own layout
    QAbstractItemView::selectionChanged(selected, deselected);
}

void MoveLogList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        TellAssistiveTechnology(current, QAccessible::Focus);
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's version works on its own layout
    QAbstractItemView::currentChanged(current, previous);
}

}  // namespace tornela
