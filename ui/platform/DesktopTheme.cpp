// SPDX-License-Identifier: MIT
#include "DesktopTheme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace tornela::platform {

namespace {

// The desktops for which Qt tries its GTK 3 theme first.
constexpr std::array<std::string_view, 6> kGtkDesktops{"GNOME", "X-CINNAMON", "UNITY",
                                                       "MATE",  "XFCE",       "LXDE"};

std::string Variable(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

// The desktop as Qt reads it from the environment, in its order: XDG_CURRENT_DESKTOP, a list of
// names separated by colons, then the older variables of KDE and GNOME, then the last part of
// DESKTOP_SESSION, which can be a path of a session file.
std::string DesktopAsQtReadsIt() {
    std::string current = Variable("XDG_CURRENT_DESKTOP");
    if (!current.empty()) {
        return Upper(std::move(current));
    }
    if (!Variable("KDE_FULL_SESSION").empty()) {
        return "KDE";
    }
    if (!Variable("GNOME_DESKTOP_SESSION_ID").empty()) {
        return "GNOME";
    }
    const std::string session = std::filesystem::path(Variable("DESKTOP_SESSION")).filename().string();
    return session == "gnome" ? "GNOME" : session == "xfce" ? "XFCE" : "";
}

}  // namespace

bool QtSeesAGtkDesktop() {
    const std::string desktop = DesktopAsQtReadsIt();
    std::string_view names = desktop;
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(':'));
        if (std::ranges::find(kGtkDesktops, name) != kGtkDesktops.end()) {
            return true;
        }
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    return false;
}

void KeepQtsGenericThemeOnGtkDesktops() {
    if (!Variable("QT_QPA_PLATFORMTHEME").empty() || !QtSeesAGtkDesktop()) {
        return;
    }
    for (const char* const name : {"XDG_CURRENT_DESKTOP", "GNOME_DESKTOP_SESSION_ID", "DESKTOP_SESSION"}) {
        ::unsetenv(name);
    }
}

}  // namespace tornela::platform
