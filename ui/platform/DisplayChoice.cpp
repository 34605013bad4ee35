// SPDX-License-Identifier: MIT
#include "DisplayChoice.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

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

bool OnAWaylandDesktop() {
    const bool waylandSession = !Variable("WAYLAND_DISPLAY").empty() ||
                                Variable("XDG_SESSION_TYPE") == "wayland" ||
                                Variable("QT_QPA_PLATFORM").find("wayland") != std::string_view::npos;
    // Without XDG_RUNTIME_DIR the client library finds no socket and only complains on stderr.
    return waylandSession && !IsSet("WAYLAND_SOCKET") && IsSet("XDG_RUNTIME_DIR");
}

bool PlayerChoseTitleBars() {
    return IsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") || IsSet("QT_WAYLAND_DECORATION") ||
           IsSet("QT_WAYLAND_SHELL_INTEGRATION");
}

void SetUnlessSet(const char* name, const char* value) { ::setenv(name, value, 0); }

}  // namespace

WaylandPlan PlanWaylandStart() {
    const std::string_view platform = Variable("QT_QPA_PLATFORM");
    const bool otherPlatformChosen = !platform.empty() && platform.find("wayland") == std::string_view::npos;
    return {
        .askCompositor = !otherPlatformChosen && OnAWaylandDesktop(),
        .mayLeaveTitleBars = !PlayerChoseTitleBars(),
        .mayFallBackToX11 = platform.empty() && !Variable("DISPLAY").empty(),
    };
}

bool NoDisplayAtAll() {
    return Variable("DISPLAY").empty() && Variable("WAYLAND_DISPLAY").empty() && !IsSet("WAYLAND_SOCKET") &&
           Variable("QT_QPA_PLATFORM").empty();
}

std::string WaylandSocket() {
    const std::string_view name = Variable("WAYLAND_DISPLAY");
    const std::filesystem::path socket = name.empty() ? "wayland-0" : name;
    return socket.is_absolute() ? socket.string()
                                : (std::filesystem::path(Variable("XDG_RUNTIME_DIR")) / socket).string();
}

DisplayChoice ChooseDisplay() {
    if (NoDisplayAtAll()) {
        return {.goOn = false, .message = message::NoDisplayText()};
    }
    const WaylandPlan plan = PlanWaylandStart();
    if (!plan.askCompositor) {
        return {};
    }
    switch (AskWaylandCompositor(kAnswerLimit)) {
        case CompositorAnswer::NotAsked:
        case CompositorAnswer::LeavesTitleBarsToClients:
            return {};
        case CompositorAnswer::DrawsTitleBars:
            if (plan.mayLeaveTitleBars) {
                SetUnlessSet("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
            }
            return {};
        case CompositorAnswer::Unreachable:
        case CompositorAnswer::Silent:
            break;
    }
    if (plan.mayFallBackToX11) {
        SetUnlessSet("QT_QPA_PLATFORM", "xcb");
        return {.goOn = true, .message = message::SilentCompositorText(WaylandSocket(), true)};
    }
    return {.goOn = false, .message = message::SilentCompositorText(WaylandSocket(), false)};
}

}  // namespace tornela::platform
