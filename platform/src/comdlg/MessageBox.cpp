// MessageBoxA: a queued test answer; on X11 zenity, else the layer's own box;
// otherwise a line on stderr.
#include <cstdio>
#include <string>
#include <vector>

#include "comdlg/Script.h"
#include "comdlg/X11MessageBox.h"
#include "comdlg/Zenity.h"
#include "internal.h"
#include "kernel/Process.h"
#include "kvplatform/comdlg.h"

namespace {

struct Buttons {
  std::vector<int> ids;
  std::vector<std::string> labels;
};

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
  if (auto scripted = kvp::comdlg::NextMessageBoxAnswer(body, title, type)) return *scripted;
  if (kvp::UsingX11()) {
    if (kvp::ProgramOnPath("zenity")) {
      std::vector<std::string> two(buttons.labels.begin(), buttons.labels.begin() + (buttons.labels.size() > 1 ? 2 : 1));
      int status = kvp::RunProgram(kvp::comdlg::MessageBoxArguments(body, title, type, two), "", nullptr);
      if (status == 0 || status == 1) return buttons.ids[static_cast<size_t>(status) < two.size() ? status : 0];
    }
    int chosen = kvp::comdlg::RunX11MessageBox(kvp::X11DisplayName(), body, title, buttons.labels);
    if (chosen >= 0) return buttons.ids[static_cast<size_t>(chosen)];
  }
  std::fprintf(stderr, "%s: %s\n", title.c_str(), body.c_str());
  return buttons.ids[0];
}
