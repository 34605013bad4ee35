// SPDX-License-Identifier: MIT
#include "ProbeMoves.h"

#include "Twips.h"
#include "WindowLayout.h"

namespace tornela::probe {

namespace {

// A point of a platform's peg above any stack, on the screen.
POINT AbovePeg(HWND game, int dpi, int platform) {
    constexpr int kBelowPegTop = 100;
    const TwipBox peg = layout::PegBox(platform);
    POINT point{TwipsToPixels(peg.left + peg.width / 2, dpi), TwipsToPixels(peg.top + kBelowPegTop, dpi)};
    ClientToScreen(game, &point);
    return point;
}

LPARAM ClientPoint(HWND window, POINT screen) {
    ScreenToClient(window, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

// The window that holds the mouse in the game's thread, as a press on a platform leaves it.
HWND Capture(HWND game) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetWindowThreadProcessId(game, nullptr), &thread) != 0 ? thread.hwndCapture
                                                                                   : nullptr;
}

bool Drag(HWND game, int dpi, int from, int to) {
    const POINT pressAt = AbovePeg(game, dpi, from);
    const HWND pressed = WindowFromPoint(pressAt);
    if (pressed == nullptr) {
        return false;
    }
    SendMessageW(pressed, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(pressed, pressAt));
    // The release goes where the press put the capture, or where the pointer is if it put none.
    const POINT releaseAt = AbovePeg(game, dpi, to);
    HWND released = Capture(game);
    if (released == nullptr) {
        released = WindowFromPoint(releaseAt);
    }
    if (released == nullptr) {
        return false;
    }
    SendMessageW(released, WM_LBUTTONUP, 0, ClientPoint(released, releaseAt));
    return true;
}

}  // namespace

bool PlayMoves(HWND game, int dpi, int moves) {
    for (int move = 0; move < moves; ++move) {
        const bool there = move % 2 == 0;
        if (!Drag(game, dpi, there ? 0 : 1, there ? 1 : 0)) {
            return false;
        }
        RedrawWindow(game, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    return true;
}

}  // namespace tornela::probe
