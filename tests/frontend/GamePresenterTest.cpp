// SPDX-License-Identifier: MIT
// The game's flow as every front end gets it: what a window is asked to show after each command
// and event, in what order.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Captions.h"
#include "ClockText.h"
#include "Colours.h"
#include "ElementTable.h"
#include "FakeTime.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "Messages.h"
#include "RingSetTestData.h"
#include "ScratchDirectory.h"
#include "WindowLayout.h"

namespace tornela {

// Where GoogleTest finds it, beside Placement.
inline void PrintTo(const Placement& placement, std::ostream* out) {
    const TwipBox& box = placement.box;
    *out << WindowElements().at(placement.element).name << " at {" << box.left << ", " << box.top << ", "
         << box.width << ", " << box.height << "}";
}

namespace test {
namespace {

// A window that writes down what it is asked to do, and keeps what its elements show.
class RecordingView final : public GameView {
public:
    RecordingView() {
        for (ElementId id = 0; id < element::kCount; ++id) {
            boxes.at(id) = WindowElements().at(id).box;
            backgrounds.at(id) = WindowElements().at(id).background;
        }
    }

    void SetBackground(ElementId element, ColorValue colour) override { backgrounds.at(element) = colour; }
    void SetShown(ElementId element, bool shown) override { hidden.at(element) = !shown; }
    void Place(std::span<const Placement> moved) override {
        calls.emplace_back("Place");
        placed.assign(moved.begin(), moved.end());
        for (const Placement& placement : moved) {
            boxes.at(placement.element) = placement.box;
        }
    }
    void ClearLog() override {
        calls.emplace_back("ClearLog");
        log.clear();
        if (whileClearing) {
            whileClearing();
        }
    }
    void AddLogEntry(std::string_view entry) override {
        calls.push_back("AddLogEntry " + std::string(entry));
        log.emplace_back(entry);
    }
    void ShowClock(std::string_view text) override { clock.emplace_back(text); }
    BoxState ShowMessage(std::string_view caption, std::string_view text) override {
        calls.push_back("ShowMessage " + std::string(caption));
        messages.emplace_back(text);
        if (whileMessageOpen) {
            whileMessageOpen();
        }
        return blocking ? BoxState::Closed : BoxState::Open;
    }
    void ShowWindow() override { calls.emplace_back("ShowWindow"); }
    void Close() override { calls.emplace_back("Close"); }

    /// Each box is closed before ShowMessage returns, as a toolkit's modal box is; else the test
    /// closes them.
    bool blocking = true;

    std::vector<std::string> calls;
    std::vector<std::string> messages;
    std::vector<std::string> clock;
    std::vector<std::string> log;
    std::array<std::optional<ColorValue>, element::kCount> backgrounds{};
    std::array<bool, element::kCount> hidden{};
    std::array<TwipBox, element::kCount> boxes{};
    std::vector<Placement> placed;
    std::function<void()> whileMessageOpen;
    std::function<void()> whileClearing;
};

class GamePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        presenter.Load(scratch.Write("pr.ini", kRedBytes + "\r\n" + kOrangeBytes + "\r\n" + kYellowBytes));
        view.calls.clear();
    }

    /// A press on one element and a release over another, or over nothing of the window's.
    void Drag(ElementId pressed, std::optional<ElementId> released) {
        presenter.Press(pressed);
        presenter.Release(released);
    }
    void Move(PlatformIndex from, PlatformIndex to) { Drag(element::Peg(from), element::Peg(to)); }

    /// Whether ring `ring` stands on `platform` in what the view shows.
    [[nodiscard]] bool DrawnOn(int ring, PlatformIndex platform) const {
        return view.boxes.at(element::BoardRing(ring, platform)).height > 0;
    }

    /// Seconds pass, and the window's timer comes once a second.
    void TickFor(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            time.Advance(std::chrono::seconds(1));
            presenter.TimerFired();
        }
    }

    ScratchDirectory scratch;
    RecordingView view;
    test::FakeTime time;
    GamePresenter presenter{view, time.Source()};
};

TEST(GamePresenter, LoadColoursTheRingsOfTheSetAndStartsAGameWithItsTask) {
    const ScratchDirectory scratch;
    RecordingView view;
    GamePresenter presenter(view);
    presenter.Load(scratch.Write("pr.ini", kRedBytes + "\r\n" + kBlackBytes));

    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"ClearLog", "Place", "ShowMessage " + std::string(caption::kTaskBox),
                                        "ShowWindow"}));
    EXPECT_EQ(view.messages, std::vector<std::string>{message::TaskText(2)});
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        const bool inSet = ring <= 2;
        EXPECT_EQ(view.hidden.at(element::Preview(ring)), !inSet) << "preview of ring " << ring;
        EXPECT_EQ(view.backgrounds.at(element::Preview(ring)).has_value(), inSet)
            << "preview of ring " << ring;
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            const auto expected = inSet ? view.backgrounds.at(element::Preview(ring)) : colour::kLightCyan;
            EXPECT_EQ(view.backgrounds.at(element::BoardRing(ring, j)), expected)
                << "ring " << ring << " on platform " << j;
        }
    }
    EXPECT_EQ(view.backgrounds.at(element::Preview(1)), ColorFromCode("Кр"));
    EXPECT_EQ(view.backgrounds.at(element::Preview(2)), ColorFromCode("Чр"));
    EXPECT_GT(view.boxes.at(element::BoardRing(2, 0)).height, 0);
    EXPECT_EQ(view.boxes.at(element::BoardRing(3, 0)).height, 0);
}

