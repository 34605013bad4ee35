// SPDX-License-Identifier: MIT
#include "FakePage.h"

#include <gtest/gtest.h>

#include <string_view>

#include "PageBridge.h"

namespace tornela::test {

// A function-local static gives one page for the whole test program, made on first use and reset
// before each test by FreshPage.
FakePage& Page() {
    static FakePage page;
    return page;
}

namespace {

// Every test starts with an empty page.
class FreshPage : public ::testing::EmptyTestEventListener {
    // Assigning a new FakePage resets every field, the recorded calls included.
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { Page() = FakePage{}; }
};

// This constant is initialized at program start, so the listener is appended before any test runs.
// Google Test owns listeners passed to Append.
const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPage);
    return true;
}();

// Each call appends its name to calls and returns the page, so the caller can change it in the
// same expression.
FakePage& Called(std::string_view function) {
    FakePage& page = Page();
    page.calls.emplace_back(function);
    return page;
}

// Making an element with no open window adds a failure but goes on. Making one at an index already
// used replaces it whole, so its text, place, background and entries start afresh with only the
// new name.
PageElement& Made(std::size_t element, const char* name, std::size_t nameLength) {
    if (!Page().windowOpen) {
        ADD_FAILURE() << "element " << element << " made with no window";
    }
    PageElement& made = Page().elements[element];
    made = PageElement{.name = std::string(name, nameLength)};
    return made;
}

// A change to an index not yet made adds a failure, then operator[] inserts a default element so
// the call can still complete.
PageElement& Changed(std::size_t element) {
    auto& elements = Page().elements;
    if (!elements.contains(element)) {
        ADD_FAILURE() << "element " << element << " changed before it was made";
    }
    return elements[element];
}

/// Takes the window and its boxes out of the page, as web/page/window.js does.
void RemoveWindow(FakePage& page) {
    if (page.windowOpen) {
        ++page.windowsRemoved;
    }
    page.windowOpen = false;
    page.windowShown = false;
    page.elements.clear();
    page.boxes.clear();
}

}  // namespace

}  // namespace tornela::test

using tornela::test::Called;
using tornela::test::Changed;
using tornela::test::Made;
using tornela::test::Page;
using tornela::test::RemoveWindow;

extern "C" {

// Opening clears the elements but leaves open boxes. Every open is counted, even one over a window
// already open.
void tornela_page_open_window(int /*width*/, int /*height*/, const char* /*fontFamilies*/,
                              std::size_t /*fontFamiliesLength*/) {
    auto& page = Called("open_window");
    page.windowOpen = true;
    page.windowShown = false;
    page.elements.clear();
    ++page.windowsOpened;
}

void tornela_page_remove_window() { RemoveWindow(Called("remove_window")); }

// Showing before any open is an expectation failure, but windowShown is still set.
void tornela_page_show_window() {
    auto& page = Called("show_window");
    EXPECT_TRUE(page.windowOpen) << "a window shown before it was made";
    page.windowShown = true;
}

void tornela_page_start_timer(int /*milliseconds*/) { Called("start_timer").timerRunning = true; }

void tornela_page_stop_timer() { Called("stop_timer").timerRunning = false; }

// Picture, label, list and button makers record their name before the element is made. The flags
// they take are not kept.
void tornela_page_add_picture(std::size_t element, const char* name, std::size_t nameLength,
                              bool /*bordered*/, bool /*reportsPress*/) {
    Called("add_picture");
    Made(element, name, nameLength);
}

void tornela_page_add_label(std::size_t element, const char* name, std::size_t nameLength,
                            bool /*bordered*/) {
    Called("add_label");
    Made(element, name, nameLength);
}

void tornela_page_add_list(std::size_t element, const char* name, std::size_t nameLength) {
    Called("add_list");
    Made(element, name, nameLength);
}

// The button's text is assigned after Made, since Made resets the element.
void tornela_page_add_button(std::size_t element, const char* name, std::size_t nameLength, const char* text,
                             std::size_t textLength) {
    Called("add_button");
    Made(element, name, nameLength).text.assign(text, textLength);
}

// Placing, colouring and text changes are not added to calls. They only change the element's
// state.
void tornela_page_place(std::size_t element, int left, int top, int width, int height) {
    Changed(element).place = {.left = left, .top = top, .width = width, .height = height};
}

void tornela_page_set_background(std::size_t element, const char* colour, std::size_t colourLength) {
    Changed(element).background.assign(colour, colourLength);
}

// The colour, font size and peg picture calls keep nothing. They still go through Changed, so a
// call on an unmade element fails the test.
void tornela_page_set_text_colour(std::size_t element, const char* /*colour*/, std::size_t /*colourLength*/) {
    Changed(element);
}

void tornela_page_set_font_size(std::size_t element, int /*pixels*/) { Changed(element); }

void tornela_page_set_peg_picture(std::size_t element, int /*width*/, int /*height*/,
                                  const char* /*gradient*/, std::size_t /*gradientLength*/) {
    Changed(element);
}

void tornela_page_set_shown(std::size_t element, bool shown) { Changed(element).shown = shown; }

void tornela_page_set_text(std::size_t element, const char* text, std::size_t textLength) {
    Changed(element).text.assign(text, textLength);
}

// Clearing and adding entries keep the log in the order sent.
void tornela_page_clear_list(std::size_t element) { Changed(element).entries.clear(); }

void tornela_page_add_list_entry(std::size_t element, const char* text, std::size_t textLength) {
    Changed(element).entries.emplace_back(text, textLength);
}

// Boxes stack up with the owner as given. Only the test's own code removes them.
void tornela_page_show_message(const char* caption, std::size_t captionLength, const char* text,
                               std::size_t textLength, int owner) {
    Called("show_message")
        .boxes.push_back({.caption = std::string(caption, captionLength),
                          .text = std::string(text, textLength),
                          .owner = owner});
}

// The window is removed before endShown is set, so the open boxes are cleared as well.
void tornela_page_show_end() {
    auto& page = Called("show_end");
    // As the page's end notice does, it takes the window away.
    RemoveWindow(page);
    page.endShown = true;
}

void tornela_page_hide_end() { Called("hide_end").endShown = false; }

// Counts each request for a ring set, which lets tests tell whether a pick or a replay asked the
// server again.
void tornela_page_load_ring_set() { ++Called("load_ring_set").ringSetsAsked; }
}
