#pragma once

// What assistive technology knows of a list's entries.

class QAbstractItemView;

namespace tornela {

/// Lets go of the accessible objects Qt keeps for the entries of `list`. Qt keeps one for every
/// entry an accessibility event has named (each selected move log entry) and rebuilds that whole
/// cache for every row inserted, so with a screen reader each new entry would cost more than the
/// last. Called before an entry is added, it keeps that cost flat; the entries named afterwards,
/// the new one among them, are made again as events and the screen reader ask for them.
void ForgetAccessibleEntries(QAbstractItemView& list);

}  // namespace tornela
