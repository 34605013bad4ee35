// SPDX-License-Identifier: MIT
// The game in a web page: the program's start, and the calls the page's script makes into it
// (web/page/*.js), one for each thing the player or the network does.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <span>

#include "PageGame.h"
#include "RingSet.h"

namespace {

// The one game for the whole program, at namespace scope so that every exported call below reaches
// the same object between events from the script.
tornela::PageGame game;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tornela_open() { game.Open(); }

// Lets the script stop reading a file one byte past this limit, which is enough for
// ReadRingSetBytes to tell that the file is too large.
EMSCRIPTEN_KEEPALIVE std::size_t tornela_ring_set_byte_limit() { return tornela::kRingSetByteLimit; }

EMSCRIPTEN_KEEPALIVE void tornela_ring_set_read(const std::byte* bytes, std::size_t size,
                                                const char* source) {
    // The pointer and size become a span over the script's bytes. `source` is passed on as a C
    // string.
    game.RingSetRead({bytes, size}, source);
}

EMSCRIPTEN_KEEPALIVE void tornela_ring_set_not_fetched(const char* address, int status,
                                                       const char* statusText) {
    game.RingSetNotFetched(address, status, statusText);
}

EMSCRIPTEN_KEEPALIVE void tornela_ring_set_too_slow(const char* address, bool answered, int seconds) {
    game.RingSetTooSlow(address, answered, seconds);
}

EMSCRIPTEN_KEEPALIVE bool tornela_ring_set_picked(const std::byte* bytes, std::size_t size,
                                                  const char* name) {
    // The result of RingSetPicked is handed back to the script unchanged.
    return game.RingSetPicked({bytes, size}, name);
}

EMSCRIPTEN_KEEPALIVE void tornela_picked_file_not_read(const char* name, const char* browserError) {
    game.PickedFileNotRead(name, browserError);
}

EMSCRIPTEN_KEEPALIVE void tornela_press(std::size_t element) {
    // Input and timer calls do nothing while the game has no window.
    if (auto* window = game.Window()) {
        window->Presenter().Press(element);
    }
}

/// `element` is -1 where the pointer is over nothing of the window's.
EMSCRIPTEN_KEEPALIVE void tornela_release(int element) {
    if (auto* window = game.Window()) {
        // A negative element becomes "over nothing". Any other value is taken as an element of the
        // table.
        window->Presenter().Release(element < 0 ? std::nullopt : std::optional<tornela::ElementId>(element));
    }
}

EMSCRIPTEN_KEEPALIVE void tornela_click(std::size_t element) {
    if (auto* window = game.Window()) {
        window->Presenter().Click(element);
    }
}

EMSCRIPTEN_KEEPALIVE void tornela_timer_fired() {
    if (auto* window = game.Window()) {
        window->Presenter().TimerFired();
    }
}

EMSCRIPTEN_KEEPALIVE void tornela_message_closed(int owner) {
    // The script's integer is cast straight to BoxOwner, so its values must match that enum's.
    game.MessageClosed(static_cast<tornela::page::BoxOwner>(owner));
}
}

int main() {
    // Opens the game as soon as the program starts.
    game.Open();
    return 0;
}
