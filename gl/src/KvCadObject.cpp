/*
 * Supplies the default behaviour scene items build on: property setters, geometry and drawing
 * hooks that do nothing, and a render mode dispatcher. RenderItem turns a mode into an ordered
 * series of Draw calls, and an item shows something only through the hooks its class overrides.
 * The property setters store the value first and then call SetModified(true), while
 * SetGeomModified raises a separate flag for the shape.
 */
#include "kvgl/KvCadObject.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvMaterial;
using KV::KvCore::KvPoint3DF;

namespace KV {
namespace KvOpenGL {

// Starts visible, with surfaces and curves shown and points and control net hidden. The override
// mode is preset to CurvesOnly, but m_blnRenderOverride starts off. m_ptrLayer is null until
// Set_ptrLayer gives it a layer.
KvCadObject::KvCadObject(KvCore::KvObject* ptrParent)
    : KvObject(ptrParent), m_blnVisible(true), m_blnShowSurface(true), m_blnShowCurves(true),
      m_blnShowPoints(false), m_blnShowControlNet(false), m_blnLocked(false), m_blnRenderOverride(false),
      m_blnSelected(false), m_enumRenderOverrideMode(CurvesOnly), m_blnBoxUpdate(true), m_ptrLayer(nullptr),
      m_blnGeomModified(false)
{
}

// Returns a default-constructed box, not m_objBoundingBox; a class with real extents overrides
// this, as GM_Vector does.
KvAABox KvCadObject::GetBoundingBox()
{
    return KvAABox();
}

KvAABox KvCadObject::GetSelectionBox()
{
    return KvAABox();
}

void KvCadObject::Move(KvPoint3DF /*objDelta*/) {}

void KvCadObject::Scale(KvPoint3DF /*objFactors*/) {}

void KvCadObject::Transform(float* /*ptrMatrix*/) {}

// Only the mode and, for ShadeSelected, m_blnSelected decide here; the visible, show and override
// flags are not read, so they have no effect at this level. Where surfaces are drawn, they come
// before mesh, curves and points.
void KvCadObject::RenderItem(const KvViewpoint& /*objViewpoint*/, KvRenderMode objMode)
{
    switch (objMode) {
    case CurvesOnly:
        DrawCurves();
        break;
    case CurvesWithMesh:
        DrawCurves();
        DrawMesh();
        break;
    case Shaded:
        DrawSurfaces();
        DrawPoints();
        DrawControlNet();
        break;
    case ShadedWithMesh:
        DrawSurfaces();
        DrawMesh();
        DrawPoints();
        break;
    case ShadedBoundary:
        DrawSurfaces();
        DrawCurves();
        break;
    // An unselected item still draws its curves, points and control net in this mode; selecting it
    // adds the surfaces.
    case ShadeSelected:
        if (m_blnSelected)
            DrawSurfaces();
        DrawCurves();
        DrawPoints();
        DrawControlNet();
        break;
    // Shares its body with default, so a value outside the enumeration draws all the hooks but the
    // mesh.
    case ShadedWithCurves:
    default:
        DrawSurfaces();
        DrawCurves();
        DrawPoints();
        DrawControlNet();
        break;
    }
}

void KvCadObject::RenderOverlay(const KvViewpoint& /*objViewpoint*/) {}

// Sets the flag alone and does not call SetModified, unlike the property setters.
void KvCadObject::SetGeomModified()
{
    m_blnGeomModified = true;
}

void KvCadObject::DrawSurfaces() {}

void KvCadObject::DrawMesh() {}

void KvCadObject::DrawCurves() {}

void KvCadObject::DrawPoints() {}

void KvCadObject::DrawControlNet() {}

void KvCadObject::Set_objGUID(KEL::KelGUID128 objGUID)
{
    m_objGUID = objGUID;
    SetModified(true);
}

void KvCadObject::Set_strText(const std::wstring& strText)
{
    m_strText = strText;
    SetModified(true);
}

void KvCadObject::Set_blnVisible(bool blnVisible)
{
    m_blnVisible = blnVisible;
    SetModified(true);
}

void KvCadObject::Set_blnShowSurface(bool blnShow)
{
    m_blnShowSurface = blnShow;
    SetModified(true);
}

void KvCadObject::Set_blnShowCurves(bool blnShow)
{
    m_blnShowCurves = blnShow;
    SetModified(true);
}

void KvCadObject::Set_blnShowPoints(bool blnShow)
{
    m_blnShowPoints = blnShow;
    SetModified(true);
}

void KvCadObject::Set_blnShowControlNet(bool blnShow)
{
    m_blnShowControlNet = blnShow;
    SetModified(true);
}

void KvCadObject::Set_blnLocked(bool blnLocked)
{
    m_blnLocked = blnLocked;
    SetModified(true);
}

void KvCadObject::Set_blnRenderOverride(bool blnOverride)
{
    m_blnRenderOverride = blnOverride;
    SetModified(true);
}

void KvCadObject::Set_blnSelected(bool blnSelected)
{
    m_blnSelected = blnSelected;
    SetModified(true);
}

void KvCadObject::Set_enumRenderOverrideMode(KvRenderMode objMode)
{
    m_enumRenderOverrideMode = objMode;
    SetModified(true);
}

void KvCadObject::Set_objRenderMaterial(KvMaterial objMaterial)
{
    m_objRenderMaterial = objMaterial;
    SetModified(true);
}

void KvCadObject::Set_objSurfMaterial(KvMaterial objMaterial)
{
    m_objSurfMaterial = objMaterial;
    SetModified(true);
}

void KvCadObject::Set_objCurveMaterial(KvMaterial objMaterial)
{
    m_objCurveMaterial = objMaterial;
    SetModified(true);
}

void KvCadObject::Set_objPointMaterial(KvMaterial objMaterial)
{
    m_objPointMaterial = objMaterial;
    SetModified(true);
}

void KvCadObject::Set_objNetMaterial(KvMaterial objMaterial)
{
    m_objNetMaterial = objMaterial;
    SetModified(true);
}

void KvCadObject::Set_objBoundingBox(const KvAABox& objBox)
{
    m_objBoundingBox = objBox;
    SetModified(true);
}

void KvCadObject::Set_blnBoxUpdate(bool blnUpdate)
{
    m_blnBoxUpdate = blnUpdate;
    SetModified(true);
}

// Keeps the bare pointer and deletes no earlier layer, so the lifetime of a layer is managed
// elsewhere.
void KvCadObject::Set_ptrLayer(KvCadLayer* ptrLayer)
{
    m_ptrLayer = ptrLayer;
    SetModified(true);
}

} // namespace KvOpenGL
} // namespace KV
