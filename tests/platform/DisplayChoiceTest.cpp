// SPDX-License-Identifier: MIT
// How the game meets the display before Qt starts: the rules over the environment, and a
// compositor that never answers or answers with garbage, played by a socket of the test's own.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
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
    "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION",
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
    // What the player is told where nothing can start; empty where something may.
    std::vector<std::string> refusal{};
};

void PrintTo(const PlanCase& planCase, std::ostream* out) { *out << planCase.name; }

class DisplayRulesTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(DisplayRulesTest, ThePlayersChoiceWins) {
    EnvironmentScope environment;
    SetOnly(environment, GetParam().settings);
    EXPECT_EQ(PlanWaylandStart(), GetParam().plan);
    const std::string refusal = NothingToStartOn();
    EXPECT_EQ(refusal.empty(), GetParam().refusal.empty()) << refusal;
    for (const std::string& words : GetParam().refusal) {
        EXPECT_NE(refusal.find(words), std::string::npos) << refusal;
    }
}

const Setting kRuntime{"XDG_RUNTIME_DIR", "/run/user/1000"};
const Setting kWayland{"WAYLAND_DISPLAY", "wayland-1"};
const Setting kX11{"DISPLAY", ":0"};
const std::string kNoDisplay = "(переменная DISPLAY)";
const std::string kNoX11 = "Для xcb нет дисплея X11";
const std::string kNoWayland = "Для wayland нет дисплея Wayland";

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayRulesTest,
    ::testing::Values(
        PlanCase{"NothingAtAll", {}, {.mayLeaveTitleBars = true}, {kNoDisplay}},
        PlanCase{"RuntimeFolderOnly", {kRuntime}, {.mayLeaveTitleBars = true}, {kNoDisplay}},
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
        // The player's list of platforms, tried in its order: Qt takes X11 wherever a display is
        // named, and any platform but the two displays' as it comes.
        PlanCase{"PlayerListedWaylandBeforeX11WithoutX11",
                 {kWayland, kRuntime, {"QT_QPA_PLATFORM", "wayland;xcb"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true}},
        PlanCase{"PlayerListedWaylandBeforeX11",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", "wayland;xcb"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true, .mayFallBackToX11 = true}},
        PlanCase{"PlayerListedWaylandBeforeX11OnAnX11Desktop",
                 {kRuntime, kX11, {"QT_QPA_PLATFORM", "wayland;xcb"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true, .mayFallBackToX11 = true}},
        PlanCase{"PlayerListedX11BeforeWayland",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", "xcb;wayland"}},
                 {.mayLeaveTitleBars = true}},
        PlanCase{"PlayerListedX11BeforeWaylandWithoutX11",
                 {kWayland, kRuntime, {"QT_QPA_PLATFORM", "xcb;wayland"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true}},
        PlanCase{"PlayerListedNamesInCapitalsWithArguments",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", ";Wayland-EGL:x;;XCB:y;"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true, .mayFallBackToX11 = true}},
        PlanCase{"PlayerListedAnotherPlatformBeforeWayland",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", "offscreen;wayland;xcb"}},
                 {.mayLeaveTitleBars = true}},
        PlanCase{"PlayerListedAnotherPlatformBetweenWaylandAndX11",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", "wayland;offscreen;xcb"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true}},
        // Wayland's default socket, wayland-0, may be in the runtime folder.
        PlanCase{"PlayerListedWaylandWithNoDisplayNamed",
                 {kRuntime, {"QT_QPA_PLATFORM", "wayland;xcb"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true}},
        PlanCase{"PlayerListedDisplaysWhereThereIsNone",
                 {{"QT_QPA_PLATFORM", "wayland;xcb"}},
                 {.mayLeaveTitleBars = true},
                 {"«wayland;xcb»", kNoX11, kNoWayland}},
        PlanCase{"PlayerChoseX11WithoutX11",
                 {kRuntime, {"QT_QPA_PLATFORM", "xcb"}},
                 {.mayLeaveTitleBars = true},
                 {kNoX11}},
        // A Wayland desktop without X11: the name of the Wayland display does not serve X11.
        PlanCase{"PlayerChoseX11OnWaylandWithoutX11",
                 {kWayland, kRuntime, {"QT_QPA_PLATFORM", "xcb"}},
                 {.mayLeaveTitleBars = true},
                 {kNoX11}},
        // A name Qt has no platform for is passed over by Qt, and where nothing is left it aborts.
        PlanCase{"PlayerNamedAnUnknownPlatform",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", "Wayflan"}},
                 {.mayLeaveTitleBars = true},
                 {"нет: wayflan.", "xcb", "wayland"}},
        PlanCase{"PlayerNamedAnUnknownWaylandPlatform",
                 {kWayland, kRuntime, {"QT_QPA_PLATFORM", "wayland-flan"}},
                 {.mayLeaveTitleBars = true},
                 {"нет: wayland-flan."}},
        PlanCase{"PlayerListedUnknownPlatformsAndX11WithoutX11",
                 {kWayland, kRuntime, {"QT_QPA_PLATFORM", "wayflan;xcb;xbc:x"}},
                 {.mayLeaveTitleBars = true},
                 {"нет: wayflan, xbc.", kNoX11}},
        PlanCase{"PlayerListedAnUnknownPlatformBeforeX11",
                 {kX11, kRuntime, {"QT_QPA_PLATFORM", "wayflan;xcb"}},
                 {.mayLeaveTitleBars = true}},
        PlanCase{"PlayerListedAnUnknownPlatformBeforeWayland",
                 {kWayland, kRuntime, kX11, {"QT_QPA_PLATFORM", "wayflan:x;wayland;xcb"}},
                 {.askCompositor = true, .mayLeaveTitleBars = true, .mayFallBackToX11 = true}},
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
                 {.askCompositor = true}},
        PlanCase{"PlayerChoseABufferIntegration",
                 {kWayland, kRuntime, {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "wayland-egl"}},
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

// What a compositor says to a client's first two requests, a registry (object 2) and a sync
// (object 3), as the Wayland wire format has it: each global of the list, then the sync's answer.
// One 32-bit word of the wire format, in the machine's byte order as Wayland sends it.
void AppendWord(std::string& bytes, std::uint32_t value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string GlobalsListed(const std::vector<std::string>& interfaces) {
    std::string bytes;
    const auto message = [&bytes](std::uint32_t object, const std::string& arguments) {
        AppendWord(bytes, object);
        AppendWord(bytes, static_cast<std::uint32_t>(8 + arguments.size()) << 16U);  // size, and opcode 0
        bytes += arguments;
    };
    std::uint32_t name = 0;
    for (const std::string& interface : interfaces) {
        std::string arguments;
        AppendWord(arguments, ++name);
        AppendWord(arguments, static_cast<std::uint32_t>(interface.size() + 1));
        arguments += interface;
        arguments.append(4 - interface.size() % 4, '\0');  // the string's NUL, padded to a word
        AppendWord(arguments, 1);                          // version
        message(2, arguments);                             // wl_registry.global
    }
    message(3, std::string(4, '\0'));  // wl_callback.done
    return bytes;
}

struct ListingCase {
    std::string name;
    bool decorationManager;  // the compositor draws title bars
    std::optional<Setting> playersChoice;
    bool drawTitleBars;
    std::optional<std::string> disableDecoration;  // QT_WAYLAND_DISABLE_WINDOWDECORATION as Qt finds it
};

void PrintTo(const ListingCase& listing, std::ostream* out) { *out << listing.name; }

class ListingCompositorTest : public StuckCompositorTest,
                              public ::testing::WithParamInterface<ListingCase> {};

// Qt's own title bar is never left on where it would bring in the EGL stack, unless the player
// asked for Qt's way.
TEST_P(ListingCompositorTest, TitleBarsAreTheCompositorsOrTheGames) {
    const ListingCase& listing = GetParam();
    std::vector<std::string> globals{"wl_compositor", "wl_shm", "xdg_wm_base"};
    if (listing.decorationManager) {
        globals.emplace_back("zxdg_decoration_manager_v1");
    }
    Listen(GlobalsListed(globals));
    if (listing.playersChoice) {
        environment.Set(listing.playersChoice->name, listing.playersChoice->value);
    }
    const DisplayChoice choice = ChooseDisplay();
    EXPECT_TRUE(choice.goOn);
    EXPECT_EQ(choice.message, "");
    EXPECT_EQ(choice.drawTitleBars, listing.drawTitleBars);
    const char* const disable = std::getenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
    EXPECT_EQ(disable != nullptr ? std::optional<std::string>(disable) : std::nullopt,
              listing.disableDecoration);
}

INSTANTIATE_TEST_SUITE_P(
    Compositors, ListingCompositorTest,
    ::testing::Values(ListingCase{"DrawsTitleBars", true, std::nullopt, false, "1"},
                      ListingCase{"LeavesTitleBarsToClients", false, std::nullopt, true, "1"},
                      ListingCase{"PlayerChoseQtsTitleBars", false,
                                  Setting{"QT_WAYLAND_DISABLE_WINDOWDECORATION", "0"}, false, "0"},
                      ListingCase{"PlayerChoseABufferIntegration", false,
                                  Setting{"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "wayland-egl"}, false,
                                  std::nullopt},
                      ListingCase{"PlayerChoseADecorationPlugin", true,
                                  Setting{"QT_WAYLAND_DECORATION", "bradient"}, false, std::nullopt}),
    test::CaseName{});

TEST_F(StuckCompositorTest, GarbageIsNoAnswer) {
    Listen(std::string(64, '\xA5'));
    environment.Set("DISPLAY", ":0");
    const DisplayChoice choice = ChooseDisplay();
    EXPECT_TRUE(choice.goOn);
    EXPECT_NE(choice.message.find("не отвечает"), std::string::npos) << choice.message;
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
}

// What the game does where the Wayland display named is unusable: a compositor that takes the
// connection and never answers, a socket's name that is stale, or no name at all with nothing at
// the default socket.
enum class Compositor { Silent, Missing, NoneNamed };

struct UnusableCase {
    std::string name;
    Compositor compositor;
    std::optional<std::string> platforms;  // QT_QPA_PLATFORM
    bool x11;                              // DISPLAY set
    bool goOn;
    std::optional<std::string> platformsAfter;  // QT_QPA_PLATFORM as Qt finds it
    std::string says;                           // in the message; empty: no message
};

void PrintTo(const UnusableCase& unusableCase, std::ostream* out) { *out << unusableCase.name; }

class UnusableCompositorTest : public StuckCompositorTest,
                               public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableCompositorTest, ThePlayersListDecides) {
    const UnusableCase& unusable = GetParam();
    if (unusable.compositor == Compositor::Silent) {
        Listen(std::nullopt);
    } else {
        SetOnly(environment, {{"XDG_RUNTIME_DIR", runtime.Path().string()}});
        if (unusable.compositor == Compositor::Missing) {
            environment.Set("WAYLAND_DISPLAY", "wayland-gone");
        }
    }
    environment.Set("QT_QPA_PLATFORM", unusable.platforms);
    environment.Set("DISPLAY", unusable.x11 ? std::optional<std::string>(":0") : std::nullopt);
    const DisplayChoice choice = ChooseDisplay();
    EXPECT_EQ(choice.goOn, unusable.goOn);
    const char* const platformsAfter = std::getenv("QT_QPA_PLATFORM");
    EXPECT_EQ(platformsAfter != nullptr ? std::optional<std::string>(platformsAfter) : std::nullopt,
              unusable.platformsAfter);
    if (unusable.says.empty()) {
        EXPECT_EQ(choice.message, "");
    } else {
        // The socket by its full path, as the client library looks for it.
        EXPECT_NE(choice.message.find((runtime.Path() / unusable.says).string()), std::string::npos)
            << choice.message;
    }
}

const std::string kSilent = "wayland-stuck не отвечает";
const std::string kMissing = "wayland-gone нет";

INSTANTIATE_TEST_SUITE_P(
    Compositors, UnusableCompositorTest,
    ::testing::Values(
        UnusableCase{"SilentPassedOverForX11", Compositor::Silent, std::nullopt, true, true, "xcb", kSilent},
        UnusableCase{"SilentWithoutX11", Compositor::Silent, std::nullopt, false, false, std::nullopt,
                     kSilent},
        // The player's own choice of Wayland alone is not overridden.
        UnusableCase{"SilentWithWaylandChosen", Compositor::Silent, "wayland", true, false, "wayland",
                     kSilent},
        UnusableCase{"SilentWithX11ListedAfter", Compositor::Silent, "wayland;xcb", true, true, "xcb",
                     kSilent},
        UnusableCase{"SilentWithTheRestOfTheListKept", Compositor::Silent,
                     "wayland-egl;xcb:x;wayland;minimal", true, true, "xcb:x;minimal", kSilent},
        UnusableCase{"SilentWithX11ListedAfterButNoX11", Compositor::Silent, "wayland;xcb", false, false,
                     "wayland;xcb", kSilent},
        // X11 first: Qt takes it, and the compositor is never asked.
        UnusableCase{"SilentWithX11ListedFirst", Compositor::Silent, "xcb;wayland", true, true, "xcb;wayland",
                     ""},
        UnusableCase{"SilentWithX11ListedFirstButNoX11", Compositor::Silent, "xcb;wayland", false, false,
                     "xcb;wayland", kSilent},
        UnusableCase{"MissingPassedOverForX11", Compositor::Missing, std::nullopt, true, true, "xcb",
                     kMissing},
        UnusableCase{"MissingWithX11ListedAfter", Compositor::Missing, "wayland;xcb", true, true, "xcb",
                     kMissing},
        UnusableCase{"MissingWithoutX11", Compositor::Missing, "wayland;xcb", false, false, "wayland;xcb",
                     kMissing},
        // A list that prefers Wayland where there is one, on an X11 desktop: X11, without a word.
        UnusableCase{"NoneNamedWithX11ListedAfter", Compositor::NoneNamed, "wayland;xcb", true, true, "xcb",
                     ""},
        UnusableCase{"NoneNamedWithoutX11", Compositor::NoneNamed, "wayland;xcb", false, false, "wayland;xcb",
                     "wayland-0 нет"}),
    test::CaseName{});

TEST(DisplayChoice, NoDisplayEndsTheGameWithoutAsking) {
    EnvironmentScope environment;
    SetOnly(environment, {});
    const DisplayChoice choice = ChooseDisplay();
    EXPECT_FALSE(choice.goOn);
    EXPECT_NE(choice.message.find("DISPLAY"), std::string::npos) << choice.message;
}

}  // namespace
}  // namespace tornela::platform
