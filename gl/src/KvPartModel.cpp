/*
 * Owns the drawable objects of a scene and adds, finds, deletes, shows, selects, measures and
 * draws them under one recursive lock. Item methods take that lock and may then call one another,
 * while the private helpers at the end leave the locking to their callers. Loops over the items
 * run on a copy made by Items(), so the list may change while a loop is under way. A change to the
 * list or to visibility sets m_blnSceneChanged, which tells GetSceneBoundingBox to measure again.
 * Selection is kept twice, as a flag on the item and as an entry in m_arrSelectedItems, and the
 * two have to change together.
 */
#include "kvgl/KvPartModel.h"

#include <algorithm>

#include "kelbase/KelSpinLockScope.h"
#include "kvgl/GM_Grid.h"
#include "kvgl/KvOpenGLMath.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;

namespace KV {
namespace KvOpenGL {

// The scene starts out marked as changed, so the first request for its box measures the items
// instead of returning the unset m_objSceneBox.
KvPartModel::KvPartModel() : KvObject(nullptr), m_blnBusy(false), m_blnSceneChanged(true) {}

KvPartModel::~KvPartModel()
{
    // Items still listed are deleted with the model, so pointers handed out earlier by the lookup
    // methods dangle from here on.
    DeleteAllModelItems();
}

// On a return of 1 the model owns the item and will delete it. On 0 nothing was stored: a null
// pointer was passed, or the item is already listed and already owned. The duplicate check scans
// the whole list, so adding slows down as the model grows.
int KvPartModel::AddModelItem(KvCadObject* ptrItem)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    // The model deletes what it removes: an item listed twice would be
    // deleted twice.
    if (!ptrItem || IndexOf(ptrItem) >= 0)
        return 0;
    m_arrModelItems.push_back(ptrItem);
    m_blnSceneChanged = true;
    return 1;
}

KvCadObject* KvPartModel::AtModelItem(int intIndex)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    // The negative test has to come before the cast, since -1 as unsigned would be a huge index.
    // With three items, 0 to 2 are valid, and -1 or 3 give null.
    if (intIndex < 0 || static_cast<unsigned int>(intIndex) >= m_arrModelItems.size())
        return nullptr;
    return m_arrModelItems.at(static_cast<unsigned int>(intIndex));
}

KvCadObject* KvPartModel::GetModelItem(int intIndex)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    return AtModelItem(intIndex);
}

KvCadObject* KvPartModel::GetModelItem(KEL::KelGUID128 objGUID)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    // An unknown GUID makes IndexOf return -1, which AtModelItem turns into null, so no separate
    // check is needed here.
    return AtModelItem(IndexOf(objGUID));
}

// The number holds only as long as no other thread edits the model. A caller that loops up to it
// has to keep Lock() for the whole loop.
unsigned int KvPartModel::CountModelItems()
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    return m_arrModelItems.size();
}

int KvPartModel::DeleteModelItem(int intIndex)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    // This refuses an index out of range and also a slot that holds a null pointer.
    if (!AtModelItem(intIndex))
        return 0;
    DeleteAt(intIndex);
    return 1;
}

int KvPartModel::DeleteModelItem(KvCadObject* ptrItem)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    // The pointer is only compared by address, not read, so one that is no longer in the model
    // simply gives -1 and a result of 0.
    const int intIndex = ptrItem ? IndexOf(ptrItem) : -1;
    if (intIndex < 0)
        return 0;
    DeleteAt(intIndex);
    return 1;
}

int KvPartModel::DeleteModelItem(KEL::KelGUID128 objGUID)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    const int intIndex = IndexOf(objGUID);
    if (intIndex < 0)
        return 0;
    DeleteAt(intIndex);
    return 1;
}

