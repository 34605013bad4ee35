// SPDX-License-Identifier: MIT
#pragma once

// frmTornela: the game's one window, made of Windows' own controls, one for each row of the
// element table. Load reads the ring set and starts the first game, whose task box appears before
// the window does; the clock ticks from the start. The window and its controls are made when the
// game first shows it, after that box, from what the game has set in them by then: every window
// costs a Wine player round trips to Wine's server, which the task box need not wait for. What the
// player does with the window goes to the game, which decides everything.

#include <windows.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "ControlColours.h"
#include "ElementTable.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "KeyboardFocus.h"
#include "WindowControls.h"

namespace tornela {

class TornelaWindow : private GameView {
public:
    /// The window will be shown as `showCommand` asks, the one the program was started with.
    TornelaWindow(HINSTANCE instance, int showCommand);
    TornelaWindow(const TornelaWindow&) = delete;
    TornelaWindow& operator=(const TornelaWindow&) = delete;
    TornelaWindow(TornelaWindow&&) = delete;
    TornelaWindow& operator=(TornelaWindow&&) = delete;
    ~TornelaWindow();

    /// Reads the ring set and runs the first game, through its task box, after which the window
    /// shows. Throws RingSetFileError.
    void Load(const std::filesystem::path& ringSetFile = "pr.ini");

    /// Takes the keys that move between the window's controls and press its buttons; true when
    /// `message` was one of them and needs no dispatching.
    [[nodiscard]] bool TakeKey(MSG& message) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CALLBACK ClockTicked(HWND noWindow, UINT message, UINT_PTR timer, DWORD time);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    /// Makes the window and its controls, once, as the game has set them so far.
    void MakeWindow();
    void HoldSize();
    void FinishDrag(POINT screenPoint);

    void SetBackground(ElementId element, ColorValue colour) override;
    void SetShown(ElementId element, bool shown) override;
    void Place(std::span<const Placement> moved) override;
    void ClearLog() override;
    void AddLogEntry(std::string_view entry) override;
    void ShowClock(std::string_view text) override;
    BoxState ShowMessage(std::string_view caption, std::string_view text) override;
    void ShowWindow() override;
    void Close() override;

    HINSTANCE instance_;
    int showCommand_;
    HWND window_ = nullptr;
    GamePresenter presenter_{*this};
    ControlColours colours_;
    /// Made with the window; until then what the game sets is only in its contents.
    std::unique_ptr<WindowControls> controls_;
    std::unique_ptr<KeyboardFocus> keyboard_;
    /// The clock's timer, and the one window whose clock it is: a timer of the thread brings no
    /// window of its own to its procedure.
    UINT_PTR clockTimer_ = 0;
    static inline TornelaWindow* clockWindow_ = nullptr;
};

}  // namespace tornela
