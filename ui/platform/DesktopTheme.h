// SPDX-License-Identifier: MIT
#pragma once

// Workaround: on GNOME and the other GTK desktops Qt loads its GTK 3 platform theme, which starts
// GTK inside the game, with more memory and processor time to the first frame than the whole game
// takes elsewhere, and on X11 the OpenGL stack besides (BENCHMARKS.md). The game needs nothing of it: its
// fonts and colours are its own, its boxes have no icons and it opens no file dialogs; what the theme gives
// are the desktop's fonts, which change the type of the boxes and of the title bar. Qt picks the
// theme by the desktop it reads from the environment, and a theme the player names is only tried
// before the desktop's, never in its place.
// Seen in: Qt 6.4.2 as Debian 12 ships it (QGenericUnixTheme::themeNames, qt6-gtk-platformtheme).
// Shown by: tests/e2e/gnome.sh (no GTK in the game on mutter with GNOME's variables),
// tests/platform/DesktopThemeTest.cpp (a theme the player names keeps the desktop's variables),
// bench/wayland.sh.
// To delete: when Qt loads the GTK theme only where a program asks for the desktop's look, take out
// the call in app/main.cpp and these files.

namespace tornela::platform {

/// Where the player named no platform theme (QT_QPA_PLATFORMTHEME), hides a GTK desktop from Qt,
/// so that Qt takes its generic theme, as on a bare compositor: clears the variables Qt reads the
/// desktop from (XDG_CURRENT_DESKTOP, GNOME_DESKTOP_SESSION_ID, DESKTOP_SESSION), in the game's
/// own environment only. Call before the application is made.
void KeepQtsGenericThemeOnGtkDesktops();

/// Whether Qt takes the desktop that the environment names for one of GTK's.
[[nodiscard]] bool QtSeesAGtkDesktop();

}  // namespace tornela::platform
