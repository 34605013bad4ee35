// SPDX-License-Identifier: MIT
// The page's game from load to end, as the page sees it: what it is asked to make, show and open,
// in what order, when the ring set comes, fails, or the player picks one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "Captions.h"
#include "ElementTable.h"
#include "FakePage.h"
#include "PageGame.h"
#include "RingSet.h"

namespace tornela {
namespace {

using page::BoxOwner;
using test::Page;

constexpr std::string_view kTwoRings = "Кр\nЗл\n";
constexpr std::string_view kServerFile = "http://127.0.0.1/pr.ini";

std::span<const std::byte> Bytes(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

/// The only bytes the game refuses: a file that goes on past its limit.
const std::string& TooLong() {
    static const std::string bytes(kRingSetByteLimit + 1, 'x');
    return bytes;
}

int OwnerOf(BoxOwner owner) { return static_cast<int>(owner); }

/// A game started with the server's two rings, its task box open.
class PageGameTest : public ::testing::Test {
protected:
    void StartFromServer() {
        game_.Open();
        game_.RingSetRead(Bytes(kTwoRings), kServerFile);
    }

    /// Closes the box opened last, as the player does, and tells the game who opened it.
    void CloseBox() {
        ASSERT_FALSE(Page().boxes.empty());
        const auto owner = static_cast<BoxOwner>(Page().boxes.back().owner);
        Page().boxes.pop_back();
        game_.MessageClosed(owner);
    }

    PageGame game_;
};

TEST_F(PageGameTest, OpenMakesEveryElementHiddenStartsTheClockThenAsksForTheRingSet) {
    game_.Open();
    const auto& page = Page();
    EXPECT_TRUE(page.windowOpen);
    EXPECT_FALSE(page.windowShown);
    EXPECT_EQ(page.elements.size(), element::kCount);
    EXPECT_EQ(page.elements.at(element::kEndButton).text, "Выход");
    EXPECT_TRUE(page.timerRunning);
    // The ring set is asked for last: its answer may come at once and needs the whole window.
    ASSERT_FALSE(page.calls.empty());
    EXPECT_EQ(page.calls.front(), "open_window");
    EXPECT_EQ(page.calls.back(), "load_ring_set");
    EXPECT_EQ(page.ringSetsAsked, 1);
    EXPECT_TRUE(page.boxes.empty());
}

TEST_F(PageGameTest, WindowStaysHiddenUnderTheTaskBoxAndShowsOnceItCloses) {
    StartFromServer();
    ASSERT_EQ(Page().boxes.size(), 1U);
    EXPECT_EQ(Page().boxes[0].caption, caption::kTaskBox);
    EXPECT_EQ(Page().boxes[0].owner, OwnerOf(BoxOwner::Game));
    EXPECT_FALSE(Page().windowShown);
    CloseBox();
    EXPECT_TRUE(Page().windowShown);
    EXPECT_TRUE(Page().boxes.empty());
}

TEST_F(PageGameTest, BoxesOfTheGameBelongToIt) {
    StartFromServer();
    CloseBox();
    for (const auto& [button, caption] : {std::pair{element::kReferButton, caption::kHintBox},
                                          std::pair{element::kAboutButton, caption::kAboutBox}}) {
        game_.Window()->Presenter().Click(button);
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

void PrintTo(const StartFailure& failure, std::ostream* out) { *out << failure.name; }

class StartFailureTest : public PageGameTest, public ::testing::WithParamInterface<StartFailure> {};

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
    CloseBox();
    EXPECT_TRUE(Page().endShown);
}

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
    game_.Window()->Presenter().Press(element::BaseArea(0));
    game_.Window()->Presenter().Release(element::BaseArea(1));
    PageWindow* before = game_.Window();
    ASSERT_EQ(before->Presenter().CurrentGame().Log().size(), 1U);

    EXPECT_FALSE(game_.RingSetPicked(Bytes(TooLong()), "bad.ini"));
    game_.PickedFileNotRead("gone.ini", "NotFoundError");
    ASSERT_EQ(Page().boxes.size(), 2U);
    for (const auto& box : Page().boxes) {
        EXPECT_EQ(box.caption, caption::kErrorBox);
        EXPECT_EQ(box.owner, OwnerOf(BoxOwner::PickFailure));
    }
    EXPECT_NE(Page().boxes[0].text.find("\nbad.ini:\n"), std::string::npos) << Page().boxes[0].text;
    CloseBox();
    CloseBox();

    EXPECT_EQ(game_.Window(), before);
    EXPECT_EQ(Page().windowsRemoved, 0);
    EXPECT_TRUE(Page().windowShown);
    EXPECT_TRUE(Page().timerRunning);
    EXPECT_FALSE(Page().endShown);
    EXPECT_EQ(game_.Window()->Presenter().CurrentGame().Log().size(), 1U);
}

TEST_F(PageGameTest, PickedRingSetStartsAFreshWindowUnderItsTaskBox) {
    StartFromServer();
    CloseBox();
    EXPECT_TRUE(game_.RingSetPicked(Bytes("Ор\n"), "own.ini"));
    EXPECT_EQ(Page().windowsRemoved, 1);
    EXPECT_EQ(Page().windowsOpened, 2);
    EXPECT_FALSE(Page().windowShown);
    ASSERT_EQ(Page().boxes.size(), 1U);
    EXPECT_EQ(Page().boxes[0].caption, caption::kTaskBox);
    EXPECT_EQ(Page().ringSetsAsked, 1);
    CloseBox();
    EXPECT_TRUE(Page().windowShown);
}

TEST_F(PageGameTest, ServerAnswerAfterAPickedFileIsNotHeard) {
    game_.Open();
    ASSERT_TRUE(game_.RingSetPicked(Bytes("Ор\n"), "own.ini"));
    CloseBox();
    game_.Window()->Presenter().Press(element::BaseArea(0));
    game_.Window()->Presenter().Release(element::BaseArea(1));
    const PageWindow* picked = game_.Window();

    game_.RingSetRead(Bytes(kTwoRings), kServerFile);
    game_.RingSetNotFetched(kServerFile, 500, "Internal Server Error");
    game_.RingSetTooSlow(kServerFile, true, 10);
    EXPECT_TRUE(Page().boxes.empty());
    EXPECT_EQ(game_.Window(), picked);
    EXPECT_EQ(Page().windowsOpened, 2);
    EXPECT_TRUE(Page().windowShown);
    EXPECT_TRUE(Page().timerRunning);
    EXPECT_FALSE(Page().endShown);
    EXPECT_EQ(game_.Window()->Presenter().CurrentGame().Log().size(), 1U);
}

TEST_F(PageGameTest, SecondServerAnswerDoesNotEndTheRunningGame) {
    StartFromServer();
    CloseBox();
    game_.RingSetNotFetched(kServerFile, 0, "");
    game_.RingSetRead(Bytes("Ор\n"), kServerFile);
    EXPECT_TRUE(Page().boxes.empty());
    EXPECT_TRUE(Page().windowShown);
    EXPECT_EQ(Page().windowsOpened, 1);
}

TEST_F(PageGameTest, RefusedPickWhileLoadingLeavesTheServerAnswerWanted) {
    game_.Open();
    EXPECT_FALSE(game_.RingSetPicked(Bytes(TooLong()), "bad.ini"));
    CloseBox();
    game_.RingSetRead(Bytes(kTwoRings), kServerFile);
    ASSERT_EQ(Page().boxes.size(), 1U);
    EXPECT_EQ(Page().boxes[0].caption, caption::kTaskBox);
    EXPECT_EQ(Page().windowsOpened, 1);
}

TEST_F(PageGameTest, ExitStopsTheClockAndShowsTheEndPage) {
    StartFromServer();
    CloseBox();
    game_.Window()->Presenter().Click(element::kEndButton);
    EXPECT_FALSE(Page().timerRunning);
    EXPECT_TRUE(Page().endShown);
    EXPECT_FALSE(Page().windowOpen);
}

TEST_F(PageGameTest, PlayAgainMakesAFreshWindowAndAsksForTheRingSetAgain) {
    StartFromServer();
    CloseBox();
    game_.Window()->Presenter().Click(element::kEndButton);
    Page().calls.clear();

    game_.Open();
    EXPECT_EQ(Page().calls.front(), "stop_timer") << "the old window's clock stops first";
    EXPECT_EQ(std::count(Page().calls.begin(), Page().calls.end(), "open_window"), 1);
    EXPECT_TRUE(Page().windowOpen);
    EXPECT_FALSE(Page().windowShown);
    EXPECT_FALSE(Page().endShown);
    EXPECT_EQ(Page().elements.size(), element::kCount);
    EXPECT_TRUE(Page().timerRunning);
    EXPECT_EQ(Page().ringSetsAsked, 2);
    game_.RingSetRead(Bytes(kTwoRings), kServerFile);
    CloseBox();
    EXPECT_TRUE(Page().windowShown);
    EXPECT_TRUE(game_.Window()->Presenter().CurrentGame().Log().empty());
}

}  // namespace
}  // namespace tornela
