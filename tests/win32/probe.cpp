// SPDX-License-Identifier: MIT
// Looks at a running game from outside, as the end-to-end tests need under Wine, and prints what a
// player reads, in UTF-8 on standard output:
//   probe box CAPTION      the text of the message box with that caption
//   probe answer CAPTION yes|no|ok
//                          presses that button of the message box with that caption
//   probe log              the move log's entries, one a line
//   probe selected         the index of the selected entry (-1 for none)
//   probe clock            the clock's text
//   probe focused          the name in the element table of the element that has the keyboard
//                          focus: "List1", "CmdEnd"; "none" when no element of the window has it
//   probe cover L T W H    keeps a window of another program above all others over that part of
//                          the screen until it is ended
//   probe layout DPI       every element that keeps its place, and the client area, that is not
//                          where the layout puts it at that density; exits with 3 if any
//   probe places DPI       the same for the elements alone
//   probe sizes DPI        every element whose type, and every peg whose picture, is not of its
//                          size at that density, read inside the game's process; exits with 3 if
//                          any
//   probe dpi-change DPI   tells the game its monitor's density changed, as Windows does when the
//                          window moves to another monitor or the setting changes
//   probe play MOVES DPI   plays that many moves, platform 1 to 2 and back, each with a repaint of
//                          the whole window, in a game laid out at that density
//   probe objects          the GDI and USER objects the game holds: "gdi N" and "user N"
// Exits with 1 when the window asked about is not there.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "Captions.h"
#include "ControlIds.h"
#include "ElementTable.h"
#include "GuiObjects.h"
#include "ProbeLayout.h"
#include "ProbeMoves.h"
#include "ProbeSizes.h"
#include "Utf16.h"

namespace {

constexpr int kNotFound = 1;
constexpr int kUsage = 2;
constexpr int kDiffers = 3;
// The static control that holds the text of a standard message box.
constexpr int kMessageBoxText = 0xFFFF;

void Print(const std::string& text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
              nullptr);
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HWND Game() { return FindWindowW(L"frmTornela", tornela::Utf16(tornela::caption::kWindow).c_str()); }

// A message box with that caption; a wizard's own dialog window, which may have the same caption
// (as an uninstaller's does), has no message box text.
HWND MessageBoxWindow(const wchar_t* caption) {
    HWND box = nullptr;
    while ((box = FindWindowExW(nullptr, box, L"#32770", caption)) != nullptr) {
        if (GetDlgItem(box, kMessageBoxText) != nullptr) {
            return box;
        }
    }
    return nullptr;
}

int PrintBox(const wchar_t* caption) {
    const HWND box = MessageBoxWindow(caption);
    if (box == nullptr) {
        return kNotFound;
    }
    const HWND text = GetDlgItem(box, kMessageBoxText);
    Print(tornela::Utf8(TextOf(text)) + "\n");
    return 0;
}

// Found by its class, the window's only list box, so that the benchmarks can read builds whose
// control identifiers differ.
HWND MoveList() { return FindWindowExW(Game(), nullptr, L"ListBox", nullptr); }

// Presses one of a message box's buttons, as a click on it does.
int Answer(const wchar_t* caption, int button) {
    const HWND box = MessageBoxWindow(caption);
    const HWND pressed = box != nullptr ? GetDlgItem(box, button) : nullptr;
    if (pressed == nullptr) {
        return kNotFound;
    }
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(pressed));
    return 0;
}

int PrintLog() {
    const HWND list = MoveList();
    if (list == nullptr) {
        return kNotFound;
    }
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        std::wstring entry(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
        entry.resize(static_cast<std::size_t>(
            SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(entry.data()))));
        Print(tornela::Utf8(entry) + "\n");
    }
    return 0;
}

int PrintSelected() {
    const HWND list = MoveList();
    if (list == nullptr) {
        return kNotFound;
    }
    Print(std::to_string(SendMessageW(list, LB_GETCURSEL, 0, 0)) + "\n");
    return 0;
}

int PrintClock() {
    const HWND clock = GetDlgItem(Game(), tornela::control::kTime);
    if (clock == nullptr) {
        return kNotFound;
    }
    Print(tornela::Utf8(TextOf(clock)) + "\n");
    return 0;
}

// Read from the game's thread: GetFocus answers only for the probe's own.
int PrintFocused() {
    const HWND game = Game();
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (game == nullptr || GetGUIThreadInfo(GetWindowThreadProcessId(game, nullptr), &thread) == 0) {
        return kNotFound;
    }
    const int element = GetDlgCtrlID(thread.hwndFocus) - tornela::control::kFirstElement;
    const bool ofGame = thread.hwndFocus != nullptr && GetParent(thread.hwndFocus) == game && element >= 0 &&
                        element < static_cast<int>(tornela::element::kCount);
    const std::string name =
        ofGame ? tornela::WindowElements().at(static_cast<tornela::ElementId>(element)).name : "none";
    Print(name + "\n");
    return 0;
}

