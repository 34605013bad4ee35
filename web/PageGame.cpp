// SPDX-License-Identifier: MIT
#include "PageGame.h"

#include <variant>

#include "Captions.h"
#include "Messages.h"
#include "PageMessages.h"
#include "RingSetBytes.h"

namespace tornela {

void PageGame::Open() {
    NewWindow();
    // The flag is set only after NewWindow has cleared it, so just the answer to this request can
    // start the new window's game.
    awaitingRingSet_ = true;
    tornela_page_load_ring_set();
}

void PageGame::NewWindow() {
    // The old window goes first: the page holds one window at a time.
    window_.reset();
    // A window made here, as after a pick, drops any answer still owed to an earlier window's
    // request for pr.ini.
    awaitingRingSet_ = false;
    // A new game takes the place of the notice that the last one ended.
    tornela_page_hide_end();
    window_ = std::make_unique<PageWindow>(time_);
}

bool PageGame::TakeAnswer() {
    // This is true at most once per request. A second answer, or one arriving after FailStart has
    // dropped the window, is not wanted, and the flag is cleared either way.
    const bool wanted = awaitingRingSet_ && window_;
    awaitingRingSet_ = false;
    return wanted;
}

void PageGame::RingSetRead(std::span<const std::byte> bytes, std::string_view source) {
    if (!TakeAnswer()) {
        return;
    }
    // The result holds either a RingSet or the error_code that says why the bytes make none.
    auto read = ReadRingSetBytes(bytes);
    if (auto* reason = std::get_if<std::error_code>(&read)) {
        FailStart(source, message::ReasonText(*reason));
        return;
    }
    window_->Presenter().Start(std::get<RingSet>(std::move(read)));
}

void PageGame::RingSetNotFetched(std::string_view address, int status, std::string_view statusText) {
    if (TakeAnswer()) {
        FailStart(address, message::FetchFailureText(status, statusText));
    }
}

void PageGame::RingSetTooSlow(std::string_view address, bool answered, int seconds) {
    if (TakeAnswer()) {
        FailStart(address, message::FetchTooSlowText(answered, seconds));
    }
}

bool PageGame::RingSetPicked(std::span<const std::byte> bytes, std::string_view name) {
    // The file is read before the window is replaced, so a file that makes no ring set leaves the
    // running game as it was. TakeAnswer is not consulted here, because a pick is no answer to the
    // start-up request.
    auto read = ReadRingSetBytes(bytes);
    if (auto* reason = std::get_if<std::error_code>(&read)) {
        RefusePick(name, *reason);
        return false;
    }
    NewWindow();
    window_->Presenter().Start(std::get<RingSet>(std::move(read)));
    return true;
}

void PageGame::PickedFileNotRead(std::string_view name, std::string_view browserError) {
    RefusePick(name, message::PickedFileFailure(browserError));
}

void PageGame::MessageClosed(page::BoxOwner owner) {
    // Only boxes of the game go to the presenter, and only while a window is left. After a start
    // failure the window is already gone, so the end notice appears. After a refused pick nothing
    // changes.
    switch (owner) {
        case page::BoxOwner::Game:
            if (window_) {
                window_->Presenter().MessageClosed();
            }
            break;
        case page::BoxOwner::StartFailure:
            tornela_page_show_end();
            break;
        case page::BoxOwner::PickFailure:
            break;
    }
}

void PageGame::RefusePick(std::string_view name, std::error_code reason) {
    page::ShowMessage(caption::kErrorBox, message::PickedRingSetErrorText(name, message::ReasonText(reason)),
                      page::BoxOwner::PickFailure);
}

void PageGame::FailStart(std::string_view source, std::string_view reason) {
    // Like the desktop game, which ends without its window once the player has read why.
    window_.reset();
    page::ShowMessage(caption::kErrorBox, message::PageStartErrorText(source, reason),
                      page::BoxOwner::StartFailure);
}

}  // namespace tornela