int KvPartModel::DeleteAllModelItems()
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    // The pointers are copied and both lists emptied before the first delete, so code that runs
    // from an item's destructor and asks this model finds no half-deleted items.
    const std::vector<KvCadObject*> arrItems = Items();
    m_arrModelItems.clear();
    m_arrSelectedItems.clear();
    for (KvCadObject* ptrItem : arrItems)
        delete ptrItem;
    m_blnSceneChanged = true;
    return 1;
}

int KvPartModel::HideAllModelItems()
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    for (KvCadObject* ptrItem : Items())
        if (ptrItem)
            ptrItem->Set_blnVisible(false);
    // Hidden items do not count towards the scene box, so a change of visibility makes the stored
    // box stale.
    m_blnSceneChanged = true;
    return 1;
}

int KvPartModel::ShowAllModelItems()
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    for (KvCadObject* ptrItem : Items())
        if (ptrItem)
            ptrItem->Set_blnVisible(true);
    m_blnSceneChanged = true;
    return 1;
}

int KvPartModel::HideModelItem(int intIndex)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    KvCadObject* ptrItem = AtModelItem(intIndex);
    if (!ptrItem)
        return 0;
    ptrItem->Set_blnVisible(false);
    m_blnSceneChanged = true;
    return 1;
}

int KvPartModel::ShowModelItem(int intIndex)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    KvCadObject* ptrItem = AtModelItem(intIndex);
    if (!ptrItem)
        return 0;
    ptrItem->Set_blnVisible(true);
    m_blnSceneChanged = true;
    return 1;
}

int KvPartModel::HideModelItem(KEL::KelGUID128 objGUID)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    // Unlike the index overload, this reaches all items that carry the GUID, not just the first.
    return SetVisibleByGUID(objGUID, false);
}

int KvPartModel::ShowModelItem(KEL::KelGUID128 objGUID)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    return SetVisibleByGUID(objGUID, true);
}

// With blnAdd false the item replaces the current selection, with true it joins it. A bad index
// returns 0 before the old selection is touched.
int KvPartModel::SelectModelItem(int intIndex, bool blnAdd)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    KvCadObject* ptrItem = AtModelItem(intIndex);
    if (!ptrItem)
        return 0;
    Select(ptrItem, blnAdd);
    return 1;
}

// The pointer is not looked up in the list: the caller must pass an item of this model, because
// only deletion through the model takes it out of the selection again.
int KvPartModel::SelectModelItem(KvCadObject* ptrItem, bool blnAdd)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    if (!ptrItem)
        return 0;
    Select(ptrItem, blnAdd);
    return 1;
}

int KvPartModel::SelectModelItem(KEL::KelGUID128 objGUID, bool blnAdd)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    KvCadObject* ptrItem = GetModelItem(objGUID);
    if (!ptrItem)
        return 0;
    Select(ptrItem, blnAdd);
    return 1;
}

int KvPartModel::ClearSelection()
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    m_arrSelectedItems.clear();
    // While this is set the render methods return 0 at once. Other threads already wait for the
    // lock, so it matters for a paint started on this same thread, which the recursive lock would
    // let in halfway through the loop.
    m_blnBusy = true;
    // The flag is cleared on all items rather than on the listed ones, so flags set directly on an
    // item go as well.
    for (KvCadObject* ptrItem : Items())
        if (ptrItem)
            ptrItem->Set_blnSelected(false);
    m_blnBusy = false;
    return 1;
}

// The result is a copy of the list but not of the items: the model still owns them and may delete
// them once the lock is free.
std::vector<KvCadObject*> KvPartModel::GetSelectedModelItems()
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    return m_arrSelectedItems;
}

