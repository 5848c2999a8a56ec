// MessageBoxA: a queued test answer, zenity on X11, else a line on stderr.
#include <cstdio>
#include <string>

#include "comdlg/Script.h"
#include "comdlg/Zenity.h"
#include "internal.h"
#include "kernel/Process.h"
#include "kvplatform/comdlg.h"

namespace {

// The first and second button of each box type.
const int kButtons[][2] = {{IDOK, IDOK},       {IDOK, IDCANCEL}, {IDABORT, IDRETRY},
                           {IDYES, IDNO},      {IDYES, IDNO},    {IDRETRY, IDCANCEL}};

}  // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";
  unsigned buttons = type & MB_TYPEMASK;
  const int* choices = kButtons[buttons < 6 ? buttons : 0];
  if (auto scripted = kvp::comdlg::NextMessageBoxAnswer(body, title, type)) return *scripted;
  if (kvp::UsingX11() && kvp::ProgramOnPath("zenity")) {
    bool question = false;
    int status = kvp::RunProgram(kvp::comdlg::MessageBoxArguments(body, title, type, &question), "", nullptr);
    if (status == 0) return choices[0];
    if (status == 1 && question) return choices[1];
    if (status == 1) return choices[0];
  }
  std::fprintf(stderr, "%s: %s\n", title.c_str(), body.c_str());
  return choices[0];
}
