// SPDX-License-Identifier: MIT
// Preloaded into Wine (LD_PRELOAD) by bench/windows_startup.sh, so that a Windows program's
// start-up is timed to the moment its first window is put on the X screen, the task box's, by the
// program's own process: Wine's X11 driver maps each top-level window with XMapWindow, which this
// library defines in front of Xlib's. The first call writes the start clock (StartClock.h); every
// call then goes on to Xlib. Unlike asking the X server again and again whether the window is
// there, it takes no processor time from the start it measures.

#include <dlfcn.h>

#include "StartClock.h"

// Xlib's declaration, with its opaque types spelled out, so that no X11 headers are needed.
extern "C" int XMapWindow(void* display, unsigned long window) {
    WriteStartClockOnce();
    using Map = int (*)(void*, unsigned long);
    static const auto xlibMap = reinterpret_cast<Map>(dlsym(RTLD_NEXT, "XMapWindow"));
    return xlibMap(display, window);
}
