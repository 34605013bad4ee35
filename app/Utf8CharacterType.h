#pragma once

// Window titles reach the X server twice: Qt writes _NET_WM_NAME as UTF-8 itself, and hands
// WM_NAME to Xlib, which reads the UTF-8 bytes in the C library's current character type. Under
// the C locale (LANG unset, as on a minimal system or in a container) Xlib takes each byte for a
// Latin-1 character and stores WM_NAME as STRING garbage, which window managers and tools that
// read WM_NAME show or fail to match. Qt takes every 8-bit text for UTF-8 anyway; later Qt
// releases switch the character type to UTF-8 themselves.

namespace tornela {

/// After QApplication has applied the environment's locale: when its character type is not
/// UTF-8, switches just the character type to C.UTF-8 (numbers, dates and messages stay).
void UseUtf8CharacterType();

}  // namespace tornela
