// SPDX-License-Identifier: MIT
#pragma once

// Toolkit workaround: a UTF-8 character type for the X11 window title.
// Cause: window titles reach the X server twice. Qt writes _NET_WM_NAME as UTF-8 itself, and hands
//   WM_NAME to Xlib, which reads the UTF-8 bytes in the C library's current character type. Under
//   the C locale (LANG unset, as on a minimal system or in a container) Xlib takes each byte for a
//   Latin-1 character and stores WM_NAME as STRING garbage, which window managers and tools that
//   read WM_NAME show or fail to match. Qt takes every 8-bit text for UTF-8 anyway.
// Seen in: Qt 6.4.2, Debian 12.
// Shown by: tests/platform/X11TitleCharacterTypeTest.cpp, and tests/e2e/play.sh run under the C
//   locale (WM_NAME of the game's window).
// Deleting it: later Qt releases switch the character type to UTF-8 themselves; when the end-to-end
//   test under the C locale passes without the call in main.cpp, remove this file and its test.

namespace tornela::platform {

/// After QApplication has applied the environment's locale: when its character type is not
/// UTF-8, switches just the character type to C.UTF-8 (numbers, dates and messages stay).
void UseUtf8CharacterTypeForX11Titles();

}  // namespace tornela::platform
