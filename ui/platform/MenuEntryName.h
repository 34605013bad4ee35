// SPDX-License-Identifier: MIT
#pragma once

// How a desktop knows the game's windows: it looks for the menu entry named like the window's
// Wayland app id, or on X11 like its WM_CLASS, to show the entry's icon on the window and to group
// the window with the entry's launcher in a dash or task bar. Qt names the windows after the
// program's file, "tornela", unless told the entry's name.

namespace tornela {

/// Gives every window of the program, the message boxes too, the menu entry's name as its Wayland
/// app id and as the class of its X11 WM_CLASS. Call once, after the application is made and
/// before any window is shown.
void NameWindowsAfterTheMenuEntry();

}  // namespace tornela
