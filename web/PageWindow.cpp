// SPDX-License-Identifier: MIT
#include "PageWindow.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include "ClockText.h"
#include "Colours.h"
#include "Fonts.h"
#include "PageBridge.h"
#include "ReleaseTarget.h"
#include "WindowLayout.h"

namespace tornela {

PageWindow::PageWindow() {
    const PixelBox client = ToPixels({0, 0, layout::kClientWidth, layout::kClientHeight});
    tornela_page_open_window(client.width, client.height, font::kFamily.data(), font::kFamily.size());
    // Made from the back to the front: an element made later covers those made before it.
    for (ElementId id = 0; id < element::kCount; ++id) {
        AddElement(id);
    }
    // The clock runs from now on, also under the task box before the window is shown.
    nextTick_ = emscripten_get_now() + kTickMilliseconds;
    clock_ = emscripten_set_interval([](void* window) { static_cast<PageWindow*>(window)->CatchUpClock(); },
                                     kTickMilliseconds, this);
}

PageWindow::~PageWindow() {
    StopClock();
    tornela_page_remove_window();
}

void PageWindow::AddElement(ElementId id) {
    const Element& row = WindowElements().at(id);
    switch (row.kind) {
        case ElementKind::Picture:
            page::AddPicture(id, row.name, row.bordered, row.platform.has_value());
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
    tornela_page_set_font_size(id, TwipsToPixels(PointsToTwips(row.fontPoints)));
    if (row.background) {
        tornela_page_set_background(id, *row.background);
    }
    if (row.textColour) {
        tornela_page_set_text_colour(id, *row.textColour);
    }
    if (row.pegPicture) {
        tornela_page_set_peg_picture(id, layout::kPegPictureWidth, layout::kPegPictureHeight,
                                     colour::kPegEdge, colour::kPegMiddle);
    }
}

void PageWindow::Start(RingSet rings) { presenter_.Start(std::move(rings)); }

void PageWindow::Press(ElementId element) {
    if (const auto platform = WindowElements().at(element).platform) {
        presenter_.Press(*platform);
    }
}

void PageWindow::Release(std::optional<ElementId> under) {
    if (const auto target = ReleaseTarget(under)) {
        presenter_.Release(*target);
    }
}

void PageWindow::Click(ElementId button) {
    if (const auto command = WindowElements().at(button).command) {
        presenter_.Click(*command);
    }
}

void PageWindow::MessageClosed() {
    presenter_.MessageClosed();
    // The task box of the first game comes before the window, as on the desktop.
    if (!shown_) {
        shown_ = true;
        tornela_page_show_window();
    }
}

void PageWindow::SetBackground(ElementId element, ColorValue colour) {
    tornela_page_set_background(element, colour);
}

void PageWindow::SetShown(ElementId element, bool shown) { tornela_page_set_shown(element, shown); }

void PageWindow::Place(std::span<const Placement> moved) {
    for (const Placement& placement : moved) {
        page::Place(placement.element, placement.box);
    }
}

void PageWindow::ClearLog() { tornela_page_clear_list(element::kMoveList); }

void PageWindow::LogEntryAdded(std::size_t row) {
    page::AddListEntry(element::kMoveList, presenter_.CurrentGame().Log().at(row));
}

void PageWindow::ShowClock(std::string_view text) { page::SetText(element::kTime, text); }

void PageWindow::ShowMessage(std::string_view caption, std::string_view text) {
    page::ShowMessage(caption, text, page::BoxOwner::Game);
}

// A page cannot end its program as a desktop game does: the game stops and the page says so.
void PageWindow::Close() {
    StopClock();
    tornela_page_show_end();
}

// A browser slows the timers of a page it does not show, Chromium down to one a minute once the page
// has been hidden for five minutes: the seconds it held back are ticked when the timer comes. A
// timer that comes a little early, as the browser's timers may, still ticks its second.
void PageWindow::CatchUpClock() {
    constexpr double kEarliest = kTickMilliseconds / 10.0;
    const double now = emscripten_get_now();
    while (nextTick_ <= now + kEarliest) {
        presenter_.Tick();
        nextTick_ += kTickMilliseconds;
    }
}

void PageWindow::StopClock() {
    if (clock_) {
        emscripten_clear_interval(*clock_);
        clock_.reset();
    }
}

}  // namespace tornela
