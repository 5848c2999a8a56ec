#pragma once

#include <string>

#include "kelbase/KelGUID128.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvAABox.h"
#include "kvcore/KvMaterial.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPoint3DF.h"
#include "kvgl/KvRenderMode.h"
#include "kvgl/KvViewpoint.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

class KvCadLayer;

// A drawable item of a 3-D scene. RenderItem turns a render mode into the
// fixed sequence of drawing passes; primitives fill in the passes, boxes
// and overlay they have. The scene identifier is the object's own, apart
// from the one KvObject keeps, and starts as the null identifier.
class KVGL_EXPORT KvCadObject : public KvCore::KvObject {
public:
    explicit KvCadObject(KvCore::KvObject* ptrParent = nullptr);
    // Every member is copied, the scene identifier included.
    KvCadObject(const KvCadObject& objSrc) = default;
    KvCadObject& operator=(const KvCadObject& objSrc) = default;
    ~KvCadObject() override = default;

    // The base has no geometry: the zero box.
    virtual KvCore::KvAABox GetBoundingBox();
    virtual KvCore::KvAABox GetSelectionBox();
    virtual void Move(KvCore::KvPoint3DF objDelta);
    virtual void Scale(KvCore::KvPoint3DF objFactors);
    virtual void Transform(float* ptrMatrix);
    // Modes outside the enumeration draw as ShadedWithCurves.
    virtual void RenderItem(const KvViewpoint& objViewpoint, KvRenderMode objMode);
    virtual void RenderOverlay(const KvViewpoint& objViewpoint);

    // Marks the geometry changed; the modified flag is left alone.
    void SetGeomModified();

    KEL::KelGUID128 Get_objGUID() const { return m_objGUID; }
    void Set_objGUID(KEL::KelGUID128 objGUID);
    std::wstring Get_strText() const { return m_strText; }
    void Set_strText(const std::wstring& strText);
    bool Get_blnVisible() const { return m_blnVisible; }
    void Set_blnVisible(bool blnVisible);
    bool Get_blnShowSurface() const { return m_blnShowSurface; }
    void Set_blnShowSurface(bool blnShow);
    bool Get_blnShowCurves() const { return m_blnShowCurves; }
    void Set_blnShowCurves(bool blnShow);
    bool Get_blnShowPoints() const { return m_blnShowPoints; }
    void Set_blnShowPoints(bool blnShow);
    bool Get_blnShowControlNet() const { return m_blnShowControlNet; }
    void Set_blnShowControlNet(bool blnShow);
    bool Get_blnLocked() const { return m_blnLocked; }
    void Set_blnLocked(bool blnLocked);
    bool Get_blnRenderOverride() const { return m_blnRenderOverride; }
    void Set_blnRenderOverride(bool blnOverride);
    bool Get_blnSelected() const { return m_blnSelected; }
    void Set_blnSelected(bool blnSelected);
    KvRenderMode Get_enumRenderOverrideMode() const { return m_enumRenderOverrideMode; }
    void Set_enumRenderOverrideMode(KvRenderMode objMode);
    KvCore::KvMaterial Get_objRenderMaterial() const { return m_objRenderMaterial; }
    void Set_objRenderMaterial(KvCore::KvMaterial objMaterial);
    KvCore::KvMaterial Get_objSurfMaterial() const { return m_objSurfMaterial; }
    void Set_objSurfMaterial(KvCore::KvMaterial objMaterial);
    KvCore::KvMaterial Get_objCurveMaterial() const { return m_objCurveMaterial; }
    void Set_objCurveMaterial(KvCore::KvMaterial objMaterial);
    KvCore::KvMaterial Get_objPointMaterial() const { return m_objPointMaterial; }
    void Set_objPointMaterial(KvCore::KvMaterial objMaterial);
    KvCore::KvMaterial Get_objNetMaterial() const { return m_objNetMaterial; }
    void Set_objNetMaterial(KvCore::KvMaterial objMaterial);
    KvCore::KvAABox Get_objBoundingBox() const { return m_objBoundingBox; }
    void Set_objBoundingBox(const KvCore::KvAABox& objBox);
    bool Get_blnBoxUpdate() const { return m_blnBoxUpdate; }
    void Set_blnBoxUpdate(bool blnUpdate);
    KvCadLayer* Get_ptrLayer() const { return m_ptrLayer; }
    void Set_ptrLayer(KvCadLayer* ptrLayer);

protected:
    virtual void DrawSurfaces();
    virtual void DrawMesh();
    virtual void DrawCurves();
    virtual void DrawPoints();
    virtual void DrawControlNet();

    KEL::KelGUID128 m_objGUID;
    std::wstring m_strText;
    bool m_blnVisible;
    bool m_blnShowSurface;
    bool m_blnShowCurves;
    bool m_blnShowPoints;
    bool m_blnShowControlNet;
    bool m_blnLocked;
    bool m_blnRenderOverride;
    bool m_blnSelected;
    KvRenderMode m_enumRenderOverrideMode;
    KvCore::KvMaterial m_objRenderMaterial;
    KvCore::KvMaterial m_objSurfMaterial;
    KvCore::KvMaterial m_objCurveMaterial;
    KvCore::KvMaterial m_objPointMaterial;
    KvCore::KvMaterial m_objNetMaterial;
    // Cached by the primitives that keep their box here while m_blnBoxUpdate.
    KvCore::KvAABox m_objBoundingBox;
    bool m_blnBoxUpdate;
    // Not owned.
    KvCadLayer* m_ptrLayer;

public:
    // Emitted by primitives whose geometry setters change the shape.
    KEL::KelSignal00 m_sigGeomModified;

protected:
    bool m_blnGeomModified;
};

} // namespace KvOpenGL
} // namespace KV
