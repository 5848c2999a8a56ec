#pragma once
// The layer's own message box on the X11 display, for when zenity is not there.

#include <string>
#include <vector>

namespace kvp::comdlg {

// Shows a modal box with its own connection and waits: the index of the button
// chosen (Return takes the first, Escape and the close box the last), -1 when
// no box could be shown.
int RunX11MessageBox(const std::string& display, const std::string& text, const std::string& caption,
                     const std::vector<std::string>& labels);

}  // namespace kvp::comdlg
