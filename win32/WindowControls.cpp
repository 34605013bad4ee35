// SPDX-License-Identifier: MIT
#include "WindowControls.h"

#include <numeric>
#include <utility>
#include <vector>

#include "ControlColours.h"
#include "ControlIds.h"
#include "Twips.h"
#include "Utf16.h"

namespace tornela {

WindowControls::WindowControls(HWND window, int dpi, const WindowContents& contents,
                               std::span<const std::string> log, const Events& events)
    : window_(window), contents_(&contents), dpi_(dpi), resources_(std::make_unique<DensityResources>(dpi)) {
    // Windows puts each new child window behind those made before it: made from the front to the
    // back, each element ends up in front of the rows before it in the table, and every one is
    // made at its place, which saves moving 55 windows.
    for (ElementId id = element::kCount; id-- > 0;) {
        elements_.at(id) = MakeElement(id, events);
    }
    for (const std::string& entry : log) {
        AddLogEntry(entry);
    }
}

HWND WindowControls::MakeElement(ElementId id, const Events& events) {
    const Element& row = WindowElements().at(id);
    switch (row.kind) {
        case ElementKind::Picture: {
            auto& picture = pictures_.at(id);
            picture = std::make_unique<PictureBox>(
                window_, control::OfElement(id), PixelRect(id), contents_->shown.at(id),
                row.bordered ? PictureBox::Border::Thin : PictureBox::Border::None, row.ReportsPresses(),
                PictureBox::Events{[pressed = events.pressed, id] { pressed(id); }, events.releasedAt});
            picture->SetBackground(contents_->backgrounds.at(id).value_or(WindowFace()));
            if (row.pegPicture) {
                picture->SetPicture(resources_->PegPicture());
            }
            return picture->Window();
        }
        case ElementKind::Label:
            // A framed label centres its text both ways, as a box does; a caption as tall as its
            // type hangs from its top.
            return MakeControl(L"STATIC", id, SS_CENTER | (row.bordered ? SS_CENTERIMAGE | WS_BORDER : 0), 0);
        case ElementKind::List:
            return MakeControl(L"LISTBOX", id, WS_VSCROLL | LBS_NOINTEGRALHEIGHT | WS_TABSTOP,
                               WS_EX_CLIENTEDGE);
        case ElementKind::Button:
            return MakeControl(L"BUTTON", id, BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, 0);
    }
    return nullptr;
}

HWND WindowControls::MakeControl(const wchar_t* windowClass, ElementId id, DWORD style, DWORD extendedStyle) {
    const Element& row = WindowElements().at(id);
    const RECT place = PixelRect(id);
    const std::wstring text = Utf16(id == element::kTime ? std::string_view(contents_->clock) : row.text);
    const HWND control =
        CreateWindowExW(extendedStyle, windowClass, text.c_str(),
                        WS_CHILD | (contents_->shown.at(id) ? WS_VISIBLE : 0) | WS_CLIPSIBLINGS | style,
                        place.left, place.top, place.right - place.left, place.bottom - place.top, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control::OfElement(id))),
                        GetModuleHandleW(nullptr), nullptr);
    // Given before the window is first shown, so without a repaint.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(resources_->FontOf(row.fontPoints)), FALSE);
    return control;
}

RECT WindowControls::PixelRect(ElementId id) const {
    const PixelBox pixels = ToPixels(contents_->boxes.at(id), dpi_);
    return {pixels.left, pixels.top, pixels.left + pixels.width, pixels.top + pixels.height};
}

std::optional<ElementId> WindowControls::ElementOf(HWND control) const {
    return FindElement(elements_, control);
}

void WindowControls::SetBackground(ElementId element, COLORREF colour) {
    if (const auto& picture = pictures_.at(element)) {
        picture->SetBackground(colour);
    }
}

void WindowControls::SetShown(ElementId element, bool shown) {
    ShowWindow(elements_.at(element), shown ? SW_SHOWNA : SW_HIDE);
}

void WindowControls::MoveToBoxes(std::span<const ElementId> moved) const {
    HDWP positions = BeginDeferWindowPos(static_cast<int>(moved.size()));
    for (const ElementId id : moved) {
        const RECT place = PixelRect(id);
        if (positions != nullptr) {
            positions = DeferWindowPos(positions, elements_.at(id), nullptr, place.left, place.top,
                                       place.right - place.left, place.bottom - place.top,
                                       SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (positions != nullptr) {
        EndDeferWindowPos(positions);
    }
}

void WindowControls::ClearLog() { SendMessageW(elements_.at(element::kMoveList), LB_RESETCONTENT, 0, 0); }

void WindowControls::AddLogEntry(std::string_view entry) {
    const HWND list = elements_.at(element::kMoveList);
    const LRESULT row = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(entry).c_str()));
    // Selecting the entry also scrolls the list to it.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void WindowControls::ShowClock(std::string_view text) {
    SetWindowTextW(elements_.at(element::kTime), Utf16(text).c_str());
}

void WindowControls::ChangeDensity(int dpi) {
    // The controls let go of the old fonts and picture before they are deleted, at the end.
    dpi_ = dpi;
    const auto old = std::exchange(resources_, std::make_unique<DensityResources>(dpi));
    for (ElementId id = 0; id < element::kCount; ++id) {
        const Element& row = WindowElements().at(id);
        if (const auto& picture = pictures_.at(id)) {
            if (row.pegPicture) {
                picture->SetPicture(resources_->PegPicture());
            }
        } else {
            // Not redrawn one by one: after a change of density the whole window is redrawn at once.
            SendMessageW(elements_.at(id), WM_SETFONT,
                         reinterpret_cast<WPARAM>(resources_->FontOf(row.fontPoints)), FALSE);
        }
    }
    std::vector<ElementId> all(element::kCount);
    std::iota(all.begin(), all.end(), ElementId{0});
    MoveToBoxes(all);
}

}  // namespace tornela
