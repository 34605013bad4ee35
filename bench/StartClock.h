// SPDX-License-Identifier: MIT
#pragma once

// What the start-up clocks preloaded into a program (first_frame_clock, first_map_clock) write
// when the program first shows something: two figures in nanoseconds, into the file that
// FIRST_FRAME_CLOCK_FILE names, the time since the epoch (CLOCK_REALTIME, as `date +%s%N` gives)
// and the processor time the process has used so far, all its threads together, which other work
// on the machine hardly changes. Only the first call of a process writes; a file already there
// is left alone, so that of several processes started together the first to show something
// counts.
void WriteStartClockOnce();
