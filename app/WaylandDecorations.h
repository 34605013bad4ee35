#pragma once

// Window title bars on a Wayland desktop: drawn by the compositor where it offers to, so the game
// does not pay for Qt drawing its own.

namespace tornela {

/// To be called before the QApplication is made. Where the game may run natively on a Wayland
/// compositor that draws title bars itself (sway, KDE Plasma and the other wlroots compositors do;
/// weston and GNOME do not), and the player has chosen nothing about decorations, turns Qt's own
/// title bars off. Qt 6 loads the whole EGL stack on the first window shown only to ask whether
/// it could draw them, which triples the game's memory although it draws nothing with OpenGL.
void LeaveTitleBarsToACompositorThatDrawsThem();

}  // namespace tornela
