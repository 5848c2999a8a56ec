#pragma once

namespace kvbench {

// Opens a 1000 x 600 window with bare Xlib, waits until it is shown, draws
// one text with cairo and syncs: 1 done, -1 no display.
int ShowBareFrame();

}  // namespace kvbench
