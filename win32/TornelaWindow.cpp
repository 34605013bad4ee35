// SPDX-License-Identifier: MIT
#include "TornelaWindow.h"

#include <algorithm>
#include <numeric>

#include "Captions.h"
#include "Colours.h"
#include "ControlIds.h"
#include "Dpi.h"
#include "Fonts.h"
#include "GameFont.h"
#include "PegPicture.h"
#include "TickSchedule.h"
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

COLORREF WindowFace() { return GetSysColor(COLOR_BTNFACE); }

/// The controls a key reaches, in the order Tab goes through them: the table's.
bool TakesFocus(const Element& row) {
    return row.kind == ElementKind::List || row.kind == ElementKind::Button;
}

}  // namespace

TornelaWindow::TornelaWindow(HINSTANCE instance, int showCommand)
    : instance_(instance), showCommand_(showCommand) {
    // The clock runs from now on, also under the task box before the window is made. A timer of
    // the thread, not of the window, ticks before there is one.
    clockWindow_ = this;
    tmr =
        SetTimer(nullptr, 0, static_cast<UINT>(TickSchedule::kInterval.count()), &TornelaWindow::ClockTicked);
}

TornelaWindow::~TornelaWindow() {
    KillTimer(nullptr, tmr);
    clockWindow_ = nullptr;
    if (IsWindow(frmTornela) != 0) {
        DestroyWindow(frmTornela);
    }
    for (const auto& [points, font] : fonts_) {
        DeleteObject(font);
    }
    DeleteObject(pegPicture_);
    for (const HBRUSH brush : labelBackgrounds_) {
        DeleteObject(brush);
    }
}

void TornelaWindow::MakeWindow() {
    if (frmTornela != nullptr) {
        return;
    }
    static const ATOM windowClass = RegisterWindowClass(instance_, Procedure);
    // Made at its size at the layout's density, which is the size it keeps on most screens: on
    // others HoldSize sets it once the window knows its own density. Resizing costs a top-level
    // window several requests to Wine's server and a round to the X server.
    const SIZE outer = OuterSize(ClientSize(), kStyle, kExtendedStyle, dpi_);
    frmTornela =
        CreateWindowExW(kExtendedStyle, MAKEINTATOM(windowClass), Utf16(caption::kWindow).c_str(), kStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy, nullptr, nullptr, instance_, this);
    dpi_ = WindowDpi(frmTornela);
    UseDensityResources();
    HoldSize();
    // Windows puts each new child window behind those made before it: made from the front to the
    // back, each element ends up in front of the rows before it in the table, and every one is
    // made at its place, which saves moving 55 windows.
    for (ElementId id = element::kCount; id-- > 0;) {
        elements_.at(id) = CreateElement(id);
    }
    for (const std::string& entry : presenter_.CurrentGame().Log()) {
        AddLogEntry(entry);
    }
}

HWND TornelaWindow::CreateElement(ElementId id) {
    const Element& row = WindowElements().at(id);
    const WindowContents& contents = presenter_.Contents();
    switch (row.kind) {
        case ElementKind::Picture: {
            auto& picture = pictures_.at(id);
            picture = std::make_unique<PictureBox>(
                frmTornela, control::OfElement(id), PixelRect(id), contents.shown.at(id),
                row.bordered ? PictureBox::Border::Thin : PictureBox::Border::None, row.ReportsPresses(),
                PictureBox::Events{[this, id] { presenter_.Press(id); },
                                   [this](POINT releasedAt) { FinishDrag(releasedAt); }});
            picture->SetBackground(contents.backgrounds.at(id).value_or(WindowFace()));
            if (row.pegPicture) {
                picture->SetPicture(pegPicture_);
            }
            return picture->Window();
        }
        case ElementKind::Label:
            if (row.background) {
                labelBackgrounds_.at(id) = CreateSolidBrush(*row.background);
            }
            // A framed label centres its text both ways, as a box does; a caption as tall as its
            // type hangs from its top.
            return CreateControl(L"STATIC", row, SS_CENTER | (row.bordered ? SS_CENTERIMAGE | WS_BORDER : 0),
                                 0, id);
        case ElementKind::List:
            return CreateControl(L"LISTBOX", row, WS_VSCROLL | LBS_NOINTEGRALHEIGHT | WS_TABSTOP,
                                 WS_EX_CLIENTEDGE, id);
        case ElementKind::Button:
            return CreateControl(L"BUTTON", row, BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, 0, id);
    }
    return nullptr;
}

RECT TornelaWindow::PixelRect(ElementId id) const {
    const PixelBox pixels = ToPixels(presenter_.Contents().boxes.at(id), dpi_);
    return {pixels.left, pixels.top, pixels.left + pixels.width, pixels.top + pixels.height};
}

