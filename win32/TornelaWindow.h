// SPDX-License-Identifier: MIT
#pragma once

// frmTornela: the game's one window, made of Windows' own controls. It is created hidden with all
// its elements and its timer running; Load reads the ring set and starts the first game, whose
// task box appears before the window does.

#include <windows.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "Board.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "PictureBox.h"
#include "RingSet.h"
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
    void Show(int showCommand);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void CreatePlatforms();
    void CreateSidePanel();
    void CreateRings();
    std::unique_ptr<PictureBox> CreatePicture(int id, PictureBox::Border border,
                                              std::optional<PlatformIndex> platform, COLORREF background);
    HWND CreateControl(const wchar_t* windowClass, std::string_view text, DWORD style, DWORD extendedStyle,
                       int id);
    /// Puts an element in front of every one made before it: the order of making is the stacking.
    static void BringToFront(HWND element);

    // Everything that depends on the density: fonts, the peg picture, places and the outer size.
    void ApplyDpi(int dpi);
    /// Sets an element's place, kept in twips so that a change of density can place it anew.
    void Place(HWND element, TwipBox box);
    /// Moves an element to its place at the window's density.
    void MoveToPixels(HWND element, TwipBox box) const;
    void HoldSize();
    [[nodiscard]] SIZE ClientSize() const;

    void ColourRings(const RingColours& colours) override;
    void DrawRings(const RingPlaces& places) override;
    void ClearLog() override;
    void LogEntryAdded(std::size_t row) override;
    void ShowClock(std::string_view text) override;
    void ShowMessage(std::string_view caption, std::string_view text) override;

    void FinishDrag(POINT screenPoint);
    /// The colours of a label; null for a control that keeps Windows' own.
    [[nodiscard]] HBRUSH LabelColours(HDC device, HWND control) const;

    HWND frmTornela;
    std::unordered_map<HWND, TwipBox> places_;
    int dpi_ = kLayoutDotsPerInch;
    HFONT font_ = nullptr;
    HFONT smallFont_ = nullptr;
    HBITMAP pegPicture_ = nullptr;
    HBRUSH timeBackground_;
    GamePresenter presenter_{*this};

    std::array<HWND, kPlatforms> Label{};
    std::array<std::unique_ptr<PictureBox>, kPlatforms> Stolva;
    std::array<std::unique_ptr<PictureBox>, kPlatforms> Peg;
    HWND lblTime = nullptr;
    HWND List1 = nullptr;
    HWND CmdNew = nullptr;
    HWND CmdRefer = nullptr;
    HWND CmdAbout = nullptr;
    HWND CmdEnd = nullptr;
    /// The preview column, Ring(1) to Ring(10); element 0 is unused.
    std::array<std::unique_ptr<PictureBox>, kMaxRings + 1> Ring;
    /// Ring1 to Ring10 of the board, by ring number and platform; element 0 is unused.
    std::array<std::array<std::unique_ptr<PictureBox>, kPlatforms>, kMaxRings + 1> boardRings_;
    UINT_PTR tmr = 0;
};

}  // namespace tornela
