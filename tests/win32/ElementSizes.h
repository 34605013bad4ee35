// SPDX-License-Identifier: MIT
#pragma once

// The type and the pictures of the game's elements, which only the game's own process can read
// (a font or a bitmap is a handle of the process that made it): the probe installs a hook of the
// game's thread from probe_hook.dll, which reads them there and hands them back in shared memory.

#include <windows.h>

#include <array>

#include "ElementTable.h"

namespace tornela::probe {

struct ElementSize {
    /// The height of the element's type in pixels; 0 for an element without a font.
    int typePixels = 0;
    /// The size of the picture the element shows; 0 for an element without one.
    SIZE picture{};
};

using ElementSizes = std::array<ElementSize, element::kCount>;

inline constexpr const wchar_t* kSizesMemory = L"Local\\TornelaProbeElementSizes";
/// Set once the sizes are in the shared memory.
inline constexpr const wchar_t* kSizesRead = L"Local\\TornelaProbeElementSizesRead";
/// Posted to the game's window, which the hook then answers from the game's thread.
inline constexpr const wchar_t* kReadSizesMessage = L"TornelaProbeReadElementSizes";
/// probe_hook.dll's WH_GETMESSAGE procedure.
inline constexpr const char* kHookProcedure = "ReadElementSizes";

}  // namespace tornela::probe