// The window shows once, when the first game's task box is closed, whether the box blocks or not.
TEST(GamePresenter, TheWindowShowsOnceWhenTheFirstTaskBoxCloses) {
    for (const bool blocking : {true, false}) {
        RecordingView view;
        view.blocking = blocking;
        GamePresenter presenter(view);
        presenter.Start(RingSet{});
        const auto shown = [&view] { return std::count(view.calls.begin(), view.calls.end(), "ShowWindow"); };
        EXPECT_EQ(shown(), blocking ? 1 : 0) << "blocking " << blocking;
        if (!blocking) {
            presenter.Click(element::kAboutButton);
            presenter.MessageClosed();  // the about box, over the task box
            EXPECT_EQ(shown(), 0) << "shown while the task box was still open";
            presenter.MessageClosed();
        }
        presenter.Click(element::kNewButton);
        presenter.MessageClosed();
        EXPECT_EQ(shown(), 1) << "blocking " << blocking;
    }
}

// However long the task box stands open while the clock ticks, the game's time starts when the
// box is closed: at once for a modal box, or whenever a box that does not block is closed.
TEST_F(GamePresenterTest, TheClockStartsWhenTheTaskBoxIsClosed) {
    TickFor(2);
    view.whileMessageOpen = [&] { TickFor(90); };
    presenter.Click(element::kNewButton);
    view.clock.clear();
    TickFor(2);
    EXPECT_EQ(view.clock, (std::vector<std::string>{ClockText(0), ClockText(1)}));

    view.whileMessageOpen = nullptr;
    view.blocking = false;
    presenter.Click(element::kNewButton);
    view.clock.clear();
    TickFor(3);
    // Two seconds of the last game before the box, three under it.
    EXPECT_EQ(view.clock.back(), ClockText(4)) << "the clock stopped or restarted under the open task box";
    presenter.MessageClosed();
    view.clock.clear();
    TickFor(2);
    EXPECT_EQ(view.clock, (std::vector<std::string>{ClockText(0), ClockText(1)}));
}

// The newest box closes first, whatever order they were opened in; only the task box's close
// restarts the clock, as when modal boxes nest.
TEST_F(GamePresenterTest, BoxesCloseNewestFirst) {
    view.blocking = false;
    TickFor(10);
    presenter.Click(element::kNewButton);
    presenter.Click(element::kReferButton);
    TickFor(5);
    presenter.MessageClosed();  // the hint box, opened last
    TickFor(1);
    EXPECT_EQ(view.clock.back(), ClockText(15)) << "closing the hint box restarted the clock";
    presenter.MessageClosed();  // the task box
    TickFor(1);
    EXPECT_EQ(view.clock.back(), ClockText(0)) << "closing the task box did not restart the clock";

    presenter.Click(element::kAboutButton);
    presenter.Click(element::kNewButton);
    presenter.Click(element::kReferButton);
    TickFor(3);
    presenter.MessageClosed();  // hint
    presenter.MessageClosed();  // task
    TickFor(1);
    EXPECT_EQ(view.clock.back(), ClockText(0));
    TickFor(2);
    presenter.MessageClosed();  // about, opened first
    presenter.MessageClosed();  // none is open: nothing happens
    TickFor(1);
    EXPECT_EQ(view.clock.back(), ClockText(3));
}

// The clock shows the seconds the steady clock counted, however the timer came: slowed in a
// background tab, held up on a busy machine, a little early, or not at all for a minute.
TEST_F(GamePresenterTest, TheClockFollowsTheTimeNotTheTimersCalls) {
    TickFor(1);
    EXPECT_EQ(view.clock.back(), ClockText(0));
    time.Advance(std::chrono::minutes(1));
    presenter.TimerFired();
    EXPECT_EQ(view.clock.back(), ClockText(60)) << "a minute without a timer";
    const std::size_t shown = view.clock.size();
    presenter.TimerFired();
    EXPECT_EQ(view.clock.size(), shown) << "a second timer within the same second";

    time.Advance(std::chrono::milliseconds(950));
    presenter.TimerFired();
    EXPECT_EQ(view.clock.back(), ClockText(61)) << "a timer 50 ms early";
    time.Advance(std::chrono::milliseconds(1050));
    presenter.TimerFired();
    EXPECT_EQ(view.clock.back(), ClockText(62)) << "the next second stays where it was due";
    time.Advance(std::chrono::milliseconds(1800));
    presenter.TimerFired();
    EXPECT_EQ(view.clock.back(), ClockText(63));
    time.Advance(std::chrono::milliseconds(300));
    presenter.TimerFired();
    EXPECT_EQ(view.clock.back(), ClockText(64)) << "a late timer is caught up";
}

