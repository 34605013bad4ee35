// SPDX-License-Identifier: MIT
#pragma once

// A program started with its standard input, output or error closed (by a launcher or a desktop
// entry that closes them) would hand those numbers to the next files it opens. The X11 connection
// would then be descriptor 2, and every warning of Qt's or error text of the game's would be
// written into the display's stream, which then never answers again.

namespace tornela {

/// First thing in main: opens each of descriptors 0, 1 and 2 that is closed on /dev/null.
void OpenClosedStandardStreams() noexcept;

}  // namespace tornela
