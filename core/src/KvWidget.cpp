/*
 * Keeps a tree of widgets, each with a frame, state flags and a child list, and moves painting,
 * events and focus hits through it. Events and repaint requests climb to the root, whose event
 * manager takes them, while painting, visibility and focus hits go down through the children. Root
 * and manager are cached on first use, and the destructor drops those caches in the widgets below.
 * Frames are in the parent's coordinates, so RequestOffset has to sum the origins of the
 * ancestors. Tree walks go over a copy of the child list taken under its lock.
 */
#include "kvcore/KvWidget.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "KvGuardedCall.h"
#include "kelbase/KelSpinLockScope.h"
#include "kvcore/KvEventManager.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvCore {

// One pop-up pointer is shared by all widgets, whatever window they belong to, so SetFocusWidget
// compares event managers before it passes a point on.
std::atomic<KvWidget*> KvWidget::m_ptrTopWidget{nullptr};

// A new widget is visible but not enabled. Passing a parent here does not enter the widget in that
// parent's child list; AddSubWidget does that.
KvWidget::KvWidget(KvObject* ptrParent)
    : KvObject(ptrParent), m_blnFocus(false), m_blnModal(true), m_blnFullScreen(false), m_blnIsActiveWin(false),
      m_blnMinimized(false), m_blnMaximized(false), m_blnAcceptsDrops(false), m_blnAutoFillBackground(false),
      m_winID(nullptr), m_intWinFlags(0), m_objContextPolicy(NoContextMenu), m_objFocusPolicy(NoFocus),
      m_intPaintOrder(-1), m_intTabOrder(-1), m_intMinHeight(-1), m_intMaxHeight(-1), m_intMinWidth(-1),
      m_intMaxWidth(-1), m_blnVisible(true), m_blnEnabled(false), m_ptrRootWidget(nullptr),
      m_ptrEventManager(nullptr)
{
    m_strType = "KvWidget";
    // The setter also sets m_blnModified, so a new widget already counts as modified.
    Set_objBackBrush(KvBrush(KvColor(200, 200, 200, 255), SolidPattern));
}

// The cached root and event manager are copied along with the rest, and the copy is not entered in
// any parent's child list.
KvWidget::KvWidget(const KvWidget&) = default;
KvWidget& KvWidget::operator=(const KvWidget&) = default;

KvWidget::~KvWidget()
{
    // Nothing may reach this widget once it is gone: the parent's list, the
    // pop-up layer, the managers' focus and registrations, and the parent
    // pointers and caches of the widgets below (which stay alive, unowned).
    if (KvWidget* ptrParent = GetParentWidget())
        ptrParent->RemoveSubWidget(this);
    KvWidget* ptrTop = GetTopWidget();
    // A pop-up anywhere below this widget is dropped too. The exchange succeeds only while the
    // pointer still holds the pop-up just examined, so one set meanwhile by another thread stays.
    if (ptrTop && ptrTop->IsInSubtreeOf(this))
        m_ptrTopWidget.compare_exchange_strong(ptrTop, nullptr);
    KvEventManager::ForgetWidget(this);
    for (KvWidget* ptrChild : SnapshotSubWidgets()) {
        if (!ptrChild)
            continue;
        // A child that already has another parent keeps it.
        if (ptrChild->m_ptrParent == this)
            ptrChild->m_ptrParent = nullptr;
        ptrChild->ForgetCachesBelow();
    }
    m_strType.clear();
    m_strText.clear();
}

// Clears the cached root and event manager in this whole subtree, so that the next use looks them
// up again through the parent pointers. The destructor calls it on each child after cutting the
// parent link; otherwise the caches could still lead to a destroyed root.
void KvWidget::ForgetCachesBelow()
{
    // A widget that is its own root did not get this pointer from above, so it stays valid.
    if (m_ptrRootWidget != this)
        m_ptrRootWidget = nullptr;
    m_ptrEventManager = nullptr;
    for (KvWidget* ptrChild : SnapshotSubWidgets()) {
        if (ptrChild)
            ptrChild->ForgetCachesBelow();
    }
}

int KvWidget::HandleEvent(KvEvent* /*ptrEvent*/)
{
    return 0;
}

void KvWidget::Set_strText(const std::string& strText)
{
    m_strText = strText;
}

// Keeps m_objPos equal to the frame's top left corner. Set_objPos changes only m_objPos, so a move
// has to go through the frame.
void KvWidget::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
    m_objPos.x = objFrame.xMin;
    m_objPos.y = objFrame.yMin;
}

