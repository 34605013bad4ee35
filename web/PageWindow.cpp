// SPDX-License-Identifier: MIT
#include "PageWindow.h"

#include <string>

#include "Fonts.h"
#include "PageBridge.h"
#include "TickSchedule.h"
#include "WindowLayout.h"

namespace tornela {

PageWindow::PageWindow() {
    const PixelBox client = ToPixels(layout::kClientArea);
    std::string families = "\"" + std::string(font::kFamily) + "\"";
    for (const std::string_view standIn : font::kStandIns) {
        families += ", \"" + std::string(standIn) + "\"";
    }
    families += ", sans-serif";
    tornela_page_open_window(client.width, client.height, families.data(), families.size());
    // Made from the back to the front: an element made later covers those made before it.
    for (ElementId id = 0; id < element::kCount; ++id) {
        AddElement(id);
    }
    // The clock runs from now on, also under the task box before the window is shown.
    tornela_page_start_timer(static_cast<int>(TickSchedule::kInterval.count()));
}

PageWindow::~PageWindow() {
    tornela_page_stop_timer();
    tornela_page_remove_window();
}

void PageWindow::AddElement(ElementId id) {
    const Element& row = WindowElements().at(id);
    switch (row.kind) {
        case ElementKind::Picture:
            page::AddPicture(id, row.name, row.bordered, row.ReportsPresses());
            break;
        case ElementKind::Label:
            page::AddLabel(id, row.name, row.bordered);
            page::SetText(id, row.text);
            break;
        case ElementKind::List:
            page::AddList(id, row.name);
            break;
        case ElementKind::Button:
            page::AddButton(id, row.name, row.text);
            break;
    }
    page::Place(id, row.box);
    tornela_page_set_font_size(id, font::Pixels(row.fontPoints));
    if (row.background) {
        page::SetBackground(id, *row.background);
    }
    if (row.textColour) {
        page::SetTextColour(id, *row.textColour);
    }
    if (row.pegPicture) {
        page::SetPegPicture(id);
    }
}

void PageWindow::SetBackground(ElementId element, ColorValue colour) { page::SetBackground(element, colour); }

void PageWindow::SetShown(ElementId element, bool shown) { tornela_page_set_shown(element, shown); }

void PageWindow::Place(std::span<const Placement> moved) {
    for (const Placement& placement : moved) {
        page::Place(placement.element, placement.box);
    }
}

void PageWindow::ClearLog() { tornela_page_clear_list(element::kMoveList); }

void PageWindow::AddLogEntry(std::string_view entry) { page::AddListEntry(element::kMoveList, entry); }

void PageWindow::ShowClock(std::string_view text) { page::SetText(element::kTime, text); }

BoxState PageWindow::ShowMessage(std::string_view caption, std::string_view text) {
    page::ShowMessage(caption, text, page::BoxOwner::Game);
    return BoxState::Open;
}

void PageWindow::ShowWindow() { tornela_page_show_window(); }

// A page cannot end its program as a desktop game does: the game stops and the page says so.
void PageWindow::Close() {
    tornela_page_stop_timer();
    tornela_page_show_end();
}

}  // namespace tornela
