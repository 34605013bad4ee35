// SPDX-License-Identifier: MIT
#pragma once

// The game's run in a page, from start to end: a window for each start, the ring set it starts
// with, and what a ring set that cannot be read does.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "PageBridge.h"
#include "PageWindow.h"
#include "TickSchedule.h"

namespace tornela {

class PageGame {
public:
    /// Each window's clock reads `time`.
    explicit PageGame(TimeSource time = SteadyTime()) : time_(std::move(time)) {}

    /// Starts the game as the desktop program starts: its clock ticking, the page is asked for the
    /// ring set; the window is made when it first shows. A game already running ends first.
    void Open();

    /// The page's answer: the bytes of the ring set file at `source`. The first game starts, or,
    /// when the bytes make no ring set, the game ends with the start-up error. An answer that comes
    /// when no window waits for one, as after the player picked a file, is not heard.
    void RingSetRead(std::span<const std::byte> bytes, std::string_view source);
    /// The page's answer: pr.ini could not be fetched from `address`; the game ends with the
    /// start-up error, unless no window waits for the answer any more.
    void RingSetNotFetched(std::string_view address, int status, std::string_view statusText);
    /// The page's answer: pr.ini did not come whole from `address` within `seconds`, its server
    /// having `answered` or not; as RingSetNotFetched.
    void RingSetTooSlow(std::string_view address, bool answered, int seconds);

    /// A ring set file the player picked, the file `name`: the game starts afresh with it, or, when
    /// it makes no ring set, a box says why and the game goes on as it was. Returns whether it
    /// started.
    bool RingSetPicked(std::span<const std::byte> bytes, std::string_view name);
    /// A file the player picked could not be read (see message::PickedFileFailure).
    void PickedFileNotRead(std::string_view name, std::string_view browserError);

    /// A message box was closed.
    void MessageClosed(page::BoxOwner owner);

    /// The window of the game now running, if any.
    [[nodiscard]] PageWindow* Window() const { return window_.get(); }

private:
    /// Replaces the page's window with a new one, its clock started.
    void NewWindow();
    /// Whether the page's answer to the request for a ring set is still wanted, and so that it is
    /// wanted no longer.
    [[nodiscard]] bool TakeAnswer();
    void FailStart(std::string_view source, std::string_view reason);
    void RefusePick(std::string_view name, std::error_code reason);

    TimeSource time_;
    std::unique_ptr<PageWindow> window_;
    /// Whether the window waits for the ring set it was opened to ask for.
    bool awaitingRingSet_ = false;
};

}  // namespace tornela
