// SPDX-License-Identifier: MIT
#include "TornelaWindow.h"

#include "Captions.h"
#include "ClockText.h"
#include "Colours.h"
#include "ControlIds.h"
#include "Dpi.h"
#include "Fonts.h"
#include "GameFont.h"
#include "PegPicture.h"
#include "Utf16.h"
#include "WindowLayout.h"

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

}  // namespace

TornelaWindow::TornelaWindow(HINSTANCE instance) : timeBackground_(CreateSolidBrush(colour::kLightYellow)) {
    static const ATOM windowClass = RegisterWindowClass(instance, Procedure);
    frmTornela =
        CreateWindowExW(kExtendedStyle, MAKEINTATOM(windowClass), Utf16(caption::kWindow).c_str(), kStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
    // Made from the back to the front: what is made later covers what was made earlier.
    CreatePlatforms();
    CreateSidePanel();
    CreateRings();
    ApplyDpi(WindowDpi(frmTornela));
    // The clock runs from now on, also under the task box before the window is shown.
    tmr = SetTimer(frmTornela, control::kTimer, kTickMilliseconds, nullptr);
}

TornelaWindow::~TornelaWindow() {
    if (IsWindow(frmTornela) != 0) {
        DestroyWindow(frmTornela);
    }
    DeleteObject(font_);
    DeleteObject(smallFont_);
    DeleteObject(pegPicture_);
    DeleteObject(timeBackground_);
}

void TornelaWindow::CreatePlatforms() {
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Label.at(j) =
            CreateControl(L"STATIC", std::to_string(j + 1), SS_CENTER, 0, control::kFirstPlatformCaption + j);
        Place(Label.at(j), layout::PlatformCaption(j));
    }
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Stolva.at(j) = CreatePicture(control::kFirstBaseArea + j, PictureBox::Border::None, j, WindowFace());
        Place(Stolva.at(j)->Handle(), layout::BaseArea(j));
    }
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        Peg.at(j) = CreatePicture(control::kFirstPeg + j, PictureBox::Border::Thin, j, colour::kLightYellow);
        Place(Peg.at(j)->Handle(), layout::PegBox(j));
    }
}

void TornelaWindow::CreateSidePanel() {
    lblTime = CreateControl(L"STATIC", "", SS_CENTER | SS_CENTERIMAGE | WS_BORDER, 0, control::kTime);
    Place(lblTime, layout::kTimeLabel);
    List1 = CreateControl(L"LISTBOX", "", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                          control::kMoveList);
    Place(List1, layout::kMoveList);

    constexpr DWORD kButton = BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP;
    CmdNew = CreateControl(L"BUTTON", caption::kNewButton, kButton, 0, control::kNewButton);
    Place(CmdNew, layout::kNewButton);
    CmdRefer = CreateControl(L"BUTTON", caption::kReferButton, kButton, 0, control::kReferButton);
    Place(CmdRefer, layout::kReferButton);
    CmdAbout = CreateControl(L"BUTTON", caption::kAboutButton, kButton, 0, control::kAboutButton);
    Place(CmdAbout, layout::kAboutButton);
    CmdEnd = CreateControl(L"BUTTON", caption::kEndButton, kButton, 0, control::kEndButton);
    Place(CmdEnd, layout::kEndButton);

    for (int i = 1; i <= kMaxRings; ++i) {
        Ring.at(i) =
            CreatePicture(control::kPreviewBase + i, PictureBox::Border::Thin, std::nullopt, WindowFace());
        Place(Ring.at(i)->Handle(), layout::PreviewBox(i));
    }
}

void TornelaWindow::CreateRings() {
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            auto& element = boardRings_.at(ring).at(j);
            element = CreatePicture(control::kBoardRingBase + 10 * ring + j, PictureBox::Border::Thin, j,
                                    colour::kLightCyan);
            Place(element->Handle(), layout::RingBox(ring, j, ring, true));
        }
    }
}

std::unique_ptr<PictureBox> TornelaWindow::CreatePicture(int id, PictureBox::Border border,
                                                         std::optional<PlatformIndex> platform,
                                                         COLORREF background) {
    auto element = std::make_unique<PictureBox>(
        frmTornela, id, border, platform,
        PictureBox::Events{[this](PlatformIndex pressed) { presenter_.Press(pressed); },
                           [this](POINT releasedAt) { FinishDrag(releasedAt); }});
    element->SetBackground(background);
    BringToFront(element->Handle());
    return element;
}

HWND TornelaWindow::CreateControl(const wchar_t* windowClass, std::string_view text, DWORD style,
                                  DWORD extendedStyle, int id) {
    const HWND control = CreateWindowExW(extendedStyle, windowClass, Utf16(text).c_str(),
                                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                                         frmTornela, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                         GetModuleHandleW(nullptr), nullptr);
    BringToFront(control);
    return control;
}