// The return value tells whether there was an item to test, not whether the ray met it: that is in
// objRecord.m_blnHit. If the index names no item, m_blnHit is the one field written, so distance
// and index must not be read then.
int KvPartModel::SelectHitTest(KvPoint3DF objOrigin, KvPoint3DF objDirection, unsigned int uintIndex,
                               KvHitRecord& objRecord)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    KvCadObject* ptrItem =
        uintIndex < m_arrModelItems.size() ? AtModelItem(static_cast<int>(uintIndex)) : nullptr;
    if (!ptrItem) {
        objRecord.m_blnHit = false;
        return 0;
    }
    KvAABox objBox = ptrItem->GetSelectionBox();
    const KvHitRecord objHit = RayIntersectAABB(objOrigin, objDirection, objBox);
    objRecord.m_blnHit = objHit.m_blnHit;
    objRecord.m_dblDistance = objHit.m_dblDistance;
    objRecord.m_intIndex = static_cast<int32_t>(uintIndex);
    return 1;
}

int KvPartModel::SelectHitTest(KvPoint3DF /*objOrigin*/, KvPoint3DF /*objDirection*/,
                               std::vector<KvCadObject*>& /*arrItems*/)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    return 1;
}

KvAABox KvPartModel::GetSceneBoundingBox(bool blnIncludeGrids)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    if (!m_blnSceneChanged)
        return m_objSceneBox;
    KvAABox objScene;
    bool blnFirst = true;
    for (KvCadObject* ptrItem : Items()) {
        if (!ptrItem || (!blnIncludeGrids && dynamic_cast<GM_Grid*>(ptrItem)) || !ptrItem->Get_blnVisible())
            continue;
        const KvAABox objBox = ptrItem->GetBoundingBox();
        // The first box counted seeds the result, so the values of a default box do not mix in.
        // Boxes spanning X 2 to 5 and 4 to 9 then give 2 to 9, not a range stretched towards some
        // starting value.
        if (blnFirst) {
            objScene = objBox;
            blnFirst = false;
        }
        objScene.m_dblXMin = std::min(objScene.m_dblXMin, objBox.m_dblXMin);
        objScene.m_dblXMax = std::max(objScene.m_dblXMax, objBox.m_dblXMax);
        objScene.m_dblYMin = std::min(objScene.m_dblYMin, objBox.m_dblYMin);
        objScene.m_dblYMax = std::max(objScene.m_dblYMax, objBox.m_dblYMax);
        objScene.m_dblZMin = std::min(objScene.m_dblZMin, objBox.m_dblZMin);
        objScene.m_dblZMax = std::max(objScene.m_dblZMax, objBox.m_dblZMax);
    }
    m_blnSceneChanged = false;
    m_objSceneBox = objScene;
    return objScene;
}

// Draws the visible items in list order and returns 1, or returns 0 with nothing drawn while the
// selection is being cleared. The lock is held for the whole pass, so no other thread can delete
// an item while it draws.
int KvPartModel::RenderScene(KvViewpoint& objViewpoint, KvRenderMode objMode)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    if (m_blnBusy)
        return 0;
    for (KvCadObject* ptrItem : Items())
        if (ptrItem && ptrItem->Get_blnVisible())
            ptrItem->RenderItem(objViewpoint, objMode);
    return 1;
}

int KvPartModel::RenderOverlay(KvViewpoint& objViewpoint, KvCore::KvPainter* /*ptrPainter*/)
{
    const std::lock_guard<std::recursive_mutex> objGuard(m_objLock);
    if (m_blnBusy)
        return 0;
    for (KvCadObject* ptrItem : Items())
        if (ptrItem)
            ptrItem->RenderOverlay(objViewpoint);
    return 1;
}

void KvPartModel::UpdateScene() {}

// Lets a caller make several calls as one step, such as count, look up and select. The lock is
// recursive, so the model's own methods can be called while it is held. It is released when the
// returned object is destroyed, which must happen before the model goes.
std::unique_lock<std::recursive_mutex> KvPartModel::Lock()
{
    return std::unique_lock<std::recursive_mutex>(m_objLock);
}

int KvPartModel::AddLayer(KvCadLayer* /*ptrLayer*/)
{
    return 0;
}

KvCadLayer* KvPartModel::AtLayer(int /*intIndex*/)
{
    return nullptr;
}

KvCadLayer* KvPartModel::GetLayer(int /*intIndex*/)
{
    return nullptr;
}

