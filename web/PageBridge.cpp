// SPDX-License-Identifier: MIT
#include "PageBridge.h"

#include <string>

#include "Colours.h"
#include "PegShade.h"
#include "WindowLayout.h"

namespace tornela::page {

namespace {

// Builds the CSS text "rgb(r, g, b)" from the colour's three channels in decimal; channels 255,
// 128 and 0, for example, give "rgb(255, 128, 0)".
std::string CssColour(ColorValue colour) {
    return "rgb(" + std::to_string(colour::Red(colour)) + ", " + std::to_string(colour::Green(colour)) +
           ", " + std::to_string(colour::Blue(colour)) + ")";
}

}  // namespace

// Every text goes to the page as a pointer and a byte count, because a string_view need not end in
// a null; the page reads just name.size() bytes.
void AddPicture(ElementId element, std::string_view name, bool bordered, bool reportsPress) {
    tornela_page_add_picture(element, name.data(), name.size(), bordered, reportsPress);
}

void AddLabel(ElementId element, std::string_view name, bool bordered) {
    tornela_page_add_label(element, name.data(), name.size(), bordered);
}

void AddList(ElementId element, std::string_view name) {
    tornela_page_add_list(element, name.data(), name.size());
}

void AddButton(ElementId element, std::string_view name, std::string_view text) {
    tornela_page_add_button(element, name.data(), name.size(), text.data(), text.size());
}

void Place(ElementId element, TwipBox box) {
    // The game holds places in twips and the page takes CSS pixels, so the box is converted here.
    const PixelBox pixels = ToPixels(box);
    tornela_page_place(element, pixels.left, pixels.top, pixels.width, pixels.height);
}

void SetBackground(ElementId element, ColorValue colour) {
    // The local string lives until the function returns, so the pointer handed to the page stays
    // valid throughout the call.
    const std::string css = CssColour(colour);
    tornela_page_set_background(element, css.data(), css.size());
}

void SetTextColour(ElementId element, ColorValue colour) {
    const std::string css = CssColour(colour);
    tornela_page_set_text_colour(element, css.data(), css.size());
}

void SetPegPicture(ElementId element) {
    // The gradient gets one colour stop for each kPegShade entry, in order; two entries, red then
    // blue, would give "linear-gradient(to right, rgb(255, 0, 0), rgb(0, 0, 255))".
    std::string gradient = "linear-gradient(to right";
    for (const ShadeStop& stop : kPegShade) {
        gradient += ", " + CssColour(stop.colour);
    }
    gradient += ")";
    tornela_page_set_peg_picture(element, layout::kPegPictureWidth, layout::kPegPictureHeight,
                                 gradient.data(), gradient.size());
}

void SetText(ElementId element, std::string_view text) {
    tornela_page_set_text(element, text.data(), text.size());
}

void AddListEntry(ElementId element, std::string_view text) {
    tornela_page_add_list_entry(element, text.data(), text.size());
}

void ShowMessage(std::string_view caption, std::string_view text, BoxOwner owner) {
    // The page hands this number back when the box closes, and PageGame::MessageClosed turns it
    // into a BoxOwner again.
    tornela_page_show_message(caption.data(), caption.size(), text.data(), text.size(),
                              static_cast<int>(owner));
}

}  // namespace tornela::page
