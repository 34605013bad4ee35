// SPDX-License-Identifier: MIT
#include "WaylandExit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "OnWayland.h"

namespace tornela {

int EndBeforeWaylandTeardown(int status) {
    if (RunsNativelyOnWayland()) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace tornela