void TornelaWindow::BringToFront(HWND element) {
    SetWindowPos(element, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TornelaWindow::ApplyDpi(int dpi) {
    dpi_ = dpi;
    const HFONT oldFont = font_;
    const HFONT oldSmallFont = smallFont_;
    font_ = CreateGameFont(font::kPoints, dpi);
    smallFont_ = CreateGameFont(font::kSmallPoints, dpi);
    for (const HWND control : {Label[0], Label[1], Label[2], lblTime, List1, CmdNew, CmdRefer, CmdEnd}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    SendMessageW(CmdAbout, WM_SETFONT, reinterpret_cast<WPARAM>(smallFont_), TRUE);
    DeleteObject(oldFont);
    DeleteObject(oldSmallFont);

    const HBITMAP oldPicture = pegPicture_;
    pegPicture_ = CreatePegPicture(dpi);
    for (const auto& peg : Peg) {
        peg->SetPicture(pegPicture_);
    }
    DeleteObject(oldPicture);

    for (const auto& [element, box] : places_) {
        MoveToPixels(element, box);
    }
    HoldSize();
}

void TornelaWindow::Place(HWND element, TwipBox box) {
    places_[element] = box;
    MoveToPixels(element, box);
}

void TornelaWindow::MoveToPixels(HWND element, TwipBox box) const {
    const PixelBox pixels = ToPixels(box, dpi_);
    SetWindowPos(element, nullptr, pixels.left, pixels.top, pixels.width, pixels.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE TornelaWindow::ClientSize() const {
    const PixelBox client = ToPixels({0, 0, layout::kClientWidth, layout::kClientHeight}, dpi_);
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

void TornelaWindow::Show(int showCommand) {
    ShowWindow(frmTornela, showCommand);
    UpdateWindow(frmTornela);
}

void TornelaWindow::ColourRings(const RingColours& colours) {
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        ShowWindow(Ring.at(ring)->Handle(), colours.at(ring) ? SW_SHOWNA : SW_HIDE);
        if (const auto colour = colours.at(ring)) {
            Ring.at(ring)->SetBackground(*colour);
            for (const auto& element : boardRings_.at(ring)) {
                element->SetBackground(*colour);
            }
        }
    }
}

void TornelaWindow::DrawRings(const RingPlaces& places) {
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            Place(boardRings_.at(ring).at(j)->Handle(), places.at(ring).at(j));
        }
    }
}

void TornelaWindow::ClearLog() { SendMessageW(List1, LB_RESETCONTENT, 0, 0); }

void TornelaWindow::LogEntryAdded(std::size_t row) {
    const std::string& entry = presenter_.CurrentGame().Log().at(row);
    SendMessageW(List1, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(entry).c_str()));
    // Selecting the entry also scrolls the list to it.
    SendMessageW(List1, LB_SETCURSEL, row, 0);
}

void TornelaWindow::FinishDrag(POINT screenPoint) {
    // Hit-tested on the whole screen: where another program's window lies over a platform, the
    // release is over that window, not over the platform.
    const HWND under = WindowFromPoint(screenPoint);
    const auto platformOf = [under](const auto& elements) -> std::optional<PlatformIndex> {
        for (const auto& element : elements) {
            if (element && element->Handle() == under) {
                return element->Platform();
            }
        }
        return std::nullopt;
    };
    std::optional<PlatformIndex> target = platformOf(Stolva);
    if (!target) {
        target = platformOf(Peg);
    }
    for (int ring = 1; !target && ring <= kMaxRings; ++ring) {
        target = platformOf(boardRings_.at(ring));
    }
    if (target) {
        presenter_.Release(*target);
    }
}

void TornelaWindow::ShowClock(std::string_view text) { SetWindowTextW(lblTime, Utf16(text).c_str()); }

void TornelaWindow::ShowMessage(std::string_view caption, std::string_view text) {
    MessageBoxW(frmTornela, Utf16(text).c_str(), Utf16(caption).c_str(), MB_OK);
}

HBRUSH TornelaWindow::LabelColours(HDC device, HWND control) const {
    if (control == lblTime) {
        SetTextColor(device, colour::Rgb(0, 0, 0));
        SetBkColor(device, colour::kLightYellow);
        return timeBackground_;
    }
    for (const HWND caption : Label) {
        if (control == caption) {
            SetTextColor(device, colour::kPurple);
            SetBkColor(device, WindowFace());
            return GetSysColorBrush(COLOR_BTNFACE);
        }
    }
    return nullptr;
}

LRESULT CALLBACK TornelaWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        static_cast<TornelaWindow*>(creation->lpCreateParams)->frmTornela = window;
    }
    auto* self = reinterpret_cast<TornelaWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self != nullptr ? self->Handle(message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TornelaWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == control::kTimer) {
                presenter_.Tick();
                return 0;
            }
            break;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                switch (LOWORD(wParam)) {
                    case control::kNewButton:
                        presenter_.NewGame();
                        return 0;
                    case control::kReferButton:
                        presenter_.ShowHint();
                        return 0;
                    case control::kAboutButton:
                        presenter_.ShowAbout();
                        return 0;
                    case control::kEndButton:
                        DestroyWindow(frmTornela);
                        return 0;
                    default:
                        break;
                }
            }
            break;
        case WM_CTLCOLORSTATIC:
            if (const HBRUSH background =
                    LabelColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
                return reinterpret_cast<LRESULT>(background);
            }
            break;
        case WM_CTLCOLORLISTBOX:
            SetTextColor(reinterpret_cast<HDC>(wParam), colour::kDarkRed);
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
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
            KillTimer(frmTornela, tmr);
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(frmTornela, message, wParam, lParam);
}

}  // namespace tornela
