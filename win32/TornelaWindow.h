// SPDX-License-Identifier: MIT
#pragma once

// frmTornela: the game's one window, made of Windows' own controls, one for each row of the
// element table. Load reads the ring set and starts the first game, whose task box appears before
// the window does; the clock ticks from the start. The window and its controls are made when the
// game first shows it, after that box, from what the game has set in them by then: every window
// costs a Wine player round trips to Wine's server, which the task box need not wait for.

#include <windows.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ElementTable.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "PictureBox.h"
#include "Twips.h"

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
    [[nodiscard]] bool HandleKeyboard(MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CALLBACK ClockTicked(HWND noWindow, UINT message, UINT_PTR timer, DWORD time);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    /// Makes the window and its controls, once, as the game has set them so far.
    void MakeWindow();
    [[nodiscard]] HWND CreateElement(ElementId id);
    /// Where an element stands at the window's density, in pixels of its client area.
    [[nodiscard]] RECT PixelRect(ElementId id) const;
    [[nodiscard]] HWND CreateControl(const wchar_t* windowClass, const Element& row, DWORD style,
                                     DWORD extendedStyle, ElementId id);

    // Everything that depends on the density: fonts, the peg picture, places and the outer size.
    void ApplyDpi(int dpi);
    /// The fonts and the peg picture at the window's density, given to the elements.
    void UseDensityResources();
    [[nodiscard]] HFONT FontOf(double points) const;
    /// Moves elements to their boxes at the window's density, all in one go.
    void MoveToPixels(std::span<const ElementId> moved) const;
    void HoldSize();
    [[nodiscard]] SIZE ClientSize() const;

    void SetBackground(ElementId element, ColorValue colour) override;
    void SetShown(ElementId element, bool shown) override;
    void Place(std::span<const Placement> moved) override;
    void ClearLog() override;
    void AddLogEntry(std::string_view entry) override;
    void ShowClock(std::string_view text) override;
    BoxState ShowMessage(std::string_view caption, std::string_view text) override;
    void ShowWindow() override;
    void Close() override;

    void FinishDrag(POINT screenPoint);
    /// The element `control` is, if it is one of this window's.
    [[nodiscard]] std::optional<ElementId> ElementOf(HWND control) const;
    /// Moves the focus to the next control a key reaches, or the previous one.
    void MoveFocus(bool backwards);
    /// The colours of a label or the list; null for a control that keeps Windows' own.
    [[nodiscard]] HBRUSH ControlColours(HDC device, HWND control) const;

    HINSTANCE instance_;
    int showCommand_;
    HWND frmTornela = nullptr;
    int dpi_ = kLayoutDotsPerInch;
    /// The window's face at each size its elements use.
    std::vector<std::pair<double, HFONT>> fonts_;
    HBITMAP pegPicture_ = nullptr;
    GamePresenter presenter_{*this};

    /// The elements by their place in the table, once made.
    std::array<HWND, element::kCount> elements_{};
    /// The picture elements' own painting; null for the other elements.
    std::array<std::unique_ptr<PictureBox>, element::kCount> pictures_;
    /// The backgrounds of labels that have a colour of their own; null for the others.
    std::array<HBRUSH, element::kCount> labelBackgrounds_{};
    /// The clock's timer, and the one window whose clock it is: a timer of the thread brings no
    /// window of its own to its procedure.
    UINT_PTR tmr = 0;
    static inline TornelaWindow* clockWindow_ = nullptr;
    /// The control that had the focus when the window last became inactive.
    HWND focused_ = nullptr;
};

}  // namespace tornela
