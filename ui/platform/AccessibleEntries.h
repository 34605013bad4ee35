// SPDX-License-Identifier: MIT
#pragma once

// Workaround: Qt keeps an accessible object for every entry of a list that an accessibility event
// has named, and on every row inserted its accessible view of the list goes through all of them.
// The move log names each new entry as it selects it, so with a screen reader every move of a
// long game cost more than the last (BENCHMARKS.md has the figures).
// Seen in: Qt 6.4.2 as Debian 12 ships it (QAccessibleTable::modelChange, qtbase's
// src/widgets/accessible/itemviews.cpp).
// Shown by: ui.AccessibleEntriesTest (no display needed) and ui.AccessibilityTest (with a real
// assistive technology bus), which fail when the objects of earlier entries are kept, and by
// bench/move_accessibility.sh, whose figure after 10,000 moves grows again.
// To delete: when Qt no longer keeps those objects, or no longer goes through them on an insert,
// take out the call in TornelaWindow::AddLogEntry, these two files, ui.AccessibleEntriesTest
// and the check of earlier entries in ui.AccessibilityTest; bench/move_accessibility.sh must then
// show a move after 10,000 entries costing about what one after 1,000 does.

class QAbstractItemView;

namespace tornela {

/// Lets go of the accessible objects Qt keeps for the entries of `list`. Called before an entry is
/// added, it keeps that cost flat; the entries named afterwards, the new one among them, are made
/// again as events and the screen reader ask for them.
void ForgetAccessibleEntries(QAbstractItemView& list);

}  // namespace tornela
