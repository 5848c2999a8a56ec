/*
 * Works on the page and rectangle lists that the holder passes in and keeps no state of its own.
 * At and RectAt check the index, so the other functions can look up by index without a check of
 * their own. The lists hold raw pointers that Remove and RemoveAll delete, which makes the list
 * the owner of its pages.
 */
#include "KvTabPages.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvTabPage.h"

namespace KV {
namespace KvGui {
namespace TabPages {

int Count(PageList& arrPages)
{
    return static_cast<int>(arrPages.size());
}

bool Add(PageList& arrPages, KvTabPage* ptrPage)
{
    if (!ptrPage)
        return false;
    // Duplicates are not looked for: a page must be added just once, because RemoveAll deletes
    // through each entry.
    arrPages.push_back(ptrPage);
    return true;
}

KvTabPage* At(PageList& arrPages, int intIndex)
{
    if (intIndex < 0 || intIndex >= Count(arrPages))
        return nullptr;
    return arrPages.at(static_cast<unsigned int>(intIndex));
}

KvTabPage* Named(PageList& arrPages, const std::string& strName)
{
    if (strName.empty())
        return nullptr;
    for (int i = 0; i < Count(arrPages); ++i) {
        KvTabPage* ptrPage = At(arrPages, i);
        if (ptrPage && ptrPage->Get_strName() == strName)
            return ptrPage;
    }
    return nullptr;
}

KvCore::KvRectI RectAt(RectList& arrRects, int intIndex)
{
    if (intIndex < 0 || intIndex >= static_cast<int>(arrRects.size()))
        return KvCore::KvRectI(0, 0, 0, 0);
    return arrRects.at(static_cast<unsigned int>(intIndex));
}

void Remove(PageList& arrPages, int intIndex)
{
    KvTabPage* ptrPage = At(arrPages, intIndex);
    if (!ptrPage)
        return;
    // The entry goes before the page is deleted, so the list never holds a pointer to a deleted
    // page here.
    arrPages.removeAt(static_cast<unsigned int>(intIndex));
    delete ptrPage;
}

void RemoveAll(PageList& arrPages)
{
    for (int i = 0; i < Count(arrPages); ++i)
        delete At(arrPages, i);
    arrPages.clear();
}

void ShowOnly(PageList& arrPages, int intIndex)
{
    // Hiding comes first, so an index without a page leaves no page shown.
    for (int i = 0; i < Count(arrPages); ++i)
        if (KvTabPage* ptrPage = At(arrPages, i))
            ptrPage->SetVisible(false);
    if (KvTabPage* ptrPage = At(arrPages, intIndex))
        ptrPage->SetVisible(true);
}

void UseTabColours(KvCore::KvPainter* ptrPainter, bool blnSelected, const KvCore::KvPen& objPen,
                   const KvCore::KvBrush& objBack)
{
    KvCore::KvPen objTabPen =
        blnSelected ? KvCore::KvPen(KvCore::KvColor(0, 0, 255, 255), KvCore::SolidLine, 2.0f) : objPen;
    KvCore::KvBrush objTabBrush =
        blnSelected ? KvCore::KvBrush(KvCore::KvColor(250, 250, 120, 255), KvCore::SolidPattern) : objBack;
    // Both stay set after the return, ready for the PaintTab call that follows.
    ptrPainter->Set_objPen(objTabPen);
    ptrPainter->Set_objBrush(objTabBrush);
}

void PaintTab(KvCore::KvPainter* ptrPainter, KvCore::KvRectI& objTab, KvTabPage* ptrPage)
{
    ptrPainter->KvDrawRoundedRect(objTab, 10, false);
    if (ptrPage)
        ptrPainter->KvDrawStaticText(ptrPage->Get_strText(), static_cast<int>(objTab.xMin + 5),
                                     static_cast<int>(objTab.yMin), false);
}

void PaintPage(KvCore::KvPainter* ptrPainter, KvTabPage& objPage, const KvCore::KvRectI& objHolderFrame)
{
    const int intDX = gRound(static_cast<double>(objHolderFrame.xMin));
    const int intDY = gRound(static_cast<double>(objHolderFrame.yMin));
    // Page frames start at x 0, so the holder's origin is added for painting. With a holder at
    // (100, 40), a page top of 25 lands at 65. The move is undone afterwards, or the next tab
    // would be drawn shifted.
    ptrPainter->KvTranslate(intDX, intDY);
    objPage.OnPaint(ptrPainter);
    ptrPainter->KvTranslate(-intDX, -intDY);
}

} // namespace TabPages
} // namespace KvGui
} // namespace KV
