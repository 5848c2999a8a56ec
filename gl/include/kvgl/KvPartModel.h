#pragma once

#include <mutex>
#include <vector>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvAABox.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPoint3DF.h"
#include "kvgl/KvCadLayer.h"
#include "kvgl/KvCadObject.h"
#include "kvgl/KvHitRecord.h"
#include "kvgl/KvRenderMode.h"
#include "kvgl/KvViewpoint.h"

namespace KV {
namespace KvCore {
class KvPainter;
}
namespace KvOpenGL {

// The scene of a 3-D view: the items it owns, in insertion order, the
// items selected, in selection order, and the cached box of the visible
// items. Items are addressed by position, pointer or scene identifier (the
// first match). Results: 1 done, 0 not done or not found.
//
// The model deletes its items when they are removed and when it goes; an
// item is listed at most once, and a deleted item leaves the selection.
// Layers are placeholders.
//
// Viewports on two threads may share one model: every operation on items
// holds the model's lock, and a caller whose walk spans several operations
// (a pick loop) holds it through Lock for the whole walk.
class KvPartModel : public KvCore::KvObject {
public:
    KvPartModel();
    // Two models would own the same items.
    KvPartModel(const KvPartModel&) = delete;
    KvPartModel& operator=(const KvPartModel&) = delete;
    ~KvPartModel() override;

    // 0 for null or an item already in the model.
    int AddModelItem(KvCadObject* ptrItem);
    KvCadObject* AtModelItem(int intIndex);
    KvCadObject* GetModelItem(int intIndex);
    KvCadObject* GetModelItem(KEL::KelGUID128 objGUID);
    unsigned int CountModelItems();
    int DeleteModelItem(int intIndex);
    int DeleteModelItem(KvCadObject* ptrItem);
    int DeleteModelItem(KEL::KelGUID128 objGUID);
    int DeleteAllModelItems();

    // Every change of visibility marks the scene changed. The identifier
    // forms act on every item with that identifier: 1 when there was one.
    int HideAllModelItems();
    int ShowAllModelItems();
    int HideModelItem(int intIndex);
    int ShowModelItem(int intIndex);
    int HideModelItem(KEL::KelGUID128 objGUID);
    int ShowModelItem(KEL::KelGUID128 objGUID);

    // Without add the selection is cleared first. The object form takes
    // any object, in the model or not.
    int SelectModelItem(int intIndex, bool blnAdd);
    int SelectModelItem(KvCadObject* ptrItem, bool blnAdd);
    int SelectModelItem(KEL::KelGUID128 objGUID, bool blnAdd);
    // Empties the selection and clears the flag of every item of the model.
    int ClearSelection();
    std::vector<KvCadObject*> GetSelectedModelItems();

    // The item's selection box against the ray: 1 with the record filled
    // in (hit or not); 0 with the hit flag cleared when there is no item.
    int SelectHitTest(KvCore::KvPoint3DF objOrigin, KvCore::KvPoint3DF objDirection, unsigned int uintIndex,
                      KvHitRecord& objRecord);
    // Placeholder: 1, nothing changed.
    int SelectHitTest(KvCore::KvPoint3DF objOrigin, KvCore::KvPoint3DF objDirection,
                      std::vector<KvCadObject*>& arrItems);

    // The union of the visible items' bounding boxes, grids only when asked;
    // the zero box without any. Cached until the scene changes.
    KvCore::KvAABox GetSceneBoundingBox(bool blnIncludeGrids);
    // Visible items only; 0 while the selection is being cleared.
    int RenderScene(KvViewpoint& objViewpoint, KvRenderMode objMode);
    // Items draw through the viewpoint's painter; 0 while the selection is
    // being cleared.
    int RenderOverlay(KvViewpoint& objViewpoint, KvCore::KvPainter* ptrPainter);
    void UpdateScene();

    int AddLayer(KvCadLayer* ptrLayer);
    KvCadLayer* AtLayer(int intIndex);
    KvCadLayer* GetLayer(int intIndex);
    KvCadLayer* GetLayer(KEL::KelGUID128 objGUID);
    unsigned int CountLayers();
    int DeleteAllLayers();
    int DeleteLayer(int intIndex);
    int DeleteLayer(KvCadLayer* ptrLayer);
    int DeleteLayer(KEL::KelGUID128 objGUID);

    // The model's lock, held until the result goes; the same thread may
    // take it again.
    std::unique_lock<std::recursive_mutex> Lock();

private:
    // The items as they are now, taken under the list's lock.
    std::vector<KvCadObject*> Items();
    int IndexOf(KvCadObject* ptrItem);
    int IndexOf(const KEL::KelGUID128& objGUID);
    // Deletes the item at a valid position and drops it from the selection.
    void DeleteAt(int intIndex);
    void Select(KvCadObject* ptrItem, bool blnAdd);
    // 1 when any item had the identifier.
    int SetVisibleByGUID(const KEL::KelGUID128& objGUID, bool blnVisible);

    KEL::Kel1DList<KvCadLayer*, KEL::KEL_BASE_PTR> m_arrLayers;
    KEL::Kel1DList<KvCadObject*, KEL::KEL_BASE_PTR> m_arrModelItems;
    std::vector<KvCadObject*> m_arrSelectedItems;
    bool m_blnBusy;
    bool m_blnSceneChanged;
    KvCore::KvAABox m_objSceneBox;
    std::recursive_mutex m_objLock;
};

} // namespace KvOpenGL
} // namespace KV
