#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

class KvTabPage;

// Pages under a 25-pixel strip of equally wide tabs, between two arrow
// buttons that scroll the strip by one tab. A left press on a tab selects
// its page and hides the others. The bar paints and hit-tests the selected
// page itself; pages are framed in the bar's own coordinates.
//
// AddTabPage hands a page over; RemoveTabPage and RemoveAllTabPages delete
// pages (not their content) and leave the selected and first visible
// indexes as they are, so the selected page may then be missing. The
// destructor deletes no page.
class KVGUI_EXPORT KvTabBar : public KvFrame {
public:
    explicit KvTabBar(KvCore::KvObject* ptrParent = nullptr);
    // A copy starts without pages: two holders of one page would both
    // delete it.
    KvTabBar(const KvTabBar& objSrc);
    KvTabBar& operator=(const KvTabBar& objSrc);
    ~KvTabBar() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // Null is ignored.
    void AddTabPage(KvTabPage* ptrPage);
    // Null outside [0, count), or for an empty or unknown name.
    KvTabPage* AtTabPage(int intIndex);
    KvTabPage* AtTabPage(const std::string& strName);
    // (0, 0, 0, 0) outside [0, count).
    KvCore::KvRectI AtTabPageRect(int intIndex);
    int CountTabs();
    int GetSelTab() const { return m_intSelTab; }
    KvTabPage* GetSelTabPage();
    int Get_intTabWidth() const { return m_intTabWidth; }
    // No new layout until UpdateGeometry.
    void Set_intTabWidth(int intTabWidth);
    // Indexes outside [0, count) are ignored.
    void SetSelTab(int intIndex);
    void IncrementTabVisible();
    void DecrementTabVisible();
    void RemoveTabPage(int intIndex);
    void RemoveAllTabPages();
    void UpdateGeometry();

protected:
    int m_intTabWidth;

public:
    KEL::KelSignal00 m_sigSelTabChanged;

protected:
    int m_intSelTab;
    int m_intFirstVisibleTab;
    KvCore::KvRectI m_objRightArrowRect;
    KvCore::KvRectI m_objLeftArrowRect;
    KvCore::KvRectI m_objTabStripRect;
    KEL::Kel1DList<KvTabPage*, KEL::KEL_BASE_PTR> m_arrTabPages;
    KEL::Kel1DList<KvCore::KvRectI, KEL::KEL_BASE> m_arrTabRects;
};

} // namespace KvGui
} // namespace KV
