// SPDX-License-Identifier: MIT
#pragma once

// frmTornela: the game's one window, made of Windows' own controls, one for each row of the
// element table. Load reads the ring set and starts the first game, whose task box appears before
// the window does; the clock ticks from the start. The window and its controls are made when it is
// first shown, after that box: under Wine each window costs some ten round trips to Wine's server,
// and made before the box they took a third of the game's start-up. Until then the object keeps
// what the game shows in them.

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
    explicit TornelaWindow(HINSTANCE instance);
    TornelaWindow(const TornelaWindow&) = delete;
    TornelaWindow& operator=(const TornelaWindow&) = delete;
    TornelaWindow(TornelaWindow&&) = delete;
    TornelaWindow& operator=(TornelaWindow&&) = delete;
    ~TornelaWindow();

    /// Reads the ring set and runs the first game up to its task box. Throws RingSetFileError.
    void Load(const std::filesystem::path& ringSetFile = "pr.ini");
    /// Makes the window on its first call, and shows it.
    void Show(int showCommand);

    /// Takes the keys that move between the window's controls and press its buttons; true when
    /// `message` was one of them and needs no dispatching.
    [[nodiscard]] bool HandleKeyboard(MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CALLBACK ClockTicked(HWND noWindow, UINT message, UINT_PTR timer, DWORD time);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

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
    void LogEntryAdded(std::size_t row) override;
    void ShowClock(std::string_view text) override;
    void ShowMessage(std::string_view caption, std::string_view text) override;
    void Close() override;

    void FinishDrag(POINT screenPoint);
    /// The element `control` is, if it is one of this window's.
    [[nodiscard]] std::optional<ElementId> ElementOf(HWND control) const;
    /// Moves the focus to the next control a key reaches, or the previous one.
    void MoveFocus(bool backwards);
    /// The colours of a label or the list; null for a control that keeps Windows' own.
    [[nodiscard]] HBRUSH ControlColours(HDC device, HWND control) const;

    HINSTANCE instance_;
    HWND frmTornela = nullptr;
    int dpi_ = kLayoutDotsPerInch;
    /// The window's face at each size its elements use.
    std::vector<std::pair<double, HFONT>> fonts_;
    HBITMAP pegPicture_ = nullptr;
    GamePresenter presenter_{*this};

    /// The elements by their place in the table, once made; where each stands in twips, so that a
    /// change of density can place them anew; whether each is shown; the picture elements'
    /// backgrounds; the clock's text, empty before the first tick as the label's own.
    std::array<HWND, element::kCount> elements_{};
    std::array<TwipBox, element::kCount> boxes_{};
    std::array<bool, element::kCount> shown_{};
    std::array<COLORREF, element::kCount> backgrounds_{};
    std::wstring clockText_;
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
