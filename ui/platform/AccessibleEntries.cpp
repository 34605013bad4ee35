// SPDX-License-Identifier: MIT
#include "AccessibleEntries.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace tornela {

void ForgetAccessibleEntries(QAbstractItemView& list) {
    // A model reset is what makes the list's accessible object drop the objects of its entries.
    // It is handed to that object alone, not sent as an event: the AT-SPI bridge passes the event
    // on to no one, so a screen reader would hear nothing of it anyway. Without a screen reader
    // this finds no objects to drop, and costs a lookup.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    QAccessibleTableInterface* table = view != nullptr ? view->tableInterface() : nullptr;
    if (table == nullptr) {
        return;
    }
    QAccessibleTableModelChangeEvent reset(&list, QAccessibleTableModelChangeEvent::ModelReset);
    table->modelChange(&reset);
}

}  // namespace tornela