int PrintLayoutDifferences(int dpi, bool clientArea) {
    const HWND game = Game();
    if (game == nullptr) {
        return kNotFound;
    }
    const std::string differences = tornela::probe::LayoutDifferences(game, dpi, clientArea);
    Print(differences);
    return differences.empty() ? 0 : kDiffers;
}

int PrintSizeDifferences(int dpi) {
    const HWND game = Game();
    const auto differences = game != nullptr ? tornela::probe::SizeDifferences(game, dpi) : std::nullopt;
    if (!differences) {
        return kNotFound;
    }
    Print(*differences);
    return differences->empty() ? 0 : kDiffers;
}

// The suggested place keeps the window's corner; the game sets its own size. Wine 8 hands the
// message's pointer to the other process as it is, so the rectangle is written into the game's own
// memory.
int ChangeDpi(int dpi) {
    const HWND game = Game();
    DWORD processId = 0;
    GetWindowThreadProcessId(game, &processId);
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (game == nullptr || process == nullptr) {
        return kNotFound;
    }
    RECT suggested{};
    GetWindowRect(game, &suggested);
    void* remote =
        VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written =
        remote != nullptr && WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr) != 0;
    if (written) {
        SendMessageW(game, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    }
    if (remote != nullptr) {
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return written ? 0 : kNotFound;
}

int Play(int moves, int dpi) {
    const HWND game = Game();
    return game != nullptr && tornela::probe::PlayMoves(game, dpi, moves) ? 0 : kNotFound;
}

int PrintObjects() {
    tornela::probe::GuiObjectCount count;
    const HWND game = Game();
    if (game == nullptr || !tornela::probe::CountGuiObjects(game, count)) {
        return kNotFound;
    }
    Print("gdi " + std::to_string(count.gdi) + "\nuser " + std::to_string(count.user) + "\n");
    return 0;
}

int Number(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

int Cover(const std::vector<int>& place) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = L"TornelaCover";
    RegisterClassW(&windowClass);
    const HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"TornelaCover", L"tornela-cover",
                                       WS_POPUP | WS_VISIBLE | WS_BORDER, place[0], place[1], place[2],
                                       place[3], nullptr, nullptr, windowClass.hInstance, nullptr);
    if (cover == nullptr) {
        return kNotFound;
    }
    Print("covering\n");
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // The game's places in its own pixels, not scaled as for a program that knows no density.
    SetProcessDPIAware();
    const std::vector<std::wstring> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == L"box") {
        return PrintBox(arguments[1].c_str());
    }
    if (arguments.size() == 3 && arguments[0] == L"answer") {
        const int button = arguments[2] == L"yes" ? IDYES : arguments[2] == L"no" ? IDNO : IDOK;
        return Answer(arguments[1].c_str(), button);
    }
    if (arguments.size() == 1 && arguments[0] == L"log") {
        return PrintLog();
    }
    if (arguments.size() == 1 && arguments[0] == L"selected") {
        return PrintSelected();
    }
    if (arguments.size() == 1 && arguments[0] == L"clock") {
        return PrintClock();
    }
    if (arguments.size() == 1 && arguments[0] == L"focused") {
        return PrintFocused();
    }
    if (arguments.size() == 5 && arguments[0] == L"cover") {
        std::vector<int> place;
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            place.push_back(Number(arguments[i]));
        }
        return Cover(place);
    }
    if (arguments.size() == 2 && (arguments[0] == L"layout" || arguments[0] == L"places")) {
        return PrintLayoutDifferences(Number(arguments[1]), arguments[0] == L"layout");
    }
    if (arguments.size() == 2 && arguments[0] == L"sizes") {
        return PrintSizeDifferences(Number(arguments[1]));
    }
    if (arguments.size() == 2 && arguments[0] == L"dpi-change") {
        return ChangeDpi(Number(arguments[1]));
    }
    if (arguments.size() == 3 && arguments[0] == L"play") {
        return Play(Number(arguments[1]), Number(arguments[2]));
    }
    if (arguments.size() == 1 && arguments[0] == L"objects") {
        return PrintObjects();
    }
    std::fputs(
        "usage: probe box CAPTION | answer CAPTION yes|no|ok | log | selected | clock | focused |\n"
        "       cover LEFT TOP WIDTH HEIGHT | layout DPI | places DPI | sizes DPI | dpi-change DPI |\n"
        "       play MOVES DPI | objects\n",
        stderr);
    return kUsage;
}