// Climbs the parents recursively and caches the answer at every level passed. A widget without a
// parent or a cached root gives null, and null is not kept as an answer: the next call climbs
// again, so a widget attached later still finds its root.
KvWidget* KvWidget::GetRootWidget()
{
    if (m_ptrRootWidget)
        return m_ptrRootWidget;
    if (KvWidget* ptrParent = GetParentWidget()) {
        m_ptrRootWidget = ptrParent->GetRootWidget();
        return m_ptrRootWidget;
    }
    return nullptr;
}

// Asks the root once and caches its manager. A null answer is asked for again on the next call.
KvEventManager* KvWidget::GetEventManager()
{
    if (m_ptrEventManager)
        return m_ptrEventManager;
    if (!m_ptrRootWidget)
        GetRootWidget();
    // A root that does not answer for itself (a dialog being destroyed runs
    // this base version) has no manager to give.
    if (!m_ptrRootWidget || m_ptrRootWidget == this)
        return nullptr;
    m_ptrEventManager = m_ptrRootWidget->GetEventManager();
    return m_ptrEventManager;
}

// Gives the origin of the parent's coordinate system by adding up the frame origins of all
// ancestors, without this widget's own. With a root at (10, 20) and a child at (5, 5), a
// grandchild gets (15, 25). The result is recomputed on each call and also stored in m_objOffset,
// here and in every ancestor.
KvPoint3DI KvWidget::RequestOffset()
{
    m_objOffset = KvPoint3DI(0, 0, 0);
    if (KvWidget* ptrParent = GetParentWidget()) {
        const KvPoint3DI objParentOffset = ptrParent->RequestOffset();
        m_objOffset.x = objParentOffset.x + ptrParent->m_objFrame.xMin;
        m_objOffset.y = objParentOffset.y + ptrParent->m_objFrame.yMin;
    }
    return m_objOffset;
}

void KvWidget::PostPaint()
{
    if (KvEventManager* ptrManager = GetEventManager())
        ptrManager->PostPaint();
}

// Sends the event straight to the root through the cached pointer. Without a root or a manager the
// event is dropped silently.
void KvWidget::PostEvent(KvEvent objEvent)
{
    if (!m_ptrRootWidget)
        GetRootWidget();
    if (m_ptrRootWidget && m_ptrRootWidget != this) {
        m_ptrRootWidget->PostEvent(objEvent);
        return;
    }
    // The root itself hands the event to its window's queue.
    if (KvEventManager* ptrManager = GetEventManager())
        ptrManager->PostEvent(objEvent);
}

// Moves the painter to this widget's origin and paints the children there, each of which adds its
// own origin in turn. A hidden widget returns before its children, so the whole subtree is
// skipped.
int KvWidget::OnPaint(KvPainter* ptrPainter)
{
    if (!m_blnVisible || !ptrPainter)
        return 0;
    const int intDX = gRound(static_cast<double>(m_objFrame.xMin));
    const int intDY = gRound(static_cast<double>(m_objFrame.yMin));
    KvPainterState objKept(ptrPainter);
    ptrPainter->KvTranslate(intDX, intDY);
    KvWidget* ptrTop = GetTopWidget();
    bool blnTopIsChild = false;
    for (KvWidget* ptrChild : SnapshotSubWidgets()) {
        if (!ptrChild)
            continue;
        ptrChild->OnPaint(ptrPainter);
        // The pop-up is painted in its turn as well as after the loop. A pop-up that is not a
        // direct child of this widget is left to its own parent.
        if (ptrChild == ptrTop)
            blnTopIsChild = true;
    }
    // The open pop-up ends on top of its siblings.
    if (ptrTop && blnTopIsChild)
        ptrTop->OnPaint(ptrPainter);
    return 1;
}

void KvWidget::ClearFocus(KvWidget* /*ptrNewFocus*/)
{
    m_blnFocus = false;
}

void KvWidget::Hide()
{
    SetVisible(false);
}

void KvWidget::Show()
{
    SetVisible(true);
}

// Hides first, so that listeners of the signal find the widget already invisible.
void KvWidget::Close()
{
    SetVisible(false);
    m_sigClosed.Emit();
}

void KvWidget::ShowFullScreen() {}

void KvWidget::ShowMaximized() {}

void KvWidget::ShowMinimized() {}

