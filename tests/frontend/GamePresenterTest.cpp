// SPDX-License-Identifier: MIT
// The game's flow as every front end gets it: what a window is asked to show after each command
// and event, in what order.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Captions.h"
#include "ClockText.h"
#include "ElementTable.h"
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
        if (whileClearing) {
            whileClearing();
        }
    }
    void LogEntryAdded(std::size_t row) override { calls.push_back("LogEntryAdded " + std::to_string(row)); }
    void ShowClock(std::string_view text) override { clock.emplace_back(text); }
    void ShowMessage(std::string_view caption, std::string_view text) override {
        calls.push_back("ShowMessage " + std::string(caption));
        messages.emplace_back(text);
        if (whileMessageOpen) {
            whileMessageOpen();
        }
        if (closeAtOnce && presenter != nullptr) {
            presenter->MessageClosed();
        }
    }
    void Close() override { calls.emplace_back("Close"); }

    /// Closes each box before ShowMessage returns, as a toolkit's modal box does; else the test
    /// closes them.
    bool closeAtOnce = true;
    GamePresenter* presenter = nullptr;

    std::vector<std::string> calls;
    std::vector<std::string> messages;
    std::vector<std::string> clock;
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
        view.presenter = &presenter;
        presenter.Load(scratch.Write("pr.ini", kRedBytes + "\r\n" + kOrangeBytes + "\r\n" + kYellowBytes));
        view.calls.clear();
    }

    void Drag(PlatformIndex from, PlatformIndex to) {
        presenter.Press(from);
        presenter.Release(to);
    }

    /// Whether ring `ring` stands on `platform` in what the view shows.
    [[nodiscard]] bool DrawnOn(int ring, PlatformIndex platform) const {
        return view.boxes.at(element::BoardRing(ring, platform)).height > 0;
    }

    /// Ticks while the test stands in for the player reading a box.
    void TickFor(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            presenter.Tick();
        }
    }

    ScratchDirectory scratch;
    RecordingView view;
    GamePresenter presenter{view};
};

TEST(GamePresenter, LoadColoursTheRingsOfTheSetAndStartsAGameWithItsTask) {
    const ScratchDirectory scratch;
    RecordingView view;
    GamePresenter presenter(view);
    presenter.Load(scratch.Write("pr.ini", kRedBytes + "\r\n" + kBlackBytes));

    EXPECT_EQ(view.calls, (std::vector<std::string>{"ClearLog", "Place",
                                                    "ShowMessage " + std::string(caption::kTaskBox)}));
    EXPECT_EQ(view.messages, std::vector<std::string>{message::TaskText(2)});
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        const bool inSet = ring <= 2;
        EXPECT_EQ(view.hidden.at(element::Preview(ring)), !inSet) << "preview of ring " << ring;
        EXPECT_EQ(view.backgrounds.at(element::Preview(ring)).has_value(), inSet)
            << "preview of ring " << ring;
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            EXPECT_EQ(view.backgrounds.at(element::BoardRing(ring, j)),
                      view.backgrounds.at(element::Preview(ring)))
                << "ring " << ring << " on platform " << j;
        }
    }
    EXPECT_EQ(view.backgrounds.at(element::Preview(1)), ColorFromCode("Кр"));
    EXPECT_EQ(view.backgrounds.at(element::Preview(2)), ColorFromCode("Чр"));
    EXPECT_GT(view.boxes.at(element::BoardRing(2, 0)).height, 0);
    EXPECT_EQ(view.boxes.at(element::BoardRing(3, 0)).height, 0);
}

