#include "KvTabPages.h"

#include "kvgui/KvTabPage.h"

namespace KV {
namespace KvGui {
namespace TabPages {

int Count(PageList& arrPages)
{
    return static_cast<int>(arrPages.size());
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
    for (int i = 0; i < Count(arrPages); ++i)
        if (KvTabPage* ptrPage = At(arrPages, i))
            ptrPage->SetVisible(false);
    if (KvTabPage* ptrPage = At(arrPages, intIndex))
        ptrPage->SetVisible(true);
}

} // namespace TabPages
} // namespace KvGui
} // namespace KV
