#pragma once

namespace kvbench {

// Opens a 1000 x 600 window with bare Xlib, waits until it is shown, draws
// one text with cairo and syncs: 1 done, -1 no display.
int ShowBareFrame();

// The start-up rows time a fresh process: this program started again with
// one argument, as a child that calls ReportFrame once its frame is on
// screen. The seconds from the start to that report; negative when no pipe
// could be made or the child never reported.
double TimeChildFrame(const char* szArgument);

// In such a child: tells the parent the frame is shown and leaves at once
// (no clean-up: the figure ends at the frame, and a quit pause would only
// delay the next run).
[[noreturn]] void ReportFrame();

}  // namespace kvbench
