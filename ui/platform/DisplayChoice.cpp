// SPDX-License-Identifier: MIT
#include "DisplayChoice.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "InstalledPlatforms.h"
#include "Messages.h"
#include "WaylandCompositor.h"

namespace tornela::platform {

namespace {

// A compositor answers its first request within milliseconds, even on a loaded machine.
constexpr std::chrono::milliseconds kAnswerLimit{1000};

std::string_view Variable(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsSet(const char* name) { return std::getenv(name) != nullptr; }

// Unknown: no installed platform of Qt's has the name.
enum class PlatformKind { Wayland, X11, Other, Unknown };

struct ListedPlatform {
    std::string_view entry;
    std::string name;
    PlatformKind kind;
};

// The plugins do not change while the game starts, and each look costs a read of every one.
const std::vector<std::string>& KnownPlatforms() {
    static const std::vector<std::string> known = InstalledPlatforms();
    return known;
}

// QT_QPA_PLATFORM as Qt reads it: platforms separated by semicolons, tried in that order until one
// starts, each a name (any case) perhaps followed by arguments after a colon. Qt's Wayland
// platforms are all named wayland-something.
std::vector<ListedPlatform> ListedPlatforms() {
    std::vector<ListedPlatform> platforms;
    std::string_view rest = Variable("QT_QPA_PLATFORM");
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
        if (entry.empty()) {
            continue;
        }
        std::string name(entry.substr(0, entry.find(':')));
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const PlatformKind kind = !std::ranges::binary_search(KnownPlatforms(), name) ? PlatformKind::Unknown
                                  : name.starts_with("wayland")                       ? PlatformKind::Wayland
                                  : name == "xcb"                                     ? PlatformKind::X11
                                                                                      : PlatformKind::Other;
        platforms.push_back({entry, std::move(name), kind});
    }
    return platforms;
}

bool HasX11Display() { return !Variable("DISPLAY").empty(); }

// Qt stops at a listed platform that starts: any platform but the two displays', X11 where a
// display is named. Wayland is what the game asks about itself.
bool QtWouldTake(const ListedPlatform& platform) {
    return platform.kind == PlatformKind::Other || (platform.kind == PlatformKind::X11 && HasX11Display());
}

// The environment names a Wayland display, as a Wayland desktop does.
bool WaylandDisplayNamed() {
    return !Variable("WAYLAND_DISPLAY").empty() || Variable("XDG_SESSION_TYPE") == "wayland";
}

// Without XDG_RUNTIME_DIR the client library finds no socket and only complains on stderr.
bool CanAskCompositor() { return !IsSet("WAYLAND_SOCKET") && IsSet("XDG_RUNTIME_DIR"); }

// A listed Wayland platform may still find the default socket, wayland-0, in the runtime folder.
bool MayFindWayland() { return WaylandDisplayNamed() || IsSet("WAYLAND_SOCKET") || IsSet("XDG_RUNTIME_DIR"); }

// Whether Qt may start the platform: Wayland is then asked about by the game itself.
bool MayStart(const ListedPlatform& platform) {
    return QtWouldTake(platform) || (platform.kind == PlatformKind::Wayland && MayFindWayland());
}

// Each of these decides, in Qt, whether and how Qt draws title bars.
bool PlayerChoseTitleBars() {
    return IsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") || IsSet("QT_WAYLAND_DECORATION") ||
           IsSet("QT_WAYLAND_SHELL_INTEGRATION") || IsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
}

void SetUnlessSet(const char* name, const char* value) { ::setenv(name, value, 0); }

// What Qt is to try in place of a compositor passed over: the player's list without its Wayland
// platforms, or X11 where the player listed none.
void PassOverWayland() {
    std::string rest;
    for (const ListedPlatform& platform : ListedPlatforms()) {
        if (platform.kind != PlatformKind::Wayland) {
            rest.append(rest.empty() ? "" : ";").append(platform.entry);
        }
    }
    ::setenv("QT_QPA_PLATFORM", rest.empty() ? "xcb" : rest.c_str(), 1);
}

}  // namespace

WaylandPlan PlanWaylandStart() {
    const std::vector<ListedPlatform> listed = ListedPlatforms();
    WaylandPlan plan{.mayLeaveTitleBars = !PlayerChoseTitleBars()};
    if (listed.empty()) {
        plan.askCompositor = WaylandDisplayNamed() && CanAskCompositor();
        plan.mayFallBackToX11 = HasX11Display();
        return plan;
    }
    const auto wayland = std::ranges::find(listed, PlatformKind::Wayland, &ListedPlatform::kind);
    if (wayland == listed.end() || std::any_of(listed.begin(), wayland, QtWouldTake)) {
        return plan;
    }
    plan.askCompositor = CanAskCompositor();
    const auto next = std::find_if(wayland, listed.end(), QtWouldTake);
    plan.mayFallBackToX11 = next != listed.end() && next->kind == PlatformKind::X11;
    return plan;
}

std::string NothingToStartOn() {
    const std::vector<ListedPlatform> listed = ListedPlatforms();
    if (listed.empty()) {
        const bool noDisplay = !HasX11Display() && !WaylandDisplayNamed() && !IsSet("WAYLAND_SOCKET");
        return noDisplay ? message::NoDisplayText() : "";
    }
    if (std::ranges::any_of(listed, MayStart)) {
        return "";
    }
    message::UnstartablePlatforms why;
    for (const ListedPlatform& platform : listed) {
        switch (platform.kind) {
            case PlatformKind::X11:
                why.x11WithoutDisplay = true;
                break;
            case PlatformKind::Wayland:
                why.waylandWithoutDisplay = true;
                break;
            case PlatformKind::Unknown:
                why.unknown.push_back(platform.name);
                break;
            case PlatformKind::Other:
                break;
        }
    }
    if (!why.unknown.empty()) {
        why.installed = KnownPlatforms();
    }
    return message::UnstartablePlatformsText(Variable("QT_QPA_PLATFORM"), why);
}

std::string WaylandSocket() {
    const std::string_view name = Variable("WAYLAND_DISPLAY");
    const std::filesystem::path socket = name.empty() ? "wayland-0" : name;
    return socket.is_absolute() ? socket.string()
                                : (std::filesystem::path(Variable("XDG_RUNTIME_DIR")) / socket).string();
}

DisplayChoice ChooseDisplay() {
    if (std::string nothing = NothingToStartOn(); !nothing.empty()) {
        return {.goOn = false, .message = std::move(nothing)};
    }
    const WaylandPlan plan = PlanWaylandStart();
    if (!plan.askCompositor) {
        return {};
    }
    message::CompositorFault fault = message::CompositorFault::Silent;
    const CompositorAnswer answer = AskWaylandCompositor(kAnswerLimit);
    switch (answer) {
        case CompositorAnswer::NotAsked:
            return {};
        case CompositorAnswer::DrawsTitleBars:
        case CompositorAnswer::LeavesTitleBarsToClients:
            if (!plan.mayLeaveTitleBars) {
                return {};
            }
            SetUnlessSet("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
            return {.goOn = true,
                    .message = "",
                    .drawTitleBars = answer == CompositorAnswer::LeavesTitleBarsToClients};
        case CompositorAnswer::Unreachable:
            fault = message::CompositorFault::Missing;
            break;
        case CompositorAnswer::Silent:
            break;
    }
    if (!plan.mayFallBackToX11) {
        return {.goOn = false, .message = message::UnusableCompositorText(WaylandSocket(), fault, false)};
    }
    // A list that puts Wayland first only where there is one needs no word where there is none.
    const bool worthSaying = fault == message::CompositorFault::Silent || WaylandDisplayNamed();
    PassOverWayland();
    return {.goOn = true,
            .message = worthSaying ? message::UnusableCompositorText(WaylandSocket(), fault, true) : ""};
}

}  // namespace tornela::platform