void KvWidget::Update()
{
    PostPaint();
}

// Finds the widget that takes a point and moves the focus flag to it. The point stays in the
// root's coordinates all the way down, and each level subtracts its own offset: with ancestors
// summing to (10, 20), the point (17, 28) is tested as (7, 8) against the frame.
KvWidget* KvWidget::SetFocusWidget(const KvPoint3DI& objPoint)
{
    const KvPoint3DI objOffset = RequestOffset();
    const KvPoint3DI objLocal(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0);
    if (m_objFrame.Contains(objLocal)) {
        if (!m_blnVisible)
            return nullptr;
        // The first child in list order that takes the point wins, and this widget then gives up
        // its own flag. Only when no child takes it does the widget keep the focus itself.
        for (KvWidget* ptrChild : SnapshotSubWidgets()) {
            if (!ptrChild)
                continue;
            if (KvWidget* ptrHit = ptrChild->SetFocusWidget(objPoint)) {
                m_blnFocus = false;
                return ptrHit;
            }
        }
        m_blnFocus = true;
        return this;
    }
    // Outside: the open pop-up of the same window may take the point, but
    // never from inside its own subtree, which would ask this widget again.
    KvWidget* ptrTop = GetTopWidget();
    // The manager comparison stands for "same window". Two widgets that both have no manager also
    // compare equal.
    if (ptrTop && !IsInSubtreeOf(ptrTop) && ptrTop->GetEventManager() == GetEventManager())
        return ptrTop->SetFocusWidget(objPoint);
    m_blnFocus = false;
    return nullptr;
}

// Copies the child pointers under the list's lock. The list carries its own cursor for begin() and
// next(), so two walks at once would disturb each other without the lock. Callers use the copy
// with the lock released, which lets child code add or remove widgets. The copy does not keep the
// widgets alive.
std::vector<KvWidget*> KvWidget::SnapshotSubWidgets()
{
    std::vector<KvWidget*> arrWidgets;
    KEL::KelSpinLockScope objScope(m_arrSubWidgets.Get_objLock());
    arrWidgets.reserve(m_arrSubWidgets.size());
    m_arrSubWidgets.begin();
    for (auto* ptrNode = m_arrSubWidgets.next(); ptrNode && ptrNode != m_arrSubWidgets.end();
         ptrNode = m_arrSubWidgets.next())
        arrWidgets.push_back(ptrNode->m_objItem);
    return arrWidgets;
}

int KvWidget::FindSubWidget(KvWidget* ptrWidget)
{
    const std::vector<KvWidget*> arrWidgets = SnapshotSubWidgets();
    for (size_t i = 0; i < arrWidgets.size(); ++i) {
        if (arrWidgets[i] == ptrWidget)
            return static_cast<int>(i);
    }
    return -1;
}

// Returns 1 when the widget was added and 0 when it was refused: null, this widget itself, already
// a child here, or still listed by another parent.
int KvWidget::AddSubWidget(KvWidget* ptrWidget)
{
    if (!ptrWidget || ptrWidget == this || FindSubWidget(ptrWidget) >= 0)
        return 0;
    // RemoveSubWidget leaves the child's parent pointer as it was, so a parent pointer alone does
    // not prove membership. The old parent's list decides, and a removed widget can be added
    // elsewhere.
    KvWidget* ptrOldParent = ptrWidget->GetParentWidget();
    if (ptrOldParent && ptrOldParent->FindSubWidget(ptrWidget) >= 0)
        return 0;
    ptrWidget->Set_ptrParent(this);
    m_arrSubWidgets.push_back(ptrWidget);
    return 1;
}

KvWidget* KvWidget::AtSubWidget(unsigned int uintIndex)
{
    KEL::KelSpinLockScope objScope(m_arrSubWidgets.Get_objLock());
    // The bounds check and the access share one lock, so the list cannot shrink between them.
    return uintIndex < m_arrSubWidgets.size() ? m_arrSubWidgets.at(uintIndex) : nullptr;
}

// Returns the first direct child with this name. An empty name finds nothing, so it never matches
// the unnamed children.
KvWidget* KvWidget::AtSubWidget(const std::string& strName)
{
    if (strName.empty())
        return nullptr;
    for (KvWidget* ptrChild : SnapshotSubWidgets()) {
        if (ptrChild && ptrChild->m_strWidgetName == strName)
            return ptrChild;
    }
    return nullptr;
}