HWND TornelaWindow::CreateControl(const wchar_t* windowClass, const Element& row, DWORD style,
                                  DWORD extendedStyle, ElementId id) {
    const RECT place = PixelRect(id);
    const WindowContents& contents = presenter_.Contents();
    const std::wstring text = Utf16(id == element::kTime ? std::string_view(contents.clock) : row.text);
    const HWND control =
        CreateWindowExW(extendedStyle, windowClass, text.c_str(),
                        WS_CHILD | (contents.shown.at(id) ? WS_VISIBLE : 0) | WS_CLIPSIBLINGS | style,
                        place.left, place.top, place.right - place.left, place.bottom - place.top, frmTornela,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control::OfElement(id))),
                        GetModuleHandleW(nullptr), nullptr);
    // Given before the window is first shown, so without a repaint.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(row.fontPoints)), FALSE);
    return control;
}

void TornelaWindow::ApplyDpi(int dpi) {
    dpi_ = dpi;
    UseDensityResources();
    std::vector<ElementId> all(element::kCount);
    std::iota(all.begin(), all.end(), ElementId{0});
    MoveToPixels(all);
    HoldSize();
    // Moved children leave what they drew at their old places, and the window's own captions
    // are not told to repaint: everything is drawn afresh at the new density.
    RedrawWindow(frmTornela, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TornelaWindow::UseDensityResources() {
    const auto oldFonts = std::exchange(fonts_, {});
    for (const double points : {font::kPoints, font::kSmallPoints}) {
        fonts_.emplace_back(points, CreateGameFont(points, dpi_));
    }
    const HBITMAP oldPicture = std::exchange(pegPicture_, CreatePegPicture(dpi_));
    for (ElementId id = 0; id < element::kCount; ++id) {
        const Element& row = WindowElements().at(id);
        if (const auto& picture = pictures_.at(id)) {
            if (row.pegPicture) {
                picture->SetPicture(pegPicture_);
            }
        } else if (const HWND control = elements_.at(id)) {
            // Not redrawn one by one: after a change of density the whole window is redrawn at once.
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(row.fontPoints)), FALSE);
        }
    }
    for (const auto& [points, font] : oldFonts) {
        DeleteObject(font);
    }
    DeleteObject(oldPicture);
}

HFONT TornelaWindow::FontOf(double points) const {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                    [points](const auto& font) { return font.first == points; });
    return found != fonts_.end() ? found->second : fonts_.front().second;
}