// A press picks a platform through any of its elements, a release over any of another's moves
// its top ring; a press or a release elsewhere moves nothing.
TEST_F(GamePresenterTest, PressesAndReleasesOnElementsMakeMoves) {
    Drag(element::BoardRing(1, 0), element::BaseArea(2));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"AddLogEntry 01. Жл[1] - 3", "Place"}));
    EXPECT_EQ(view.placed,
              (std::vector<Placement>{{element::BoardRing(3, 0), layout::RingBox(3, 0, 2, false)},
                                      {element::BoardRing(3, 2), layout::RingBox(3, 2, 1, true)}}));
    EXPECT_TRUE(DrawnOn(3, 2));
    EXPECT_FALSE(DrawnOn(3, 0));

    view.calls.clear();
    for (const auto& [pressed, released] : std::vector<std::pair<ElementId, std::optional<ElementId>>>{
             {element::Peg(0), element::Peg(2)},  // larger onto smaller
             {element::Peg(0), std::nullopt},
             {element::Peg(0), element::Preview(1)},
             {element::kMoveList, element::Peg(1)},
             {element::Preview(3), element::Peg(1)},
             {element::kNewButton, element::Peg(1)},
             {element::Caption(0), element::Peg(1)},
             {element::kCount, element::Peg(1)},
         }) {
        Drag(pressed, released);
    }
    presenter.Release(element::Peg(1));  // no press before it
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(DrawnOn(2, 0));
    EXPECT_EQ(view.log, std::vector<std::string>{"01. Жл[1] - 3"});

    Drag(element::BaseArea(0), element::BoardRing(4, 1));
    EXPECT_EQ(view.calls.at(0), "AddLogEntry 02. Ор[1] - 2");
    EXPECT_EQ(presenter.CurrentGame().Log(), view.log);
}

// The window empties its log while the game's entries are still there, so that a list reading
// them never meets a row that is gone.
TEST_F(GamePresenterTest, ANewGameClearsTheWindowsLogBeforeTheGamesAndPutsTheRingsBack) {
    Move(0, 2);
    Move(0, 1);
    std::size_t entriesWhileClearing = 0;
    view.whileClearing = [&] { entriesWhileClearing = presenter.CurrentGame().Log().size(); };
    view.calls.clear();
    presenter.Click(element::kNewButton);
    EXPECT_EQ(entriesWhileClearing, 2U);
    EXPECT_TRUE(presenter.CurrentGame().Log().empty());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ClearLog", "Place",
                                                    "ShowMessage " + std::string(caption::kTaskBox)}));
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            EXPECT_EQ(DrawnOn(ring, j), j == 0 && ring <= 3) << "ring " << ring << " on platform " << j;
        }
    }
}

TEST_F(GamePresenterTest, TheButtonsShowTheirBoxesStartAfreshAndClose) {
    Move(0, 2);
    view.calls.clear();
    presenter.Click(element::kReferButton);
    presenter.Click(element::kAboutButton);
    presenter.Click(element::kTime);  // not a button
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowMessage " + std::string(caption::kHintBox),
                                                    "ShowMessage " + std::string(caption::kAboutBox)}));
    EXPECT_EQ(view.messages.back(), message::AboutText());
    EXPECT_EQ(view.messages.at(view.messages.size() - 2), message::HintText(3));
    EXPECT_EQ(presenter.CurrentGame().Log().size(), 1U);

    presenter.Click(element::kNewButton);
    EXPECT_TRUE(presenter.CurrentGame().Log().empty());
    view.calls.clear();
    presenter.Click(element::kEndButton);
    EXPECT_EQ(view.calls, std::vector<std::string>{"Close"});
}

// A window made at any moment from what the presenter holds shows what a window that followed
// every call shows.
TEST_F(GamePresenterTest, TheContentsAreWhatTheWindowWasToldSoFar) {
    const auto expectSame = [this](const char* when) {
        const WindowContents& contents = presenter.Contents();
        for (ElementId id = 0; id < element::kCount; ++id) {
            const std::string& name = WindowElements().at(id).name;
            EXPECT_EQ(contents.boxes.at(id), view.boxes.at(id)) << name << " " << when;
            EXPECT_EQ(contents.shown.at(id), !view.hidden.at(id)) << name << " " << when;
            EXPECT_EQ(contents.backgrounds.at(id), view.backgrounds.at(id)) << name << " " << when;
        }
        EXPECT_EQ(contents.clock, view.clock.empty() ? "" : view.clock.back()) << when;
        EXPECT_EQ(presenter.CurrentGame().Log(), view.log) << when;
    };
    expectSame("at the first task box");
    EXPECT_TRUE(presenter.Contents().windowShown);
    TickFor(3);
    Move(0, 2);
    Move(0, 1);
    expectSame("after two moves");
    presenter.Click(element::kNewButton);
    Move(0, 1);
    expectSame("in the second game");
}

}  // namespace
}  // namespace test
}  // namespace tornela
