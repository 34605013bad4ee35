// SPDX-License-Identifier: MIT
#include "PictureBox.h"

#include <windowsx.h>

#include <array>

#include "Dpi.h"
#include "Twips.h"
#include "WindowLayout.h"
#include "WindowOwner.h"

namespace tornela {

// A class of the game's own rather than a subclassed static control: the common controls keep a
// subclass's chain in a window property and look it up twice for every message, and Wine answers
// each lookup with a request to its server (BENCHMARKS.md counts them).
ATOM PictureBox::RegisterWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A quick second press arrives as a double click, as it does on a static control.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"TornelaPicture";
    return RegisterClassExW(&windowClass);
}

PictureBox::PictureBox(HWND parent, int id, RECT place, bool shown, Border border, bool reportsPresses,
                       Events events)
    : border_(border), reportsPresses_(reportsPresses), events_(std::move(events)) {
    static const ATOM windowClass = RegisterWindowClass();
    CreateWindowExW(0, MAKEINTATOM(windowClass), L"", WS_CHILD | (shown ? WS_VISIBLE : 0) | WS_CLIPSIBLINGS,
                    place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
}

PictureBox::~PictureBox() { DestroyWindow(window_); }

void PictureBox::SetBackground(COLORREF colour) {
    if (colour == background_) {
        return;
    }
    background_ = colour;
    Repaint();
}

void PictureBox::SetPicture(HBITMAP picture) {
    picture_ = picture;
    Repaint();
}

void PictureBox::Repaint() const {
    // A window that is not on screen is painted whole when it comes up; Wine would still ask its
    // server to invalidate it.
    if (IsWindowVisible(window_) != 0) {
        InvalidateRect(window_, nullptr, FALSE);
    }
}

void PictureBox::Paint() {
    PAINTSTRUCT paint{};
    const HDC device = BeginPaint(window_, &paint);
    RECT area{};
    GetClientRect(window_, &area);
    SetDCBrushColor(device, background_);
    FillRect(device, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    if (picture_ != nullptr) {
        // At its natural size from the corner, cut at the element's edges.
        BITMAP size{};
        GetObjectW(picture_, sizeof size, &size);
        const HDC source = CreateCompatibleDC(device);
        const HGDIOBJ previous = SelectObject(source, picture_);
        BitBlt(device, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
        DeleteDC(source);
    }
    if (border_ == Border::Thin) {
        // Black and one pixel of the layout's grid thick at any density, inside the element as the
        // classic picture box drew it; Windows' own WS_BORDER takes the colour of the theme.
        const int line =
            layout::BorderDevicePixels(static_cast<double>(WindowDpi(window_)) / kLayoutDotsPerInch);
        SetDCBrushColor(device, RGB(0, 0, 0));
        const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
        const std::array<RECT, 4> edges{{{area.left, area.top, area.right, area.top + line},
                                         {area.left, area.bottom - line, area.right, area.bottom},
                                         {area.left, area.top, area.left + line, area.bottom},
                                         {area.right - line, area.top, area.right, area.bottom}}};
        for (const RECT& edge : edges) {
            FillRect(device, &edge, brush);
        }
    }
    EndPaint(window_, &paint);
}

// The release counts only when the press was made on an element that reports presses, which then
// holds the capture; it is reported by whatever lies under the pointer on the whole screen.
void PictureBox::Release(LPARAM clientPoint) {
    if (GetCapture() != window_) {
        return;
    }
    ReleaseCapture();
    POINT point{GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
    ClientToScreen(window_, &point);
    events_.releasedAt(point);
}

LRESULT CALLBACK PictureBox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandToOwner(window, message, wParam, lParam, &PictureBox::window_, &PictureBox::OnMessage);
}

LRESULT PictureBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT:
            Paint();
            return 0;
        case STM_GETIMAGE:
            // As a picture static control answers, for the tools that read what an element shows.
            return reinterpret_cast<LRESULT>(picture_);
        case WM_NCHITTEST:
            // A release over an element that reports nothing is one over what lies behind it.
            if (!reportsPresses_) {
                return HTTRANSPARENT;
            }
            break;
        default:
            break;
    }
    if (reportsPresses_) {
        switch (message) {
            // Any button plays; a quick second press arrives as a double click.
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONDBLCLK:
            case WM_MBUTTONDOWN:
            case WM_MBUTTONDBLCLK:
            case WM_XBUTTONDOWN:
            case WM_XBUTTONDBLCLK:
                SetCapture(window_);
                events_.pressed();
                return message == WM_XBUTTONDOWN || message == WM_XBUTTONDBLCLK ? TRUE : 0;
            case WM_LBUTTONUP:
            case WM_RBUTTONUP:
            case WM_MBUTTONUP:
            case WM_XBUTTONUP:
                Release(lParam);
                return message == WM_XBUTTONUP ? TRUE : 0;
            default:
                break;
        }
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace tornela
