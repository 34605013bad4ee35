// SPDX-License-Identifier: MIT
// How the game meets the display before Qt starts: the rules over the environment, and a
// compositor that never answers or answers with garbage, played by a socket of the test's own.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CaseName.h"
#include "DisplayChoice.h"
#include "EnvironmentScope.h"
#include "ScratchDirectory.h"
#include "WaylandPlanPrinter.h"

namespace tornela::platform {
namespace {

using test::EnvironmentScope;

// Every variable the rules look at; a case sets some, the rest are unset.
const std::vector<std::string> kVariables{
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "WAYLAND_SOCKET",
    "XDG_SESSION_TYPE",
    "XDG_RUNTIME_DIR",
    "QT_QPA_PLATFORM",
    "QT_WAYLAND_DISABLE_WINDOWDECORATION",
    "QT_WAYLAND_DECORATION",
    "QT_WAYLAND_SHELL_INTEGRATION",
};

struct Setting {
    std::string name;
    std::string value;
};

void SetOnly(EnvironmentScope& environment, const std::vector<Setting>& settings) {
    for (const std::string& name : kVariables) {
        environment.Set(name, std::nullopt);
    }
    for (const auto& [name, value] : settings) {
        environment.Set(name, value);
    }
}

struct PlanCase {
    std::string name;
    std::vector<Setting> settings;
    WaylandPlan plan;
    bool noDisplay = false;
};

void PrintTo(const PlanCase& planCase, std::ostream* out) { *out << planCase.name; }

class DisplayRulesTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(DisplayRulesTest, ThePlayersChoiceWins) {
    EnvironmentScope environment;
    SetOnly(environment, GetParam().settings);
    EXPECT_EQ(PlanWaylandStart(), GetParam().plan);
    EXPECT_EQ(NoDisplayAtAll(), GetParam().noDisplay);
}

const Setting kRuntime{"XDG_RUNTIME_DIR", "/run/user/1000"};
const Setting kWayland{"WAYLAND_DISPLAY", "wayland-1"};
const Setting kX11{"DISPLAY", ":0"};

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayRulesTest,
    ::testing::Values(
        PlanCase{"NothingAtAll", {}, {.mayLeaveTitleBars = true}, true},
        PlanCase{"RuntimeFolderOnly", {kRuntime}, {.mayLeaveTitleBars = true}, true},
        PlanCase{"X11Only", {kX11, kRuntime}, {.mayLeaveTitleBars = true, .mayFallBackToX11 = true}},
        PlanCase{"WaylandDesktop", {kWayland, kRuntime}, {.askCompositor = true, .mayLeaveTitleBars = true}},
        PlanCase{"WaylandDesktopWithXWayland",
                 {kWayland, kRuntime, kX11},
                 {.askCompositor = true, .mayLeaveTitleBars = true, .mayFallBackToX11 = true}},
        PlanCase{"WaylandSessionWithoutItsDisplayName",
                 {{"XDG_SESSION_TYPE", "wayland"}, kRuntime, kX11},
                 {.askCompositor = true, .mayLeaveTitleBars = true, .mayFallBackToX11 = true}},
        // Without the runtime folder the client library finds no socket.
        PlanCase{"WaylandWithoutRuntimeFolder",
                 {kWayland, kX11},
                 {.mayLeaveTitleBars = true, .mayFallBackToX11 = true}},
        // A handed-down connection can be used once, by Qt.
        PlanCase{"HandedDownConnection",
                 {{"WAYLAND_SOCKET", "3"}, kWayland, kRuntime},
                 {.mayLeaveTitleBars = true}},
        PlanCase{"PlayerChoseX11",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", "xcb"}},
                 {.mayLeaveTitleBars = true}},
        PlanCase{"PlayerChoseWayland",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", "wayland"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true}},
        PlanCase{"PlayerChoseWaylandBeforeX11",
                 {kWayland, kRuntime, {"QT_QPA_PLATFORM", "wayland;xcb"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true}},
        PlanCase{"PlayerChoseAPlatformWithoutADisplay",
                 {{"QT_QPA_PLATFORM", "offscreen"}},
                 {.mayLeaveTitleBars = true}},
        PlanCase{"PlayerChoseQtsTitleBars",
                 {kWayland, kRuntime, {"QT_WAYLAND_DISABLE_WINDOWDECORATION", "0"}},
                 {.askCompositor = true}},
        PlanCase{"PlayerChoseNoTitleBars",
                 {kWayland, kRuntime, {"QT_WAYLAND_DISABLE_WINDOWDECORATION", "1"}},
                 {.askCompositor = true}},
        PlanCase{"PlayerChoseADecorationPlugin",
                 {kWayland, kRuntime, {"QT_WAYLAND_DECORATION", "bradient"}},
                 {.askCompositor = true}},
        PlanCase{"PlayerChoseAShell",
                 {kWayland, kRuntime, {"QT_WAYLAND_SHELL_INTEGRATION", "xdg-shell"}},
                 {.askCompositor = true}}),
    test::CaseName{});

// A listening socket in a runtime folder of the test's own, standing for a compositor: it takes
// the connection and then says `reply`, or nothing, and never closes it while the test runs.
class StuckCompositorTest : public ::testing::Test {
protected:
    void Listen(std::optional<std::string> reply) {
        const std::string socket = (runtime.Path() / "wayland-stuck").string();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socket.copy(address.sun_path, sizeof address.sun_path - 1);
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listener_, 0);
        ASSERT_EQ(::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener_, 4), 0);
        answerer_ = std::thread([this, reply = std::move(reply)] {
            client_ = ::accept(listener_, nullptr, nullptr);
            if (client_ >= 0 && reply) {
                // A garbled reply that does not arrive whole is garbled all the same.
                [[maybe_unused]] const ssize_t written = ::write(client_, reply->data(), reply->size());
            }
        });
        SetOnly(environment,
                {{"XDG_RUNTIME_DIR", runtime.Path().string()}, {"WAYLAND_DISPLAY", "wayland-stuck"}});
    }

