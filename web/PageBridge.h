// SPDX-License-Identifier: MIT
#pragma once

// What the game asks of its page: the functions of web/page/bridge.js, which make and change the
// document's elements. Texts go over as UTF-8 bytes with their length, colours as CSS colours in
// that text, places in CSS pixels.

#include <cstddef>
#include <string_view>

#include "ColorCode.h"
#include "ElementTable.h"
#include "Twips.h"

extern "C" {

/// An empty window of this size, its texts in the first installed of these font families (a CSS
/// list), made out of the page: its elements are made there too, and cost the page no layout.
void tornela_page_open_window(int width, int height, const char* fontFamilies,
                              std::size_t fontFamiliesLength);
/// Takes the window, if made, and the open message boxes out of the page, without telling of their
/// closing.
void tornela_page_remove_window();
/// Puts the window, made whole, in the page, fitted to its width.
void tornela_page_show_window();
/// Calls tornela_timer_fired about every `milliseconds`, until tornela_page_stop_timer; a page in
/// the background may call it less often.
void tornela_page_start_timer(int milliseconds);
void tornela_page_stop_timer();

/// The window's elements, each made in front of those before it; `name` becomes its id.
void tornela_page_add_picture(std::size_t element, const char* name, std::size_t nameLength, bool bordered,
                              bool reportsPress);
void tornela_page_add_label(std::size_t element, const char* name, std::size_t nameLength, bool bordered);
/// The move log: a list box of one entry a row.
void tornela_page_add_list(std::size_t element, const char* name, std::size_t nameLength);
void tornela_page_add_button(std::size_t element, const char* name, std::size_t nameLength, const char* text,
                             std::size_t textLength);

void tornela_page_place(std::size_t element, int left, int top, int width, int height);
void tornela_page_set_background(std::size_t element, const char* colour, std::size_t colourLength);
void tornela_page_set_text_colour(std::size_t element, const char* colour, std::size_t colourLength);
void tornela_page_set_font_size(std::size_t element, int pixels);
/// Shades the element from its top-left corner, `width` by `height` pixels, with `gradient`, a CSS
/// gradient.
void tornela_page_set_peg_picture(std::size_t element, int width, int height, const char* gradient,
                                  std::size_t gradientLength);
void tornela_page_set_shown(std::size_t element, bool shown);
void tornela_page_set_text(std::size_t element, const char* text, std::size_t textLength);

void tornela_page_clear_list(std::size_t element);
/// Adds an entry at the end of the list, selected and scrolled into view.
void tornela_page_add_list_entry(std::size_t element, const char* text, std::size_t textLength);

/// Opens a box over the page with a caption, a text whose lines are broken by carriage returns, and
/// one OK button. When the player closes it the page calls tornela_message_closed(owner).
void tornela_page_show_message(const char* caption, std::size_t captionLength, const char* text,
                               std::size_t textLength, int owner);

/// Says in the page that the game has ended, with a way to start it again.
void tornela_page_show_end();
/// Takes away the page's notice that a game has ended.
void tornela_page_hide_end();

/// Asks for the ring set the game starts with: the one the player picked and the page remembers,
/// else pr.ini fetched from beside the page. The page answers with tornela_ring_set_read or
/// tornela_ring_set_not_fetched.
void tornela_page_load_ring_set();
}

namespace tornela::page {

/// Who opened a message box, and so hears of its closing.
enum class BoxOwner : int {
    /// The game's presenter: the task, the hint and the about box.
    Game,
    /// The ring set could not be read at start: the game ends when the box is closed.
    StartFailure,
    /// The ring set the player picked could not be read: the game goes on as it was.
    PickFailure,
};

/// The same calls with texts and places as the game holds them.
void AddPicture(ElementId element, std::string_view name, bool bordered, bool reportsPress);
void AddLabel(ElementId element, std::string_view name, bool bordered);
void AddList(ElementId element, std::string_view name);
void AddButton(ElementId element, std::string_view name, std::string_view text);
void Place(ElementId element, TwipBox box);
void SetBackground(ElementId element, ColorValue colour);
void SetTextColour(ElementId element, ColorValue colour);
/// The peg picture at its natural size, shaded from left to right.
void SetPegPicture(ElementId element);
void SetText(ElementId element, std::string_view text);
void AddListEntry(ElementId element, std::string_view text);
void ShowMessage(std::string_view caption, std::string_view text, BoxOwner owner);

}  // namespace tornela::page
