// SPDX-License-Identifier: MIT
#include "PageWindow.h"

#include <string>
#include <utility>

#include "Fonts.h"
#include "PageBridge.h"
#include "TickSchedule.h"
#include "WindowLayout.h"

namespace tornela {

PageWindow::PageWindow(TimeSource time) : presenter_(*this, std::move(time)) {
    // The clock runs from now on, also under the task box before the window is made.
    tornela_page_start_timer(static_cast<int>(TickSchedule::kInterval.count()));
}

PageWindow::~PageWindow() {
    tornela_page_stop_timer();
    tornela_page_remove_window();
}

void PageWindow::MakeWindow() const {
    const PixelBox client = ToPixels(layout::kClientArea);
    std::string families = "\"" + std::string(font::kFamily) + "\"";
    for (const std::string_view standIn : font::kStandIns) {
        families += ", \"" + std::string(standIn) + "\"";
    }
    families += ", sans-serif";
    tornela_page_open_window(client.width, client.height, families.data(), families.size());
    const WindowContents& contents = presenter_.Contents();
    // Made from the back to the front: an element made later covers those made before it.
    for (ElementId id = 0; id < element::kCount; ++id) {
        AddElement(id, contents);
    }
    for (const std::string& entry : presenter_.CurrentGame().Log()) {
        page::AddListEntry(element::kMoveList, entry);
    }
}

void PageWindow::AddElement(ElementId id, const WindowContents& contents) {
    const Element& row = WindowElements().at(id);
    switch (row.kind) {
        case ElementKind::Picture:
            page::AddPicture(id, row.name, row.bordered, row.ReportsPresses());
            break;
        case ElementKind::Label:
            page::AddLabel(id, row.name, row.bordered);
            page::SetText(id, id == element::kTime ? std::string_view(contents.clock) : row.text);
            break;
        case ElementKind::List:
            page::AddList(id, row.name);
            break;
        case ElementKind::Button:
            page::AddButton(id, row.name, row.text);
            break;
    }
    page::Place(id, contents.boxes.at(id));
    tornela_page_set_font_size(id, font::Pixels(row.fontPoints));
    if (const auto& background = contents.backgrounds.at(id)) {
        page::SetBackground(id, *background);
    }
    if (row.textColour) {
        page::SetTextColour(id, *row.textColour);
    }
    if (row.pegPicture) {
        page::SetPegPicture(id);
    }
    if (!contents.shown.at(id)) {
        tornela_page_set_shown(id, false);
    }
}

// What the game sets before the window is made, the window is made with.
void PageWindow::SetBackground(ElementId element, ColorValue colour) {
    if (Made()) {
        page::SetBackground(element, colour);
    }
}

void PageWindow::SetShown(ElementId element, bool shown) {
    if (Made()) {
        tornela_page_set_shown(element, shown);
    }
}

void PageWindow::Place(std::span<const Placement> moved) {
    if (!Made()) {
        return;
    }
    for (const Placement& placement : moved) {
        page::Place(placement.element, placement.box);
    }
}

void PageWindow::ClearLog() {
    if (Made()) {
        tornela_page_clear_list(element::kMoveList);
    }
}

void PageWindow::AddLogEntry(std::string_view entry) {
    if (Made()) {
        page::AddListEntry(element::kMoveList, entry);
    }
}

void PageWindow::ShowClock(std::string_view text) {
    if (Made()) {
        page::SetText(element::kTime, text);
    }
}

BoxState PageWindow::ShowMessage(std::string_view caption, std::string_view text) {
    page::ShowMessage(caption, text, page::BoxOwner::Game);
    return BoxState::Open;
}

void PageWindow::ShowWindow() {
    MakeWindow();
    tornela_page_show_window();
}

// A page cannot end its program as a desktop game does: the game stops and the page says so.
void PageWindow::Close() {
    tornela_page_stop_timer();
    tornela_page_show_end();
}

}  // namespace tornela
