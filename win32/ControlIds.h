// SPDX-License-Identifier: MIT
#pragma once

// The identifiers of the window's elements, by which Windows and the tools that look at a running
// game tell them apart.

namespace tornela::control {

inline constexpr int kTime = 100;         // lblTime
inline constexpr int kMoveList = 101;     // List1
inline constexpr int kNewButton = 102;    // CmdNew
inline constexpr int kReferButton = 103;  // CmdRefer
inline constexpr int kAboutButton = 104;  // CmdAbout
inline constexpr int kEndButton = 105;    // CmdEnd
/// Label(j), Stolva(j) and Peg(j) are these plus the platform index j.
inline constexpr int kFirstPlatformCaption = 110;
inline constexpr int kFirstBaseArea = 120;
inline constexpr int kFirstPeg = 130;
/// Ring(i), the preview column, is this plus i.
inline constexpr int kPreviewBase = 140;
/// The board's ring element of ring K on platform j is this plus 10 K plus j.
inline constexpr int kBoardRingBase = 200;
/// tmr
inline constexpr unsigned kTimer = 1;

}  // namespace tornela::control
