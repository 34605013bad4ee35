// SPDX-License-Identifier: MIT
#include "TornelaWindow.h"

#include <vector>

#include "Captions.h"
#include "Dpi.h"
#include "TickSchedule.h"
#include "Twips.h"
#include "Utf16.h"
#include "WindowLayout.h"
#include "WindowOwner.h"

namespace tornela {

namespace {

// A caption, a system menu and a close box: no sizing border, no minimise or maximise box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExtendedStyle = 0;
// The icon of the program's resources, at every size Windows asks of it.
constexpr WORD kIconResource = 1;

ATOM RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"frmTornela";
    return RegisterClassExW(&windowClass);
}

SIZE ClientSize(int dpi) {
    const PixelBox client = ToPixels(layout::kClientArea, dpi);
    return {client.width, client.height};
}

}  // namespace

TornelaWindow::TornelaWindow(HINSTANCE instance, int showCommand)
    : instance_(instance), showCommand_(showCommand) {
    // The clock runs from now on, also under the task box before the window is made. A timer of
    // the thread, not of the window, ticks before there is one.
    clockWindow_ = this;
    clockTimer_ =
        SetTimer(nullptr, 0, static_cast<UINT>(TickSchedule::kInterval.count()), &TornelaWindow::ClockTicked);
}

TornelaWindow::~TornelaWindow() {
    KillTimer(nullptr, clockTimer_);
    clockWindow_ = nullptr;
    if (IsWindow(window_) != 0) {
        DestroyWindow(window_);
    }
}

void TornelaWindow::MakeWindow() {
    if (window_ != nullptr) {
        return;
    }
    static const ATOM windowClass = RegisterWindowClass(instance_, Procedure);
    // Made at its size at the layout's density, which is the size it keeps on most screens: on
    // others HoldSize sets it once the window knows its own density. Resizing costs a top-level
    // window several requests to Wine's server and a round to the X server.
    const SIZE outer = OuterSize(ClientSize(kLayoutDotsPerInch), kStyle, kExtendedStyle, kLayoutDotsPerInch);
    window_ =
        CreateWindowExW(kExtendedStyle, MAKEINTATOM(windowClass), Utf16(caption::kWindow).c_str(), kStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy, nullptr, nullptr, instance_, this);
    controls_ = std::make_unique<WindowControls>(
        window_, WindowDpi(window_), presenter_.Contents(), presenter_.CurrentGame().Log(),
        WindowControls::Events{[this](ElementId element) { presenter_.Press(element); },
                               [this](POINT releasedAt) { FinishDrag(releasedAt); }});
    keyboard_ = std::make_unique<KeyboardFocus>(window_, *controls_);
    HoldSize();
}

// The board has one size: whatever resizes the window, it takes that size back.
void TornelaWindow::HoldSize() {
    const int dpi = controls_->Dpi();
    const SIZE wanted = ClientSize(dpi);
    RECT client{};
    GetClientRect(window_, &client);
    if (client.right == wanted.cx && client.bottom == wanted.cy) {
        return;
    }
    const SIZE outer = OuterSize(wanted, kStyle, kExtendedStyle, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TornelaWindow::Load(const std::filesystem::path& ringSetFile) { presenter_.Load(ringSetFile); }

bool TornelaWindow::TakeKey(MSG& message) const { return keyboard_ && keyboard_->TakeKey(message); }

void TornelaWindow::ShowWindow() {
    MakeWindow();
    ::ShowWindow(window_, showCommand_);
    UpdateWindow(window_);
}

// What is set before the window is made, the window is made with.
void TornelaWindow::SetBackground(ElementId element, ColorValue colour) {
    if (controls_) {
        controls_->SetBackground(element, colour);
    }
}

void TornelaWindow::SetShown(ElementId element, bool shown) {
    if (controls_) {
        controls_->SetShown(element, shown);
    }
}

void TornelaWindow::Place(std::span<const Placement> moved) {
    if (!controls_) {
        return;
    }
    std::vector<ElementId> elements;
    for (const Placement& placement : moved) {
        elements.push_back(placement.element);
    }
    controls_->MoveToBoxes(elements);
}

void TornelaWindow::ClearLog() {
    if (controls_) {
        controls_->ClearLog();
    }
}

void TornelaWindow::AddLogEntry(std::string_view entry) {
    if (controls_) {
        controls_->AddLogEntry(entry);
    }
}

void TornelaWindow::ShowClock(std::string_view text) {
    if (controls_) {
        controls_->ShowClock(text);
    }
}

BoxState TornelaWindow::ShowMessage(std::string_view caption, std::string_view text) {
    MessageBoxW(window_, Utf16(text).c_str(), Utf16(caption).c_str(), MB_OK);
    return BoxState::Closed;
}

void TornelaWindow::Close() { DestroyWindow(window_); }

void TornelaWindow::FinishDrag(POINT screenPoint) {
    // Hit-tested on the whole screen: where another program's window lies over a platform, the
    // release is over that window, not over the platform.
    presenter_.Release(controls_->ElementOf(WindowFromPoint(screenPoint)));
}

void CALLBACK TornelaWindow::ClockTicked(HWND /*noWindow*/, UINT /*message*/, UINT_PTR /*timer*/,
                                         DWORD /*time*/) {
    if (clockWindow_ != nullptr) {
        clockWindow_->presenter_.TimerFired();
    }
}

LRESULT CALLBACK TornelaWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandToOwner(window, message, wParam, lParam, &TornelaWindow::window_, &TornelaWindow::OnMessage);
}

LRESULT TornelaWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // What comes while the window itself is being made is Windows' to answer.
    if (!keyboard_) {
        return DefWindowProcW(window_, message, wParam, lParam);
    }
    switch (message) {
        case WM_COMMAND: {
            if (LOWORD(wParam) == IDOK && lParam == 0) {
                keyboard_->PressFocusedButton();
                return 0;
            }
            const auto clicked = controls_->ElementOf(reinterpret_cast<HWND>(lParam));
            if (HIWORD(wParam) == BN_CLICKED && clicked) {
                presenter_.Click(*clicked);
                return 0;
            }
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
            if (const auto element = controls_->ElementOf(reinterpret_cast<HWND>(lParam))) {
                if (const HBRUSH background = colours_.Prepare(reinterpret_cast<HDC>(wParam), *element)) {
                    return reinterpret_cast<LRESULT>(background);
                }
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                keyboard_->Deactivated();
            } else if (HIWORD(wParam) == 0) {
                keyboard_->Activated();
                return 0;
            }
            break;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) {
                HoldSize();
            }
            return 0;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            controls_->ChangeDensity(HIWORD(wParam));
            HoldSize();
            // Moved children leave what they drew at their old places, and the window's own
            // captions are not told to repaint: everything is drawn afresh at the new density.
            RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace tornela