void TornelaWindow::MoveToPixels(std::span<const ElementId> moved) const {
    HDWP positions = BeginDeferWindowPos(static_cast<int>(moved.size()));
    for (const ElementId id : moved) {
        const PixelBox pixels = ToPixels(presenter_.Contents().boxes.at(id), dpi_);
        // One not made yet will be made at its box.
        if (positions != nullptr && elements_.at(id) != nullptr) {
            positions = DeferWindowPos(positions, elements_.at(id), nullptr, pixels.left, pixels.top,
                                       pixels.width, pixels.height, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (positions != nullptr) {
        EndDeferWindowPos(positions);
    }
}

SIZE TornelaWindow::ClientSize() const {
    const PixelBox client = ToPixels(layout::kClientArea, dpi_);
    return {client.width, client.height};
}

// The board has one size: whatever resizes the window, it takes that size back.
void TornelaWindow::HoldSize() {
    const SIZE wanted = ClientSize();
    RECT client{};
    GetClientRect(frmTornela, &client);
    if (client.right == wanted.cx && client.bottom == wanted.cy) {
        return;
    }
    const SIZE outer = OuterSize(wanted, kStyle, kExtendedStyle, dpi_);
    SetWindowPos(frmTornela, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TornelaWindow::Load(const std::filesystem::path& ringSetFile) { presenter_.Load(ringSetFile); }

void TornelaWindow::ShowWindow() {
    MakeWindow();
    ::ShowWindow(frmTornela, showCommand_);
    UpdateWindow(frmTornela);
}

// What is set before the window is made, the window is made with.
void TornelaWindow::SetBackground(ElementId element, ColorValue colour) {
    if (const auto& picture = pictures_.at(element)) {
        picture->SetBackground(colour);
    }
}

void TornelaWindow::SetShown(ElementId element, bool shown) {
    if (const HWND window = elements_.at(element)) {
        ::ShowWindow(window, shown ? SW_SHOWNA : SW_HIDE);
    }
}

void TornelaWindow::Place(std::span<const Placement> moved) {
    std::vector<ElementId> ids;
    for (const Placement& placement : moved) {
        ids.push_back(placement.element);
    }
    MoveToPixels(ids);
}

void TornelaWindow::ClearLog() {
    if (const HWND list = elements_.at(element::kMoveList)) {
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
    }
}

void TornelaWindow::AddLogEntry(std::string_view entry) {
    const HWND list = elements_.at(element::kMoveList);
    if (list == nullptr) {
        return;
    }
    const LRESULT row = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(entry).c_str()));
    // Selecting the entry also scrolls the list to it.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void TornelaWindow::FinishDrag(POINT screenPoint) {
    // Hit-tested on the whole screen: where another program's window lies over a platform, the
    // release is over that window, not over the platform.
    presenter_.Release(ElementOf(WindowFromPoint(screenPoint)));
}

std::optional<ElementId> TornelaWindow::ElementOf(HWND control) const {
    return FindElement(elements_, control);
}

void TornelaWindow::ShowClock(std::string_view text) {
    if (const HWND time = elements_.at(element::kTime)) {
        SetWindowTextW(time, Utf16(text).c_str());
    }
}

BoxState TornelaWindow::ShowMessage(std::string_view caption, std::string_view text) {
    MessageBoxW(frmTornela, Utf16(text).c_str(), Utf16(caption).c_str(), MB_OK);
    return BoxState::Closed;
}

void TornelaWindow::Close() { DestroyWindow(frmTornela); }

bool TornelaWindow::HandleKeyboard(MSG& message) {
    if (message.hwnd != frmTornela && GetParent(message.hwnd) != frmTornela) {
        return false;
    }
    // Tab goes through the controls in the table's order, which Windows' own dialog navigation
    // cannot follow: it walks the stacking, in which later elements lie in front.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        MoveFocus(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    return IsDialogMessageW(frmTornela, &message) != 0;
}

void TornelaWindow::MoveFocus(bool backwards) {
    std::vector<ElementId> reachable;
    for (ElementId id = 0; id < element::kCount; ++id) {
        if (TakesFocus(WindowElements().at(id))) {
            reachable.push_back(id);
        }
    }
    const auto current = ElementOf(GetFocus());
    const auto at = std::find(reachable.begin(), reachable.end(), current.value_or(element::kCount));
    std::size_t next = 0;
    if (at != reachable.end()) {
        const std::size_t index = static_cast<std::size_t>(at - reachable.begin());
        next = backwards ? (index + reachable.size() - 1) % reachable.size() : (index + 1) % reachable.size();
    } else if (backwards) {
        next = reachable.size() - 1;
    }
    SetFocus(elements_.at(reachable.at(next)));
}

HBRUSH TornelaWindow::ControlColours(HDC device, HWND control) const {
    const auto id = ElementOf(control);
    if (!id) {
        return nullptr;
    }
    const Element& row = WindowElements().at(*id);
    if (row.textColour) {
        SetTextColor(device, *row.textColour);
    }
    if (row.kind == ElementKind::List) {
        SetBkColor(device, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    if (const HBRUSH background = labelBackgrounds_.at(*id)) {
        SetBkColor(device, *row.background);
        return background;
    }
    if (!row.textColour) {
        return nullptr;
    }
    SetBkColor(device, WindowFace());
    return GetSysColorBrush(COLOR_BTNFACE);
}

void CALLBACK TornelaWindow::ClockTicked(HWND /*noWindow*/, UINT /*message*/, UINT_PTR /*timer*/,
                                         DWORD /*time*/) {
    if (clockWindow_ != nullptr) {
        clockWindow_->presenter_.TimerFired();
    }
}

LRESULT CALLBACK TornelaWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandToOwner(window, message, wParam, lParam, &TornelaWindow::frmTornela,
                       &TornelaWindow::OnMessage);
}

LRESULT TornelaWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            // Enter reaches the window as IDOK: it presses the focused button.
            if (LOWORD(wParam) == IDOK && lParam == 0) {
                const auto focused = ElementOf(GetFocus());
                if (focused && WindowElements().at(*focused).kind == ElementKind::Button) {
                    SendMessageW(elements_.at(*focused), BM_CLICK, 0, 0);
                }
                return 0;
            }
            const auto clicked = ElementOf(reinterpret_cast<HWND>(lParam));
            if (HIWORD(wParam) == BN_CLICKED && clicked) {
                presenter_.Click(*clicked);
                return 0;
            }
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
            if (const HBRUSH background =
                    ControlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
                return reinterpret_cast<LRESULT>(background);
            }
            break;
        case WM_ACTIVATE:
            // Windows gives the focus to the window itself when it becomes active again, after a
            // box too; a player at the keyboard finds the control they left focused instead, the
            // first one at the start.
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (ElementOf(GetFocus())) {
                    focused_ = GetFocus();
                }
            } else if (HIWORD(wParam) == 0) {
                if (focused_ == nullptr) {
                    MoveFocus(false);
                } else {
                    SetFocus(focused_);
                }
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
            SetWindowPos(frmTornela, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ApplyDpi(HIWORD(wParam));
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(frmTornela, message, wParam, lParam);
}

}  // namespace tornela
