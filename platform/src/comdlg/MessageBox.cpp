// MessageBoxA: a queued test answer, else the display's message box; where
// the display shows none, a line on stderr.
#include <cstdio>
#include <string>
#include <vector>

#include "comdlg/Script.h"
#include "kvplatform/comdlg.h"
#include "window/DisplayDriver.h"

namespace {

// The two vectors run in parallel: labels[i] is the text of the button that returns ids[i].
struct Buttons {
  std::vector<int> ids;
  std::vector<std::string> labels;
};

// The order matters, because the driver reports a button by its index. Unlisted types fall back to
// a single OK, so ids is never empty.
Buttons ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, IDCANCEL}, {"OK", "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, IDRETRY, IDIGNORE}, {"Abort", "Retry", "Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, IDNO, IDCANCEL}, {"Yes", "No", "Cancel"}};
    case MB_YESNO: return {{IDYES, IDNO}, {"Yes", "No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, IDCANCEL}, {"Retry", "Cancel"}};
    default: return {{IDOK}, {"OK"}};
  }
}

}  // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";
  Buttons buttons = ButtonsOf(type);
  // A queued answer is returned as it stands, without checking that the box has such a button.
  if (auto scripted = kvp::comdlg::NextMessageBoxAnswer(body, title, type)) return *scripted;
  int chosen = kvp::Driver().ShowMessageBox(body, title, type, buttons.labels);
  // For MB_YESNO index 1 gives IDNO. A negative or too large index means no button was chosen, and
  // the text goes to stderr.
  if (chosen >= 0 && static_cast<size_t>(chosen) < buttons.ids.size()) return buttons.ids[static_cast<size_t>(chosen)];
  std::fprintf(stderr, "%s: %s\n", title.c_str(), body.c_str());
  // With nothing shown, the first button counts as pressed, such as IDABORT for
  // MB_ABORTRETRYIGNORE.
  return buttons.ids[0];
}