unsigned int KvWidget::CountSubWidgets()
{
    KEL::KelSpinLockScope objScope(m_arrSubWidgets.Get_objLock());
    return m_arrSubWidgets.size();
}

int KvWidget::RemoveSubWidget(unsigned int uintIndex)
{
    return m_arrSubWidgets.removeAt(uintIndex) == 1 ? 1 : 0;
}

// Only takes the widget out of the list; the caller still has to delete it.
int KvWidget::RemoveSubWidget(KvWidget* ptrWidget)
{
    if (!ptrWidget)
        return 0;
    const int intIndex = FindSubWidget(ptrWidget);
    if (intIndex < 0)
        return 0;
    return RemoveSubWidget(static_cast<unsigned int>(intIndex));
}

int KvWidget::DeleteSubWidget(unsigned int uintIndex)
{
    // The pointer must be read before the removal, since the index names another child afterwards.
    KvWidget* ptrWidget = AtSubWidget(uintIndex);
    // Out of the list first, so that nothing walks to it while it goes.
    if (RemoveSubWidget(uintIndex) != 1)
        return 0;
    delete ptrWidget;
    return 1;
}

int KvWidget::DeleteSubWidget(KvWidget* ptrWidget)
{
    if (RemoveSubWidget(ptrWidget) != 1)
        return 0;
    // The destructor looks for the widget in its parent's list again and finds nothing, as it has
    // already been removed.
    delete ptrWidget;
    return 1;
}

// Empties the list before the first delete, so the dying children no longer find themselves in it.
// Grandchildren are not deleted: each child's destructor only detaches them. The result is 0 in
// every case.
int KvWidget::DeleteAllSubWidgets()
{
    const std::vector<KvWidget*> arrWidgets = SnapshotSubWidgets();
    m_arrSubWidgets.clear();
    for (KvWidget* ptrChild : arrWidgets)
        delete ptrChild;
    return 0;
}

// The point is in the parent's coordinates, like the frame.
bool KvWidget::Contains(const KvPoint3DI& objPoint) const
{
    return m_objFrame.Contains(objPoint);
}

// Looks at direct children only and takes the first match in list order, hidden ones included.
KvWidget* KvWidget::SubWidgetAtPos(const KvPoint3DI& objPoint)
{
    for (KvWidget* ptrChild : SnapshotSubWidgets()) {
        if (ptrChild && ptrChild->Contains(objPoint))
            return ptrChild;
    }
    return nullptr;
}

KvWidget* KvWidget::SubWidgetAtPos(int intX, int intY)
{
    return SubWidgetAtPos(KvPoint3DI(intX, intY, 0));
}

// Smallest rectangle around the frames of all direct children, or all zeros without any. Frames of
// x 10 to 20 and x 30 to 50 give x 10 to 50.
KvRectI KvWidget::SubWidgetsRect()
{
    KvRectI objRect(0, 0, 0, 0);
    bool blnFirst = true;
    for (KvWidget* ptrChild : SnapshotSubWidgets()) {
        if (!ptrChild)
            continue;
        const KvRectI& objFrame = ptrChild->m_objFrame;
        // The first frame replaces the zero rectangle; merging with it would always pull the
        // origin into the result.
        if (blnFirst) {
            objRect = objFrame;
            blnFirst = false;
            continue;
        }
        objRect.xMin = std::min(objRect.xMin, objFrame.xMin);
        objRect.yMin = std::min(objRect.yMin, objFrame.yMin);
        objRect.xMax = std::max(objRect.xMax, objFrame.xMax);
        objRect.yMax = std::max(objRect.yMax, objFrame.yMax);
    }
    return objRect;
}

// The absolute value keeps the width positive for a reversed frame: xMin 50 and xMax 10 give 40.
int KvWidget::GetWidth() const
{
    return static_cast<int>(std::labs(m_objFrame.xMax - m_objFrame.xMin));
}

int KvWidget::GetHeight() const
{
    return static_cast<int>(std::labs(m_objFrame.yMax - m_objFrame.yMin));
}

KvPoint3DI KvWidget::GetPosition() const
{
    return KvPoint3DI(m_objFrame.xMin, m_objFrame.yMin, 0);
}

// Null when there is no parent and also when the parent is a KvObject that is not a widget.
KvWidget* KvWidget::GetParentWidget() const
{
    return dynamic_cast<KvWidget*>(m_ptrParent);
}

