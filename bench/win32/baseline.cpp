// SPDX-License-Identifier: MIT
// The yardstick for the Windows build's start-up, memory and idle figures: the least Win32
// program that does what the game visibly does at start. It shows a message box like the game's
// task message and, once that is closed, a window of the game's size with a clock in it, a label
// whose text a timer changes once a second, and then only waits. The clock is here because under
// Wine a timer tick alone costs several context switches (see BENCHMARKS.md): without one, the
// idle figures would compare the game's clock with nothing.

#include <windows.h>

#include <string>

namespace {

constexpr UINT_PTR kClockTimer = 1;
HWND clockLabel = nullptr;
int secondsShown = 0;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kClockTimer) {
        SetWindowTextW(clockLabel, (std::to_wstring(++secondsShown) + L" сек.").c_str());
        return 0;
    }
    if (message == WM_DESTROY) {
        KillTimer(window, kClockTimer);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
    MessageBoxW(nullptr,
                L"Как можно за меньшее число перетаски-\rваний переложите торнелу из 5 колец\r"
                L"с первой площадки на третью.",
                L"Задание", MB_OK);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"Osnova";
    RegisterClassW(&windowClass);

    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 667, 342};
    AdjustWindowRect(&outer, kStyle, FALSE);
    const HWND window =
        CreateWindowW(L"Osnova", L"Основа", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    // Where the game shows its clock, at 96 dpi.
    clockLabel = CreateWindowW(L"STATIC", L"0 сек.", WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, 416, 12,
                               137, 21, window, nullptr, instance, nullptr);
    SetTimer(window, kClockTimer, 1000, nullptr);
    ShowWindow(window, showCommand);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
