// SPDX-License-Identifier: MIT
#pragma once

// The window's elements as Windows' controls, one for each row of the element table, all at the
// window's density: made from what the game has set in them, at their places in pixels, in the
// fonts and with the peg picture of that density, and all of that anew when the density changes.

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "DensityResources.h"
#include "ElementTable.h"
#include "PictureBox.h"
#include "WindowContents.h"

namespace tornela {

class WindowControls {
public:
    /// What the player does with the elements that report presses.
    struct Events {
        std::function<void(ElementId)> pressed;
        /// The button of the last press came up at this point of the screen.
        std::function<void(POINT)> releasedAt;
    };

    /// Makes every element in `window` at `dpi` as `contents` holds them, and as it holds them
    /// later wherever they move; `log`'s entries fill the list.
    WindowControls(HWND window, int dpi, const WindowContents& contents, std::span<const std::string> log,
                   const Events& events);

    [[nodiscard]] int Dpi() const noexcept { return dpi_; }
    [[nodiscard]] HWND Control(ElementId id) const { return elements_.at(id); }
    /// The element `control` is, if it is one of the window's.
    [[nodiscard]] std::optional<ElementId> ElementOf(HWND control) const;

    void SetBackground(ElementId element, COLORREF colour);
    void SetShown(ElementId element, bool shown);
    /// Moves elements to their boxes, all in one go.
    void MoveToBoxes(std::span<const ElementId> moved) const;
    void ClearLog();
    /// Adds `entry` at the end of the list, selected and in view.
    void AddLogEntry(std::string_view entry);
    void ShowClock(std::string_view text);
    /// Fonts, the peg picture and places at `dpi`; the window is redrawn whole afterwards.
    void ChangeDensity(int dpi);

private:
    [[nodiscard]] HWND MakeElement(ElementId id, const Events& events);
    [[nodiscard]] HWND MakeControl(const wchar_t* windowClass, ElementId id, DWORD style,
                                   DWORD extendedStyle);
    /// Where an element's box lies at the window's density, in pixels of its client area.
    [[nodiscard]] RECT PixelRect(ElementId id) const;

    HWND window_;
    const WindowContents* contents_;
    int dpi_;
    /// The fonts and the peg picture at `dpi_`.
    std::unique_ptr<DensityResources> resources_;
    std::array<HWND, element::kCount> elements_{};
    /// The picture elements' own painting; null for the other elements.
    std::array<std::unique_ptr<PictureBox>, element::kCount> pictures_;
};

}  // namespace tornela