// However long the task box stands open while the clock ticks, the game's time starts when the
// box is closed: at once for a modal box, or whenever a box that does not block is closed.
TEST_F(GamePresenterTest, TheClockStartsWhenTheTaskBoxIsClosed) {
    TickFor(2);
    view.whileMessageOpen = [&] { TickFor(90); };
    presenter.NewGame();
    view.clock.clear();
    TickFor(2);
    EXPECT_EQ(view.clock, (std::vector<std::string>{ClockText(0), ClockText(1)}));

    view.whileMessageOpen = nullptr;
    view.closeAtOnce = false;
    presenter.NewGame();
    view.clock.clear();
    TickFor(3);
    // Two seconds of the last game before the box, three under it.
    EXPECT_EQ(view.clock.back(), ClockText(4)) << "the clock stopped or restarted under the open task box";
    presenter.MessageClosed();
    view.clock.clear();
    TickFor(2);
    EXPECT_EQ(view.clock, (std::vector<std::string>{ClockText(0), ClockText(1)}));
}

// A box opened over another closes first; only the task box's close restarts the clock, as when
// modal boxes nest.
TEST_F(GamePresenterTest, BoxesOpenedOverEachOtherCloseInTurn) {
    view.closeAtOnce = false;
    TickFor(10);
    presenter.ShowHint();
    presenter.NewGame();
    presenter.ShowAbout();
    TickFor(5);
    presenter.MessageClosed();  // the about box
    TickFor(1);
    EXPECT_EQ(view.clock.back(), ClockText(15));
    presenter.MessageClosed();  // the task box
    TickFor(1);
    EXPECT_EQ(view.clock.back(), ClockText(0));
    TickFor(3);
    presenter.MessageClosed();  // the hint box, opened first
    presenter.MessageClosed();  // none is open: nothing happens
    TickFor(1);
    EXPECT_EQ(view.clock.back(), ClockText(4));
}

// Only the ring that moved changes place: its element leaves one platform and stands on another.
TEST_F(GamePresenterTest, AMoveIsLoggedAndOnlyTheMovedRingPlacedARefusedOneChangesNothing) {
    Drag(0, 2);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"LogEntryAdded 0", "Place"}));
    EXPECT_EQ(view.placed,
              (std::vector<Placement>{{element::BoardRing(3, 0), layout::RingBox(3, 0, 2, false)},
                                      {element::BoardRing(3, 2), layout::RingBox(3, 2, 1, true)}}));
    EXPECT_TRUE(DrawnOn(3, 2));
    EXPECT_FALSE(DrawnOn(3, 0));
    EXPECT_EQ(presenter.CurrentGame().Log().at(0), "01. Жл[1] - 3");

    view.calls.clear();
    Drag(0, 2);  // larger onto smaller
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(DrawnOn(2, 0));
    EXPECT_EQ(presenter.CurrentGame().Log().size(), 1U);

    Drag(0, 1);
    EXPECT_EQ(view.calls.at(0), "LogEntryAdded 1");
}

// The window empties its log while the game's entries are still there, so that a list reading
// them never meets a row that is gone.
TEST_F(GamePresenterTest, ANewGameClearsTheWindowsLogBeforeTheGamesAndPutsTheRingsBack) {
    Drag(0, 2);
    Drag(0, 1);
    std::size_t entriesWhileClearing = 0;
    view.whileClearing = [&] { entriesWhileClearing = presenter.CurrentGame().Log().size(); };
    view.calls.clear();
    presenter.NewGame();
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

TEST_F(GamePresenterTest, TheButtonsCommandsShowTheirBoxesStartAfreshAndClose) {
    Drag(0, 2);
    view.calls.clear();
    presenter.Click(Command::Hint);
    presenter.Click(Command::About);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowMessage " + std::string(caption::kHintBox),
                                                    "ShowMessage " + std::string(caption::kAboutBox)}));
    EXPECT_EQ(view.messages.back(), message::AboutText());
    EXPECT_EQ(view.messages.at(view.messages.size() - 2), message::HintText(3));
    EXPECT_EQ(presenter.CurrentGame().Log().size(), 1U);

    presenter.Click(Command::NewGame);
    EXPECT_TRUE(presenter.CurrentGame().Log().empty());
    view.calls.clear();
    presenter.Click(Command::Exit);
    EXPECT_EQ(view.calls, std::vector<std::string>{"Close"});
}

}  // namespace
}  // namespace test
}  // namespace tornela
