// SPDX-License-Identifier: MIT
// The page's game from load to end, as the page sees it: what it is asked to make, show and open,
// in what order, when the ring set comes, fails, or the player picks one. The window is made only
// once the first task box has closed, as the game has set it by then.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Captions.h"
#include "ElementTable.h"
#include "FakePage.h"
#include "PageGame.h"
#include "RingSet.h"
#include "TickSchedule.h"
#include "Twips.h"
#include "WindowContents.h"

namespace tornela {
namespace {

using page::BoxOwner;
using test::Page;
using test::PageElement;
using test::PagePlace;

// Two lines, which the tests below treat as a set of two rings: the third preview is expected to
// be hidden.
constexpr std::string_view kTwoRings = "Кр\nЗл\n";
// Passed with every server result. Start-failure texts are expected to contain it followed by
// ":\n" and the reason.
constexpr std::string_view kServerFile = "http://127.0.0.1/pr.ini";

// The span points into the text without copying it. The text must outlive the span, which literals
// and TooLong's static string do.
std::span<const std::byte> Bytes(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

/// The only bytes the game refuses: a file that goes on past its limit.
const std::string& TooLong() {
    static const std::string bytes(kRingSetByteLimit + 1, 'x');
    return bytes;
}

// The page keeps owners as plain ints, so expected owners are converted the same way.
int OwnerOf(BoxOwner owner) { return static_cast<int>(owner); }

// Uses the game's own ToPixels, so an expected place matches the rounding the page was sent.
PagePlace PlaceOf(TwipBox box) {
    const PixelBox pixels = ToPixels(box);
    return {.left = pixels.left, .top = pixels.top, .width = pixels.width, .height = pixels.height};
}

/// A game started with the server's two rings, its task box open, its clock at a time of the test's.
class PageGameTest : public ::testing::Test {
protected:
    /// The seconds that have passed go to the game's clock.
    void Wait(int seconds) {
        // The clock jumps by the whole amount, but the timer fires only once. Wait(3) is one timer
        // call that sees three seconds gone.
        now_ += std::chrono::seconds(seconds);
        Presenter().TimerFired();
    }

    // Window() is null after a failed start, so Presenter must only be called while the game has a
    // window.
    GamePresenter& Presenter() { return game_.Window()->Presenter(); }

    // After this the game has started, with its task box open and the page window not yet made.
    void StartFromServer() {
        game_.Open();
        game_.RingSetRead(Bytes(kTwoRings), kServerFile);
    }

    /// Closes the box opened last, as the player does, and tells the game who opened it.
    void CloseBox() {
        ASSERT_FALSE(Page().boxes.empty());
        // The box is popped before the game hears of it, so whatever the game does next sees the
        // page without that box.
        const auto owner = static_cast<BoxOwner>(Page().boxes.back().owner);
        Page().boxes.pop_back();
        game_.MessageClosed(owner);
    }

    // now_ is declared before game_ and read through the lambda, so the game sees every change
    // Wait makes.
    TimePoint now_;
    PageGame game_{[this] { return now_; }};
};

TEST_F(PageGameTest, OpenStartsTheClockAndAsksForTheRingSetMakingNoWindow) {
    game_.Open();
    const auto& page = Page();
    // Open clears any end notice, starts the timer and asks for the ring set, in that order, with
    // no open_window among them.
    EXPECT_EQ(page.calls, (std::vector<std::string>{"hide_end", "start_timer", "load_ring_set"}));
    EXPECT_FALSE(page.windowOpen);
    EXPECT_TRUE(page.elements.empty());
    EXPECT_TRUE(page.timerRunning);
    EXPECT_TRUE(page.boxes.empty());
}

TEST_F(PageGameTest, WindowIsMadeOnceTheTaskBoxClosesAsTheGameSetItUnderTheBox) {
    StartFromServer();
    // Under the task box the clock ticks and the game moves a ring, with nothing of the window's
    // made: the fake fails a change to an element it has not made.
    Wait(3);
    // Pressing base 0 and releasing over base 1 moves one ring, giving one log entry.
    Presenter().Press(element::BaseArea(0));
    Presenter().Release(element::BaseArea(1));
    ASSERT_EQ(Presenter().CurrentGame().Log().size(), 1U);
    ASSERT_EQ(Page().boxes.size(), 1U);
    EXPECT_EQ(Page().boxes[0].caption, caption::kTaskBox);
    EXPECT_EQ(Page().boxes[0].owner, OwnerOf(BoxOwner::Game));
    EXPECT_FALSE(Page().windowOpen);
    EXPECT_TRUE(Page().elements.empty());
    // The calls are cleared so that front and back below are the first and last calls made by
    // closing the box.
    Page().calls.clear();

    CloseBox();
    EXPECT_TRUE(Page().windowShown);
    EXPECT_TRUE(Page().boxes.empty());
    EXPECT_EQ(Page().calls.front(), "open_window");
    EXPECT_EQ(Page().calls.back(), "show_window") << "shown once made whole";
    ASSERT_EQ(Page().elements.size(), element::kCount);
    const WindowContents& contents = Presenter().Contents();
    for (ElementId id = 0; id < element::kCount; ++id) {
        const PageElement& made = Page().elements.at(id);
        EXPECT_EQ(made.name, WindowElements().at(id).name);
        EXPECT_EQ(made.place, PlaceOf(contents.boxes.at(id))) << made.name;
        EXPECT_EQ(made.shown, contents.shown.at(id)) << made.name;
        // An element has a background on the page exactly when the contents give it a colour.
        EXPECT_EQ(made.background.empty(), !contents.backgrounds.at(id).has_value()) << made.name;
    }
    // What the game set under the box, unlike the element table: the rings' colours, the
    // previews of rings it lacks hidden, the ring moved, the clock and the log.
    const auto& elements = Page().elements;
    EXPECT_EQ(elements.at(element::Preview(1)).background, "rgb(255, 0, 0)");
    EXPECT_EQ(elements.at(element::BoardRing(2, 0)).background, "rgb(0, 255, 0)");
    EXPECT_FALSE(elements.at(element::Preview(3)).shown);
    EXPECT_NE(elements.at(element::BoardRing(2, 1)).place,
              PlaceOf(WindowElements().at(element::BoardRing(2, 1)).box));
    EXPECT_EQ(elements.at(element::kTime).text, "0 ч. 00 мин. 02 с.");
    EXPECT_EQ(elements.at(element::kMoveList).entries, Presenter().CurrentGame().Log());

    // Once made, the window shows what the game sets at once: the clock started afresh.
    Wait(1);
    EXPECT_EQ(Page().elements.at(element::kTime).text, "0 ч. 00 мин. 00 с.");
}

TEST_F(PageGameTest, BoxesOfTheGameBelongToIt) {
    StartFromServer();
    CloseBox();
    // Each button opens one box owned by the game, which is closed before the next, so each pass
    // starts with none open.
    for (const auto& [button, caption] : {std::pair{element::kReferButton, caption::kHintBox},
                                          std::pair{element::kAboutButton, caption::kAboutBox}}) {
        Presenter().Click(button);
        ASSERT_EQ(Page().boxes.size(), 1U) << caption;
        EXPECT_EQ(Page().boxes[0].caption, caption);
        EXPECT_EQ(Page().boxes[0].owner, OwnerOf(BoxOwner::Game)) << caption;
        CloseBox();
    }
    EXPECT_TRUE(Page().windowOpen);
    EXPECT_FALSE(Page().endShown);
}

struct StartFailure {
    const char* name;
    void (*fail)(PageGame& game);
    const char* reason;
};

// Google Test prints a parameter with this, so failures show the case's name instead of raw bytes.
void PrintTo(const StartFailure& failure, std::ostream* out) { *out << failure.name; }

class StartFailureTest : public PageGameTest, public ::testing::WithParamInterface<StartFailure> {};

// Each case fails the start right after Open, before any ring set has been read.
TEST_P(StartFailureTest, TakesTheWindowAwayAndEndsWithTheEndPageOnceItsBoxCloses) {
    game_.Open();
    GetParam().fail(game_);
    const auto& page = Page();
    EXPECT_FALSE(page.windowOpen);
    EXPECT_FALSE(page.timerRunning);
    EXPECT_EQ(game_.Window(), nullptr);
    ASSERT_EQ(page.boxes.size(), 1U);
    EXPECT_EQ(page.boxes[0].caption, caption::kErrorBox);
    EXPECT_EQ(page.boxes[0].owner, OwnerOf(BoxOwner::StartFailure));
    const std::string& text = page.boxes[0].text;
    EXPECT_NE(text.find(std::string(kServerFile) + ":\n" + GetParam().reason), std::string::npos) << text;
    EXPECT_FALSE(page.endShown);
    // The end page appears only once the error box closes, not when it opens.
    CloseBox();
    EXPECT_TRUE(Page().endShown);
}

// The case name becomes the test's suffix, e.g.
// Ways/StartFailureTest.TakesTheWindowAway…/NotFound, so names must stay valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Ways, StartFailureTest,
    ::testing::Values(
        StartFailure{"NotFound",
                     [](PageGame& game) { game.RingSetNotFetched(kServerFile, 404, "Not Found"); },
                     "такого файла нет."},
        StartFailure{
            "ServerError",
            [](PageGame& game) { game.RingSetNotFetched(kServerFile, 500, "Internal Server Error"); },
            "сервер ответил ошибкой 500 (Internal Server Error)."},
        StartFailure{"NoAnswer", [](PageGame& game) { game.RingSetTooSlow(kServerFile, false, 10); },
                     "сервер не отдал его за 10 секунд."},
        StartFailure{"Stalled", [](PageGame& game) { game.RingSetTooSlow(kServerFile, true, 10); },
                     "сервер начал отдавать файл, но не отдал его целиком за 10 секунд."},
        StartFailure{"TooLong", [](PageGame& game) { game.RingSetRead(Bytes(TooLong()), kServerFile); },
                     "файл не кончается или слишком длинный"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageGameTest, RefusedPickKeepsTheGameAsItWas) {
    StartFromServer();
    CloseBox();
    Presenter().Press(element::BaseArea(0));
    Presenter().Release(element::BaseArea(1));
    PageWindow* before = game_.Window();
    ASSERT_EQ(before->Presenter().CurrentGame().Log().size(), 1U);

    // A refused pick returns false and a file that could not be read opens a box. Both are owned
    // by PickFailure, so closing them leaves the running game alone.
    EXPECT_FALSE(game_.RingSetPicked(Bytes(TooLong()), "bad.ini"));
    game_.PickedFileNotRead("gone.ini", "NotFoundError");
    ASSERT_EQ(Page().boxes.size(), 2U);
    for (const auto& box : Page().boxes) {
        EXPECT_EQ(box.caption, caption::kErrorBox);
        EXPECT_EQ(box.owner, OwnerOf(BoxOwner::PickFailure));
    }
    // The first box, from the refused pick, names bad.ini on a line of its own.
    EXPECT_NE(Page().boxes[0].text.find("\nbad.ini:\n"), std::string::npos) << Page().boxes[0].text;
    CloseBox();
    CloseBox();

    // The same window object is still in use, and none was taken from the page.
    EXPECT_EQ(game_.Window(), before);
    EXPECT_EQ(Page().windowsRemoved, 0);
    EXPECT_TRUE(Page().windowShown);
    EXPECT_TRUE(Page().timerRunning);
    EXPECT_FALSE(Page().endShown);
    EXPECT_EQ(Page().elements.at(element::kMoveList).entries.size(), 1U);
}

TEST_F(PageGameTest, PickedRingSetStartsAFreshWindowUnderItsTaskBox) {
    StartFromServer();
    CloseBox();
    // An accepted pick removes the old window at once and opens a new task box. ringSetsAsked
    // stays at the 1 from Open, so the server is not asked again.
    EXPECT_TRUE(game_.RingSetPicked(Bytes("Ор\n"), "own.ini"));
    EXPECT_EQ(Page().windowsRemoved, 1);
    EXPECT_FALSE(Page().windowOpen);
    EXPECT_TRUE(Page().elements.empty());
    ASSERT_EQ(Page().boxes.size(), 1U);
    EXPECT_EQ(Page().boxes[0].caption, caption::kTaskBox);
    EXPECT_EQ(Page().ringSetsAsked, 1);
    CloseBox();
    EXPECT_EQ(Page().windowsOpened, 2);
    EXPECT_TRUE(Page().windowShown);
    EXPECT_TRUE(Page().elements.at(element::Preview(1)).shown);
    EXPECT_FALSE(Page().elements.at(element::Preview(2)).shown)
        << "the fresh window has the picked set's one ring";
}

TEST_F(PageGameTest, ServerAnswerAfterAPickedFileIsNotHeard) {
    game_.Open();
    // The pick comes while the server's answer is still awaited.
    ASSERT_TRUE(game_.RingSetPicked(Bytes("Ор\n"), "own.ini"));
    CloseBox();
    Presenter().Press(element::BaseArea(0));
    Presenter().Release(element::BaseArea(1));
    const PageWindow* picked = game_.Window();

    // All three server outcomes arrive after the picked game started. None opens a box, replaces
    // the window or stops the clock.
    game_.RingSetRead(Bytes(kTwoRings), kServerFile);
    game_.RingSetNotFetched(kServerFile, 500, "Internal Server Error");
    game_.RingSetTooSlow(kServerFile, true, 10);
    EXPECT_TRUE(Page().boxes.empty());
    EXPECT_EQ(game_.Window(), picked);
    EXPECT_EQ(Page().windowsOpened, 1);
    EXPECT_TRUE(Page().windowShown);
    EXPECT_TRUE(Page().timerRunning);
    EXPECT_FALSE(Page().endShown);
    EXPECT_EQ(Page().elements.at(element::kMoveList).entries.size(), 1U);
}

TEST_F(PageGameTest, SecondServerAnswerDoesNotEndTheRunningGame) {
    StartFromServer();
    CloseBox();
    // A failure with status 0 and an empty text, then a read, both come while a game runs. Neither
    // ends it or makes a second window.
    game_.RingSetNotFetched(kServerFile, 0, "");
    game_.RingSetRead(Bytes("Ор\n"), kServerFile);
    EXPECT_TRUE(Page().boxes.empty());
    EXPECT_TRUE(Page().windowShown);
    EXPECT_EQ(Page().windowsOpened, 1);
}

TEST_F(PageGameTest, RefusedPickWhileLoadingLeavesTheServerAnswerWanted) {
    game_.Open();
    // The refused pick's box is closed before the server answers. The game that answer starts is
    // then the only one, with a single start_timer since Open.
    EXPECT_FALSE(game_.RingSetPicked(Bytes(TooLong()), "bad.ini"));
    CloseBox();
    game_.RingSetRead(Bytes(kTwoRings), kServerFile);
    ASSERT_EQ(Page().boxes.size(), 1U);
    EXPECT_EQ(Page().boxes[0].caption, caption::kTaskBox);
    EXPECT_EQ(std::count(Page().calls.begin(), Page().calls.end(), "start_timer"), 1) << "one game started";
}

TEST_F(PageGameTest, ExitStopsTheClockAndShowsTheEndPage) {
    StartFromServer();
    CloseBox();
    // Ending stops the timer and shows the end page, which takes the window away.
    Presenter().Click(element::kEndButton);
    EXPECT_FALSE(Page().timerRunning);
    EXPECT_TRUE(Page().endShown);
    EXPECT_FALSE(Page().windowOpen);
}

TEST_F(PageGameTest, PlayAgainMakesAFreshWindowAndAsksForTheRingSetAgain) {
    StartFromServer();
    CloseBox();
    Presenter().Click(element::kEndButton);
    Page().calls.clear();

    game_.Open();
    // The end button already stopped the timer, yet Open sends stop_timer before anything else.
    EXPECT_EQ(Page().calls.front(), "stop_timer") << "the old window's clock stops first";
    EXPECT_FALSE(Page().windowOpen);
    EXPECT_FALSE(Page().endShown);
    EXPECT_TRUE(Page().elements.empty());
    EXPECT_TRUE(Page().timerRunning);
    EXPECT_EQ(Page().ringSetsAsked, 2);
    game_.RingSetRead(Bytes(kTwoRings), kServerFile);
    CloseBox();
    // calls were cleared before the replay, so this counts only the windows made for it: one,
    // after the new task box closed.
    EXPECT_EQ(std::count(Page().calls.begin(), Page().calls.end(), "open_window"), 1);
    EXPECT_TRUE(Page().windowShown);
    EXPECT_EQ(Page().elements.size(), element::kCount);
    // The replayed window starts with an empty log, though the first game had none either, since
    // no move was made.
    EXPECT_TRUE(Page().elements.at(element::kMoveList).entries.empty());
}

}  // namespace
}  // namespace tornela
