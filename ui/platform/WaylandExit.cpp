// SPDX-License-Identifier: MIT
#include "WaylandExit.h"

#include <cstdio>
#include <cstdlib>

#include "OnWayland.h"

namespace tornela {

int EndBeforeWaylandTeardown(int status) {
    if (RunsNativelyOnWayland()) {
        // The C++ standard streams, synchronised with C's as the game leaves them, keep nothing of
        // their own to flush.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace tornela