KvCadLayer* KvPartModel::GetLayer(KEL::KelGUID128 /*objGUID*/)
{
    return nullptr;
}

unsigned int KvPartModel::CountLayers()
{
    return m_arrLayers.size();
}

int KvPartModel::DeleteAllLayers()
{
    return 0;
}

int KvPartModel::DeleteLayer(int /*intIndex*/)
{
    return 0;
}

int KvPartModel::DeleteLayer(KvCadLayer* /*ptrLayer*/)
{
    return 0;
}

int KvPartModel::DeleteLayer(KEL::KelGUID128 /*objGUID*/)
{
    return 0;
}

std::vector<KvCadObject*> KvPartModel::Items()
{
    std::vector<KvCadObject*> arrItems;
    // The list is walked with a position kept inside the list itself, reset by begin() and moved
    // by next(). Two walks at once would disturb each other, so the list's own spin lock is held
    // until the copy is complete.
    KEL::KelSpinLockScope objScope(m_arrModelItems.Get_objLock());
    arrItems.reserve(m_arrModelItems.size());
    m_arrModelItems.begin();
    for (auto* ptrNode = m_arrModelItems.next(); ptrNode && ptrNode != m_arrModelItems.end();
         ptrNode = m_arrModelItems.next())
        arrItems.push_back(ptrNode->m_objItem);
    return arrItems;
}

// Returns -1 if the pointer is not listed. The position is found in a copy, so it fits the real
// list only while the caller keeps the model lock.
int KvPartModel::IndexOf(KvCadObject* ptrItem)
{
    const std::vector<KvCadObject*> arrItems = Items();
    const auto itFound = std::find(arrItems.begin(), arrItems.end(), ptrItem);
    return itFound == arrItems.end() ? -1 : static_cast<int>(itFound - arrItems.begin());
}

// Null slots are skipped but still counted, so the result stays a valid list index. If several
// items share the GUID, the first one wins.
int KvPartModel::IndexOf(const KEL::KelGUID128& objGUID)
{
    const std::vector<KvCadObject*> arrItems = Items();
    for (size_t i = 0; i < arrItems.size(); ++i)
        if (arrItems[i] && arrItems[i]->Get_objGUID() == objGUID)
            return static_cast<int>(i);
    return -1;
}

// The caller has checked the index and holds the lock. The pointer is fetched before the erase,
// since afterwards the index names the next item, and the delete comes last, when neither list
// refers to the item any more.
void KvPartModel::DeleteAt(int intIndex)
{
    KvCadObject* ptrItem = AtModelItem(intIndex);
    m_arrModelItems.erase(static_cast<unsigned int>(intIndex));
    // No deleted object may stay selected.
    m_arrSelectedItems.erase(std::remove(m_arrSelectedItems.begin(), m_arrSelectedItems.end(), ptrItem),
                             m_arrSelectedItems.end());
    delete ptrItem;
    m_blnSceneChanged = true;
}

void KvPartModel::Select(KvCadObject* ptrItem, bool blnAdd)
{
    // ClearSelection resets the flags of all items, so it has to run before the new item's flag is
    // set.
    if (!blnAdd)
        ClearSelection();
    ptrItem->Set_blnSelected(true);
    m_arrSelectedItems.push_back(ptrItem);
}

// Goes through the whole list without stopping at the first match, and returns 1 if at least one
// item had the GUID. The scene box is marked stale only in that case.
int KvPartModel::SetVisibleByGUID(const KEL::KelGUID128& objGUID, bool blnVisible)
{
    int intResult = 0;
    for (KvCadObject* ptrItem : Items()) {
        if (ptrItem && ptrItem->Get_objGUID() == objGUID) {
            ptrItem->Set_blnVisible(blnVisible);
            intResult = 1;
        }
    }
    if (intResult)
        m_blnSceneChanged = true;
    return intResult;
}

} // namespace KvOpenGL
} // namespace KV
