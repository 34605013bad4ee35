// SPDX-License-Identifier: MIT
// probe_hook.dll: loaded into the game's process by Windows when the probe hooks the game's thread,
// it answers the probe's request for the sizes of the elements' type and pictures there.

#include <windows.h>

#include <cstdlib>

#include "ControlIds.h"
#include "ElementSizes.h"
#include "WindowsHandle.h"

namespace {

// A missing font or picture leaves its field at 0. lfHeight is negative when it gives the
// character height and positive when it gives the cell height, so abs keeps the magnitude either
// way.
tornela::probe::ElementSize SizeOf(HWND control) {
    tornela::probe::ElementSize size;
    if (const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0))) {
        LOGFONTW type{};
        if (GetObjectW(font, sizeof type, &type) != 0) {
            size.typePixels = std::abs(type.lfHeight);
        }
    }
    if (const auto picture =
            reinterpret_cast<HBITMAP>(SendMessageW(control, STM_GETIMAGE, IMAGE_BITMAP, 0))) {
        BITMAP bitmap{};
        if (GetObjectW(picture, sizeof bitmap, &bitmap) != 0) {
            size.picture = {bitmap.bmWidth, bitmap.bmHeight};
        }
    }
    return size;
}

void WriteSizes(HWND game) {
    // Both objects are created by the probe. If either one is absent, the event is never set and
    // the probe's wait runs out.
    const tornela::WindowsHandle memory(
        OpenFileMappingW(FILE_MAP_WRITE, FALSE, tornela::probe::kSizesMemory));
    const tornela::WindowsHandle read(OpenEventW(EVENT_MODIFY_STATE, FALSE, tornela::probe::kSizesRead));
    void* view = memory.Valid() ? MapViewOfFile(memory.Get(), FILE_MAP_WRITE, 0, 0, 0) : nullptr;
    if (view == nullptr || !read.Valid()) {
        return;
    }
    auto* sizes = static_cast<tornela::probe::ElementSizes*>(view);
    for (tornela::ElementId id = 0; id < tornela::element::kCount; ++id) {
        sizes->at(id) = SizeOf(GetDlgItem(game, tornela::control::OfElement(id)));
    }
    // The event is set only after every element's size has been written and the view released.
    UnmapViewOfFile(view);
    SetEvent(read.Get());
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ReadElementSizes(int code, WPARAM removed, LPARAM message) {
    // The same string yields the same message number in every process, so this matches the number
    // the probe posts.
    static const UINT request = RegisterWindowMessageW(tornela::probe::kReadSizesMessage);
    auto* got = reinterpret_cast<MSG*>(message);
    // The request is answered only on PM_REMOVE; otherwise a message that was merely peeked at
    // would be answered again when it is removed.
    if (code == HC_ACTION && removed == PM_REMOVE && got->message == request) {
        WriteSizes(got->hwnd);
        // Turning the request into WM_NULL leaves the game's window procedure nothing to act on.
        got->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, removed, message);
}
