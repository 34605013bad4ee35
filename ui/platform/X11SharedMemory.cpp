// SPDX-License-Identifier: MIT
#include "X11SharedMemory.h"

#include <cstdlib>

namespace tornela::platform {

void RepaintThroughTheX11Socket() { ::setenv("QT_XCB_NO_MITSHM", "1", 0); }

}  // namespace tornela::platform
