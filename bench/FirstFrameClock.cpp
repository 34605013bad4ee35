// SPDX-License-Identifier: MIT
// Preloaded into the game by bench/wayland.sh (LD_PRELOAD), so that start-up is timed to the same
// event on every display server: the first frame Qt hands to it. Qt's widgets hand every frame
// over through QBackingStore::flush, which this library defines in front of Qt's own. The first
// call writes the start clock (StartClock.h); every call then goes on to Qt's flush. The game
// itself has no part in it.

#include <dlfcn.h>

#include <QBackingStore>

#include "StartClock.h"

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    WriteStartClockOnce();
    // Qt's own flush, the next definition after this library's. On this ABI a member function
    // is called as a function whose first argument is the object.
    using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    static const auto qtFlush =
        reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    qtFlush(this, region, window, offset);
}
