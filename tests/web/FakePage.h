// SPDX-License-Identifier: MIT
#pragma once

// A page that records what the game asked of it, in place of web/page/bridge.js: the window's
// elements and what they show, the boxes with their owners, the end notice, the clock's timer and
// the requests for a ring set. A change to an element the page has not made, which the page's
// script would fail on, fails the test.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tornela::test {

struct PageBox {
    std::string caption;
    std::string text;
    int owner = 0;
};

/// An element's place in CSS pixels, as the page was told it last.
struct PagePlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PagePlace&) const = default;
};

struct PageElement {
    std::string name;
    std::string text;
    bool shown = true;
    PagePlace place;
    /// The CSS colour last set, empty for none.
    std::string background;
    /// The move log's entries.
    std::vector<std::string> entries;
};

struct FakePage {
    /// Whether a window is in the page, and whether it is shown.
    bool windowOpen = false;
    bool windowShown = false;
    int windowsOpened = 0;
    int windowsRemoved = 0;
    std::map<std::size_t, PageElement> elements;
    bool timerRunning = false;
    /// Boxes open now, the last opened last; the fake closes none by itself.
    std::vector<PageBox> boxes;
    bool endShown = false;
    int ringSetsAsked = 0;
    /// The calls that open, show or take away the window, start or stop its timer, open a box,
    /// show or hide the end or ask for a ring set, and the calls that make elements, in order, each
    /// by the name of its function less tornela_page_.
    std::vector<std::string> calls;
};

/// The page the calls of this test program go to, empty at the start of each test.
FakePage& Page();

}  // namespace tornela::test