// A widget counts as part of its own subtree.
bool KvWidget::IsInSubtreeOf(const KvWidget* ptrAncestor) const
{
    if (!ptrAncestor)
        return false;
    // Compared as objects before any cast: the ancestor may be a widget
    // whose destructor is running.
    const KvObject* ptrAncestorObject = ptrAncestor;
    const KvWidget* ptrWidget = this;
    while (ptrWidget) {
        if (static_cast<const KvObject*>(ptrWidget) == ptrAncestorObject)
            return true;
        if (ptrWidget->m_ptrParent == ptrAncestorObject)
            return true;
        ptrWidget = ptrWidget->GetParentWidget();
    }
    return false;
}

// Overwrites the flag in the whole subtree, so showing a widget also shows descendants that had
// been hidden on their own.
void KvWidget::SetVisible(bool blnVisible)
{
    m_blnVisible = blnVisible;
    for (KvWidget* ptrChild : SnapshotSubWidgets()) {
        if (ptrChild)
            ptrChild->SetVisible(blnVisible);
    }
}

void KvWidget::SetEnabled(bool blnEnabled)
{
    m_blnEnabled = blnEnabled;
    for (KvWidget* ptrChild : SnapshotSubWidgets()) {
        if (ptrChild)
            ptrChild->SetEnabled(blnEnabled);
    }
}

bool KvWidget::IsUnderMouse() const
{
    POINT objCursor = {0, 0};
    // Both calls report failure with zero, and the widget then counts as not under the mouse.
    if (!GetCursorPos(&objCursor) || !ScreenToClient(m_winID, &objCursor))
        return false;
    return m_objFrame.Contains(KvPoint3DI(objCursor.x, objCursor.y, 0));
}

void KvWidget::ActivateWindow()
{
    SetActiveWindow(m_winID);
}

// Sorts the range intLo to intHi, both included, by ascending paint order. Orders 3, 1, 2 have
// pivot 2: swapping the ends gives 2, 1, 3, swapping the first two gives 1, 2, 3, and the pivot
// then stands at intRight. Equal orders may change places among themselves.
int KvWidget::QuickSort(std::vector<KvWidget*>& arrItems, int intLo, int intHi)
{
    if (intLo >= intHi)
        return 1;
    // Partition around the paint order of the last element.
    const int intPivot = arrItems[intHi]->m_intPaintOrder;
    int intLeft = intLo;
    int intRight = intHi;
    while (intLeft < intRight) {
        while (arrItems[intLeft]->m_intPaintOrder < intPivot)
            ++intLeft;
        while (arrItems[intRight]->m_intPaintOrder > intPivot)
            --intRight;
        // With equal orders a swap would change nothing and the loop would never end, so the left
        // side steps on instead.
        if (arrItems[intLeft]->m_intPaintOrder == arrItems[intRight]->m_intPaintOrder)
            ++intLeft;
        else if (intLeft < intRight)
            std::swap(arrItems[intLeft], arrItems[intRight]);
    }
    QuickSort(arrItems, intLo, intRight - 1);
    QuickSort(arrItems, intRight + 1, intHi);
    return 1;
}

// Puts the children in ascending paint order, so that OnPaint draws higher orders later and thus
// on top. Returns -1 and leaves the list as it was if an entry is null or the list's size changed
// during the sort.
int KvWidget::SortByOrder()
{
    return GuardedCall("KvWidget::SortByOrder", [&] {
        std::vector<KvWidget*> arrItems = SnapshotSubWidgets();
        for (KvWidget* ptrItem : arrItems) {
            // The sort reads every element's paint order.
            if (!ptrItem)
                return -1;
        }
        // An empty list gives an upper bound of -1, which QuickSort takes as nothing to do.
        QuickSort(arrItems, 0, static_cast<int>(arrItems.size()) - 1);
        KEL::KelSpinLockScope objScope(m_arrSubWidgets.Get_objLock());
        // The lock was free during the sort. Without this check a longer list would read past the
        // end of arrItems below.
        if (m_arrSubWidgets.size() != arrItems.size())
            return -1;
        m_arrSubWidgets.begin();
        size_t i = 0;
        for (auto* ptrNode = m_arrSubWidgets.next(); ptrNode && ptrNode != m_arrSubWidgets.end();
             ptrNode = m_arrSubWidgets.next())
            ptrNode->m_objItem = arrItems[i++];
        return 1;
    });
}

