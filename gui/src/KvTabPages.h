#pragma once
// What the tab bar and the tool box do alike with their page and rectangle
// lists: look pages up, delete them, and show only the selected one.

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvGui {

class KvTabPage;

namespace TabPages {

using PageList = KEL::Kel1DList<KvTabPage*, KEL::KEL_BASE_PTR>;
using RectList = KEL::Kel1DList<KvCore::KvRectI, KEL::KEL_BASE>;

int Count(PageList& arrPages);
// Null outside [0, count).
KvTabPage* At(PageList& arrPages, int intIndex);
// Null for an empty name; else the first page of that widget name.
KvTabPage* Named(PageList& arrPages, const std::string& strName);
// (0, 0, 0, 0) outside [0, count).
KvCore::KvRectI RectAt(RectList& arrRects, int intIndex);
// Deletes the page at a valid index and removes its entry.
void Remove(PageList& arrPages, int intIndex);
// Deletes every page and empties the list.
void RemoveAll(PageList& arrPages);
// Hides every page, then shows the one at the index.
void ShowOnly(PageList& arrPages, int intIndex);

} // namespace TabPages
} // namespace KvGui
} // namespace KV
