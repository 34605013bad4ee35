// SPDX-License-Identifier: MIT
#include "AccessibleEntries.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace tornela {

void ForgetAccessibleEntries(QAbstractItemView& list) {
    if (!QAccessible::isActive()) {
        return;
    }
    // A model reset is what makes the list's accessible object drop the objects of its entries;
    // the AT-SPI bridge passes this event on to no one, so a screen reader hears nothing of it.
    QAccessibleTableModelChangeEvent reset(&list, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

}  // namespace tornela
