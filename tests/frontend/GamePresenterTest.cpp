// SPDX-License-Identifier: MIT
// The game's flow as every front end gets it: what a window is asked to show after each command
// and event, in what order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Captions.h"
#include "ClockText.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "Messages.h"
#include "RingSetTestData.h"
#include "ScratchDirectory.h"

namespace tornela::test {
namespace {

// A window that writes down what it is asked to do.
class RecordingView final : public GameView {
public:
    void ColourRings(const RingColours& given) override {
        calls.emplace_back("ColourRings");
        colours = given;
    }
    void DrawRings(const RingPlaces& given) override {
        calls.emplace_back("DrawRings");
        places = given;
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
    }

    std::vector<std::string> calls;
    std::vector<std::string> messages;
    std::vector<std::string> clock;
    RingColours colours{};
    RingPlaces places{};
    std::function<void()> whileMessageOpen;
    std::function<void()> whileClearing;
};

class GamePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        presenter.Load(scratch.Write("pr.ini", kRedBytes + "\r\n" + kOrangeBytes + "\r\n" + kYellowBytes));
        view.calls.clear();
    }

    void Drag(PlatformIndex from, PlatformIndex to) {
        presenter.Press(from);
        presenter.Release(to);
    }

    /// Whether ring `ring` stands on `platform` in what the view was last asked to draw.
    [[nodiscard]] bool DrawnOn(int ring, PlatformIndex platform) const {
        return view.places.at(ring).at(platform).height > 0;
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

    EXPECT_EQ(view.calls, (std::vector<std::string>{"ColourRings", "ClearLog", "DrawRings",
                                                    "ShowMessage " + std::string(caption::kTaskBox)}));
    EXPECT_EQ(view.messages, std::vector<std::string>{message::TaskText(2)});
    EXPECT_EQ(view.colours.at(1), ColorFromCode("Кр"));
    EXPECT_EQ(view.colours.at(2), ColorFromCode("Чр"));
    for (int ring = 3; ring <= kMaxRings; ++ring) {
        EXPECT_FALSE(view.colours.at(ring).has_value()) << ring;
    }
    EXPECT_GT(view.places.at(1).at(0).height, 0);
    EXPECT_GT(view.places.at(2).at(0).height, 0);
    EXPECT_EQ(view.places.at(3).at(0).height, 0);
}

// However long the task box stands open while the clock ticks, the game's time starts when the
// box is closed.
TEST_F(GamePresenterTest, TheClockStartsWhenTheTaskBoxIsClosed) {
    presenter.Tick();
    presenter.Tick();
    view.whileMessageOpen = [&] {
        for (int second = 0; second < 90; ++second) {
            presenter.Tick();
        }
    };
    presenter.NewGame();
    view.clock.clear();
    presenter.Tick();
    presenter.Tick();
    EXPECT_EQ(view.clock, (std::vector<std::string>{ClockText(0), ClockText(1)}));
}

TEST_F(GamePresenterTest, AMoveIsLoggedAndDrawnARefusedOneOnlyDrawn) {
    Drag(0, 2);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"LogEntryAdded 0", "DrawRings"}));
    EXPECT_TRUE(DrawnOn(3, 2));
    EXPECT_FALSE(DrawnOn(3, 0));
    EXPECT_EQ(presenter.CurrentGame().Log().at(0), "01. Жл[1] - 3");

    view.calls.clear();
    Drag(0, 2);  // larger onto smaller
    EXPECT_EQ(view.calls, std::vector<std::string>{"DrawRings"});
    EXPECT_TRUE(DrawnOn(2, 0));
    EXPECT_EQ(presenter.CurrentGame().Log().size(), 1U);

    Drag(0, 1);
    EXPECT_EQ(view.calls.at(1), "LogEntryAdded 1");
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
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ColourRings", "ClearLog", "DrawRings",
                                                    "ShowMessage " + std::string(caption::kTaskBox)}));
    for (int ring = 1; ring <= 3; ++ring) {
        EXPECT_TRUE(DrawnOn(ring, 0)) << ring;
    }
}

TEST_F(GamePresenterTest, HintAndAboutShowTheirBoxes) {
    presenter.ShowHint();
    presenter.ShowAbout();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowMessage " + std::string(caption::kHintBox),
                                                    "ShowMessage " + std::string(caption::kAboutBox)}));
    EXPECT_EQ(view.messages.back(), message::AboutText());
    EXPECT_EQ(view.messages.at(view.messages.size() - 2), message::HintText(3));
}

}  // namespace
}  // namespace tornela::test