// Adds this widget's own frame origin only: with the frame at (10, 20), the point (3, 4) becomes
// (13, 24).
KvPoint3DI KvWidget::mapToGlobal(const KvPoint3DI& objPoint) const
{
    return KvPoint3DI(m_objFrame.xMin + objPoint.x, m_objFrame.yMin + objPoint.y, 0);
}

KvPoint3DI KvWidget::mapFromGlobal(const KvPoint3DI& objPoint) const
{
    return KvPoint3DI(objPoint.x - m_objFrame.xMin, objPoint.y - m_objFrame.yMin, 0);
}

// Shifts by the parent's frame origin. Without a parent widget the result is (0, 0, 0), not the
// point passed in.
KvPoint3DI KvWidget::mapToParent(const KvPoint3DI& objPoint) const
{
    const KvWidget* ptrParent = GetParentWidget();
    if (!ptrParent)
        return KvPoint3DI(0, 0, 0);
    return KvPoint3DI(ptrParent->m_objFrame.xMin + objPoint.x, ptrParent->m_objFrame.yMin + objPoint.y, 0);
}

KvPoint3DI KvWidget::mapFromParent(const KvPoint3DI& objPoint) const
{
    const KvWidget* ptrParent = GetParentWidget();
    if (!ptrParent)
        return KvPoint3DI(0, 0, 0);
    return KvPoint3DI(objPoint.x - ptrParent->m_objFrame.xMin, objPoint.y - ptrParent->m_objFrame.yMin, 0);
}

// Defines a setter that stores the value and marks the widget modified, even if the value is
// unchanged. Set_strText, Set_objFrame, SetVisible and SetEnabled are written out above and do not
// mark it.
#define KV_WIDGET_SETTER(NAME, TYPE, MEMBER) \
    void KvWidget::NAME(TYPE objValue)       \
    {                                        \
        MEMBER = objValue;                   \
        m_blnModified = true;                \
    }

KV_WIDGET_SETTER(Set_strName, const std::string&, m_strWidgetName)
KV_WIDGET_SETTER(Set_blnFocus, bool, m_blnFocus)
KV_WIDGET_SETTER(Set_blnModal, bool, m_blnModal)
KV_WIDGET_SETTER(Set_blnFullScreen, bool, m_blnFullScreen)
KV_WIDGET_SETTER(Set_blnIsActiveWin, bool, m_blnIsActiveWin)
KV_WIDGET_SETTER(Set_blnMinimized, bool, m_blnMinimized)
KV_WIDGET_SETTER(Set_blnMaximized, bool, m_blnMaximized)
KV_WIDGET_SETTER(Set_blnAcceptsDrops, bool, m_blnAcceptsDrops)
KV_WIDGET_SETTER(Set_blnAutoFillBackground, bool, m_blnAutoFillBackground)
KV_WIDGET_SETTER(Set_winID, HWND, m_winID)
KV_WIDGET_SETTER(Set_intWinFlags, int, m_intWinFlags)
KV_WIDGET_SETTER(Set_objContextPolicy, KvContextMenuPolicy, m_objContextPolicy)
KV_WIDGET_SETTER(Set_objFocusPolicy, KvFocusPolicy, m_objFocusPolicy)
KV_WIDGET_SETTER(Set_objFont, const KvFont&, m_objFont)
KV_WIDGET_SETTER(Set_objBackBrush, const KvBrush&, m_objBackBrush)
KV_WIDGET_SETTER(Set_objForeBrush, const KvBrush&, m_objForeBrush)
KV_WIDGET_SETTER(Set_objPen, const KvPen&, m_objPen)
KV_WIDGET_SETTER(Set_intPaintOrder, int, m_intPaintOrder)
KV_WIDGET_SETTER(Set_intTabOrder, int, m_intTabOrder)
KV_WIDGET_SETTER(Set_objPos, const KvPoint3DI&, m_objPos)
KV_WIDGET_SETTER(Set_objOffset, const KvPoint3DI&, m_objOffset)
KV_WIDGET_SETTER(Set_intMinHeight, int, m_intMinHeight)
KV_WIDGET_SETTER(Set_intMaxHeight, int, m_intMaxHeight)
KV_WIDGET_SETTER(Set_intMinWidth, int, m_intMinWidth)
KV_WIDGET_SETTER(Set_intMaxWidth, int, m_intMaxWidth)

#undef KV_WIDGET_SETTER

} // namespace KvCore
} // namespace KV