    void TearDown() override {
        if (answerer_.joinable()) {
            ::shutdown(listener_, SHUT_RDWR);
            answerer_.join();
        }
        ::close(client_);
        ::close(listener_);
    }

    test::ScratchDirectory runtime;
    EnvironmentScope environment;

private:
    int listener_ = -1;
    int client_ = -1;
    std::thread answerer_;
};

TEST_F(StuckCompositorTest, SilentCompositorIsPassedOverForX11) {
    Listen(std::nullopt);
    environment.Set("DISPLAY", ":0");
    const DisplayChoice choice = ChooseDisplay();
    EXPECT_TRUE(choice.goOn);
    EXPECT_NE(choice.message.find(runtime.Path() / "wayland-stuck"), std::string::npos) << choice.message;
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
}

TEST_F(StuckCompositorTest, GarbageIsNoAnswer) {
    Listen(std::string(64, '\xA5'));
    environment.Set("DISPLAY", ":0");
    EXPECT_TRUE(ChooseDisplay().goOn);
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
}

TEST_F(StuckCompositorTest, WithoutX11TheGameEnds) {
    Listen(std::nullopt);
    const DisplayChoice choice = ChooseDisplay();
    EXPECT_FALSE(choice.goOn);
    EXPECT_NE(choice.message.find(runtime.Path() / "wayland-stuck"), std::string::npos) << choice.message;
    EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
}

TEST_F(StuckCompositorTest, ThePlayersChoiceOfWaylandIsNotOverridden) {
    Listen(std::nullopt);
    environment.Set("DISPLAY", ":0");
    environment.Set("QT_QPA_PLATFORM", "wayland");
    EXPECT_FALSE(ChooseDisplay().goOn);
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "wayland");
}

TEST(DisplayChoice, NoDisplayEndsTheGameWithoutAsking) {
    EnvironmentScope environment;
    SetOnly(environment, {});
    const DisplayChoice choice = ChooseDisplay();
    EXPECT_FALSE(choice.goOn);
    EXPECT_NE(choice.message.find("DISPLAY"), std::string::npos) << choice.message;
}

}  // namespace
}  // namespace tornela::platform
