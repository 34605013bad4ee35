// SPDX-License-Identifier: MIT
#pragma once

// Workaround: on GNOME's mutter the game's message boxes stand where mutter puts any new window,
// the task box at the top left of the screen and the others below the game's window at its left
// edge, while X11, KDE and sway centre them. Mutter centres a window over its parent, or a window
// without one on the screen, only when it knows the window for a dialog, and on Wayland a client
// says so only through GTK's protocol (gtk_shell1, gtk_surface1.set_modal). Qt makes its boxes
// plain windows with a parent (xdg_toplevel.set_parent) and speaks no GTK protocol. Weston places
// every new window by its own rule and lets a client ask nothing of it.
// Seen in: Qt 6.4.2 as Debian 12 ships it, on mutter 43 (src/core/place.c, window_place_centered).
// Shown by: tests/e2e/gnome.sh (the task box in the middle of the screen, the hint box over the
// game's window).
// To delete: when Qt asks for dialogs as mutter understands them (xdg-dialog-v1, which mutter 45
// and later also read), take out the call in app/main.cpp and these two files.

namespace tornela {

/// Where the compositor offers gtk_shell1, marks every message box of the program a modal dialog
/// before it is first drawn, so that mutter centres it over the game's window, or on the screen
/// where it has no parent. Call once, after the application is made. Does nothing elsewhere.
void CentreBoxesOnMutter();

}  // namespace tornela
