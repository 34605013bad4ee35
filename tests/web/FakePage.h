// SPDX-License-Identifier: MIT
#pragma once

// A page that records what the game asked of it, in place of web/page/bridge.js: the window's
// elements and what they show, the boxes with their owners, the end notice, the clock's timer and
// the requests for a ring set.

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

struct PageElement {
    std::string name;
    std::string text;
    bool shown = true;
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
    /// show the end or ask for a ring set, and the calls that make elements, in order, each by the
    /// name of its function less tornela_page_.
    std::vector<std::string> calls;
};

/// The page the calls of this test program go to, empty at the start of each test.
FakePage& Page();

}  // namespace tornela::test
