// SPDX-License-Identifier: MIT
#pragma once

// How many GDI and USER objects a running program holds, as the tests count them to find a leak.
// Windows tells both with GetGuiResources. Wine 8 answers 0 to it, so there the GDI objects are
// counted in the program's own GDI handle table, which Wine keeps per process and names in its
// PEB as Windows does, and the USER objects a program can leak in numbers, its windows, are
// counted one by one.

#include <windows.h>

namespace tornela::probe {

struct GuiObjectCount {
    unsigned long gdi = 0;
    unsigned long user = 0;
};

/// The objects of the process that owns `window`; nothing where the process cannot be read.
[[nodiscard]] bool CountGuiObjects(HWND window, GuiObjectCount& count);

}  // namespace tornela::probe
