#pragma once
// What the tab bar and the tool box do alike with their page and rectangle
// lists: add, look up and delete pages, show only the selected one, and
// paint the pages' tabs and the open page.

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvCore {
class KvBrush;
class KvPainter;
class KvPen;
} // namespace KvCore

namespace KvGui {

class KvTabPage;

namespace TabPages {

using PageList = KEL::Kel1DList<KvTabPage*, KEL::KEL_BASE_PTR>;
using RectList = KEL::Kel1DList<KvCore::KvRectI, KEL::KEL_BASE>;

int Count(PageList& arrPages);
// Appends a page; false, and nothing added, for a null one.
bool Add(PageList& arrPages, KvTabPage* ptrPage);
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

// The holder's pen and back brush for a tab, a wide blue pen on yellow for
// the selected one.
void UseTabColours(KvCore::KvPainter* ptrPainter, bool blnSelected, const KvCore::KvPen& objPen,
                   const KvCore::KvBrush& objBack);
// A rounded tab and, with a page, the page's title 5 right of its left edge.
void PaintTab(KvCore::KvPainter* ptrPainter, KvCore::KvRectI& objTab, KvTabPage* ptrPage);
// The page in its holder's coordinates: moved to the holder frame's origin.
void PaintPage(KvCore::KvPainter* ptrPainter, KvTabPage& objPage, const KvCore::KvRectI& objHolderFrame);

} // namespace TabPages
} // namespace KvGui
} // namespace KV
