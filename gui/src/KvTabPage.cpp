/*
 * Paints a page's background and then whatever the base widget paints, and finds the tab bar or
 * tool box that holds it through its parent.
 */
#include "kvgui/KvTabPage.h"

#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvToolBox.h"

namespace KV {
namespace KvGui {

KvTabPage::KvTabPage(KvCore::KvObject* ptrParent) : KvWidget(ptrParent)
{
    m_strType = "KvTabPage";
}

KvTabPage::~KvTabPage() = default;

int KvTabPage::HandleEvent(KvCore::KvEvent* /*ptrEvent*/)
{
    return 0;
}

int KvTabPage::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvPen objPen = Get_objPen();
    KvCore::KvBrush objBackBrush = Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBackBrush);
    // The background goes first, or it would cover what the base class paints.
    ptrPainter->KvDrawRect(m_objFrame, false);
    return KvWidget::OnPaint(ptrPainter);
}

KvTabBar* KvTabPage::GetTabBarPtr() const
{
    // Null when the parent is some other type or there is none.
    return dynamic_cast<KvTabBar*>(Get_ptrParent());
}

KvToolBox* KvTabPage::GetToolBoxPtr() const
{
    return dynamic_cast<KvToolBox*>(Get_ptrParent());
}

} // namespace KvGui
} // namespace KV
