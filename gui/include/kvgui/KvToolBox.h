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

// Pages stacked like an accordion: a 25-pixel header per page across the
// full width, the open page's area under its own header, the later headers
// stacked at the bottom. A left press on a header opens its page.
//
// Presses and hit tests take the window point as it is, without an offset:
// right where the tool box's parent has its origin at the window's. A new
// frame takes effect at the next AddTabPage, SetSelTab or RemoveTabPage.
// Pages are owned as in the tab bar: removal deletes them, the destructor
// does not.
class KVGUI_EXPORT KvToolBox : public KvFrame {
public:
    explicit KvToolBox(KvCore::KvObject* ptrParent = nullptr);
    // A copy starts without pages: two holders of one page would both
    // delete it.
    KvToolBox(const KvToolBox& objSrc);
    KvToolBox& operator=(const KvToolBox& objSrc);
    ~KvToolBox() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    void AddTabPage(KvTabPage* ptrPage);
    KvTabPage* AtTabPage(int intIndex);
    KvTabPage* AtTabPage(const std::string& strName);
    KvCore::KvRectI AtTabPageRect(int intIndex);
    int GetSelTab() const { return m_intSelTab; }
    // Opens the page; no repaint (the press does that).
    void SetSelTab(int intIndex);
    void RemoveTabPage(int intIndex);
    // Also opens index 0 again, without a new layout.
    void RemoveAllTabPages();

    KEL::KelSignal00 m_sigSelTabChanged;

protected:
    void UpdateGeometry();

    int m_intSelTab;
    KEL::Kel1DList<KvTabPage*, KEL::KEL_BASE_PTR> m_arrTabPages;
    KEL::Kel1DList<KvCore::KvRectI, KEL::KEL_BASE> m_arrHeaderRects;
};

} // namespace KvGui
} // namespace KV
