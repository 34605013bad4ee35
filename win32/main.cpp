// SPDX-License-Identifier: MIT
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdlib>

#include "Captions.h"
#include "Messages.h"
#include "RingSet.h"
#include "TornelaWindow.h"
#include "Utf16.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
    // Registers the standard control classes before any window is made.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    // Made before Load so that its clock timer already ticks under the task box that Load shows.
    tornela::TornelaWindow window(instance, showCommand);
    try {
        window.Load();
    } catch (const tornela::RingSetFileError& error) {
        // The error box has no owner, since the game's window may not have been made yet.
        MessageBoxW(nullptr, tornela::Utf16(tornela::message::RingSetErrorText(error)).c_str(),
                    tornela::Utf16(tornela::caption::kErrorBox).c_str(), MB_OK | MB_ICONERROR);
        return EXIT_FAILURE;
    }

    MSG message{};
    // GetMessageW returns 0 on the WM_QUIT posted at WM_DESTROY and -1 on failure; either one ends
    // the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Keys that move between the controls or press buttons are handled by the window and are
        // not dispatched.
        if (!window.TakeKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // After WM_QUIT, wParam holds the code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}
