// SPDX-License-Identifier: MIT
// Which desktops the game hides from Qt, so that Qt takes its generic theme, and that the player's
// own theme keeps the desktop in view.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DesktopTheme.h"
#include "EnvironmentScope.h"

namespace tornela::platform {
namespace {

using test::EnvironmentScope;

// Cleared before each case, so only the variables a case sets are seen.
const std::vector<std::string> kVariables{"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
                                          "DESKTOP_SESSION",     "GNOME_DESKTOP_SESSION_ID",
                                          "KDE_FULL_SESSION",    "QT_QPA_PLATFORMTHEME"};

struct Setting {
    std::string name;
    std::string value;
};

// One desktop set-up: the variables it sets, and whether the desktop should end up hidden from Qt.
struct ThemeCase {
    std::string name;
    std::vector<Setting> settings;
    bool hidden;  // the desktop is hidden from Qt
};

// Lets the test's report name a case by its name rather than by its bytes.
void PrintTo(const ThemeCase& themeCase, std::ostream* out) { *out << themeCase.name; }

class DesktopThemeTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(DesktopThemeTest, OnlyAGtkDesktopIsHiddenAndOnlyWithoutThePlayersTheme) {
    EnvironmentScope environment;
    // Clear all the variables first, so the outer environment leaks into no case.
    for (const std::string& name : kVariables) {
        environment.Set(name, std::nullopt);
    }
    for (const auto& [name, value] : GetParam().settings) {
        environment.Set(name, value);
    }
    KeepQtsGenericThemeOnGtkDesktops();
    // Where the case expects the desktop hidden, Qt must no longer see a GTK desktop; otherwise
    // either outcome passes.
    EXPECT_FALSE(QtSeesAGtkDesktop() && GetParam().hidden);
    for (const auto& [name, value] : GetParam().settings) {
        const char* const after = std::getenv(name.c_str());
        // XDG_SESSION_DESKTOP, KDE_FULL_SESSION and QT_QPA_PLATFORMTHEME must keep their values in
        // every case. Every other variable the case set must be gone when the desktop is hidden:
        // for GnomeSession, XDG_CURRENT_DESKTOP and DESKTOP_SESSION end unset, while
        // XDG_SESSION_DESKTOP stays "gnome".
        const bool kept = name == "XDG_SESSION_DESKTOP" || name == "KDE_FULL_SESSION" ||
                          name == "QT_QPA_PLATFORMTHEME" || !GetParam().hidden;
        EXPECT_EQ(after != nullptr ? std::optional<std::string>(after) : std::nullopt,
                  kept ? std::optional<std::string>(value) : std::nullopt)
            << name;
    }
}

const std::vector<Setting> kGnomeSession{
    {"XDG_CURRENT_DESKTOP", "GNOME"}, {"XDG_SESSION_DESKTOP", "gnome"}, {"DESKTOP_SESSION", "gnome"}};

// The settings are taken by value, so kGnomeSession itself stays as it is.
std::vector<Setting> With(std::vector<Setting> settings, const Setting& more) {
    settings.push_back(more);
    return settings;
}

// An empty QT_QPA_PLATFORMTHEME counts as no theme, so GNOME is still hidden. KDE_FULL_SESSION
// keeps the desktop in view even with the old GNOME variable set.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopThemeTest,
    ::testing::Values(
        ThemeCase{"GnomeSession", kGnomeSession, true},
        ThemeCase{"UbuntusGnome", {{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}, true},
        ThemeCase{"CinnamonInOtherLetters", {{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}}, true},
        ThemeCase{"OldGnomeSessionVariable", {{"GNOME_DESKTOP_SESSION_ID", "this-is-deprecated"}}, true},
        ThemeCase{"XfceSessionFile", {{"DESKTOP_SESSION", "/usr/share/xsessions/xfce"}}, true},
        ThemeCase{
            "KdeSession", {{"XDG_CURRENT_DESKTOP", "KDE"}, {"DESKTOP_SESSION", "plasmawayland"}}, false},
        ThemeCase{"KdeBeforeTheOldGnomeVariable",
                  {{"KDE_FULL_SESSION", "true"}, {"GNOME_DESKTOP_SESSION_ID", "x"}},
                  false},
        ThemeCase{"Sway", {{"XDG_CURRENT_DESKTOP", "sway"}}, false},
        ThemeCase{"PlayersTheme", With(kGnomeSession, {"QT_QPA_PLATFORMTHEME", "gtk3"}), false},
        ThemeCase{"PlayersEmptyThemeIsNone", With(kGnomeSession, {"QT_QPA_PLATFORMTHEME", ""}), true}),
    test::CaseName{});

}  // namespace
}  // namespace tornela::platform
