#pragma once

#include <memory>
#include <vector>

#include "kvcore/KelSignal00.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPoint3DI.h"
#include "kvgl/KvCadObject.h"
#include "kvgl/KvOpenGLWidget.h"
#include "kvgl/KvProjectionMode.h"
#include "kvgl/KvRenderMode.h"
#include "kvgl/KvViewpoint.h"

namespace KV {
namespace KvCore {
class KvEvent;
}
namespace KvOpenGL {

class GM_Grid;
class KvFloatingDialog;
class KvPartModel;
class KvSelItemMenu;
class KvViewportMenu;

// The interactive 3-D view of one part model: a right drag orbits (with C
// held it turns the camera, with Shift it pans, with Control it zooms), the
// wheel zooms, a left press picks. A pick selects the nearest hit directly
// with single selection, else offers the hits, nearest first, in the
// selection menu. Each frame draws a background gradient, the visible
// reference grids, the scene and the world-axis icon.
//
// Undocking hides a master viewport and opens a floating window with a
// viewport of its own on the same part model; docking from that window (or
// its close box) shows the master again and closes the window.
//
// The viewport owns its menus, grids and floating window and cannot be
// copied; the part model is the caller's.
class KvViewport : public KvOpenGLWidget {
public:
    explicit KvViewport(KvCore::KvObject* ptrParent = nullptr, HWND winParent = nullptr);
    KvViewport(const KvViewport&) = delete;
    KvViewport& operator=(const KvViewport&) = delete;
    ~KvViewport() override;

    // 1 for the input it handles, 0 otherwise.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // An open pop-up of the viewport answers first.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // On a docked master only: hides it and opens its floating window,
    // after closing the one before.
    void UnDockViewport();
    // On a floating viewport only: shows its master again on the master's
    // thread, docked, and closes the floating window.
    void DockViewport();

    // Pick at a pixel of the window.
    void ProcessSelection(KvCore::KvPoint3DI& objPixel);
    // The model's selected items, in model order.
    std::vector<KvCadObject*> GetSelectedObjects();
    void UpdateViewport();

    // Camera operations. Drags are normalised: a = horizontal pixels /
    // width, b = vertical pixels / height.
    void Pan(double a, double b);
    // Steps above 0 zoom out by 10 %, others in.
    void Zoom(int intSteps);
    void Zoom(double a, double b);
    void RotateOrbit(double a, double b);
    // 40 degrees of camera rotation per unit of drag.
    void RotateCamera(double a, double b);
    // Frames the scene box (the cube of +-5 without items) at the field of view.
    void ZoomExtents();
    void Set_dblXRotation(double dblDegrees);
    void Set_dblYRotation(double dblDegrees);
    void Set_dblZRotation(double dblDegrees);
    void Set_dblXTranslation(double dblDelta);
    void Set_dblYTranslation(double dblDelta);
    void Set_dblZTranslation(double dblDelta);
    // Standard views: target, rotation, eye and up are set; the frame size
    // and projection of the current viewpoint stay.
    void OnSetViewTop_XYPlane_ZNeg();
    void OnSetViewBottom_XYPlane_ZPos();
    void OnSetViewFront_YZPlane_XNeg();
    void OnSetViewBack_YZPlane_XPos();
    void OnSetViewLeft_XZPlane_YNeg();
    void OnSetViewRight_XZPlane_YPos();
    // Pixels per world unit at the near plane.
    float GetViewScale();

    bool Get_blnAntiAliasingActive() const { return m_blnAntiAliasingActive; }
    void Set_blnAntiAliasingActive(bool blnValue);
    bool Get_blnUniform() const { return m_blnUniform; }
    void Set_blnUniform(bool blnValue);
    KvCore::KvColor Get_objRGBTop() const { return m_objRGBTop; }
    void Set_objRGBTop(KvCore::KvColor& objColor);
    KvCore::KvColor Get_objRGBBottom() const { return m_objRGBBottom; }
    void Set_objRGBBottom(KvCore::KvColor& objColor);
    bool Get_blnUniformBackground() const { return m_blnUniformBackground; }
    void Set_blnUniformBackground(bool blnValue);
    bool Get_blnDrawWCSAtOrigin() const { return m_blnDrawWCSAtOrigin; }
    void Set_blnDrawWCSAtOrigin(bool blnValue);
    bool Get_blnDrawUCSAtOrigin() const { return m_blnDrawUCSAtOrigin; }
    void Set_blnDrawUCSAtOrigin(bool blnValue);
    bool Get_blnLockXAxis() const { return m_blnLockXAxis; }
    void Set_blnLockXAxis(bool blnValue);
    bool Get_blnLockYAxis() const { return m_blnLockYAxis; }
    void Set_blnLockYAxis(bool blnValue);
    bool Get_blnLockZAxis() const { return m_blnLockZAxis; }
    void Set_blnLockZAxis(bool blnValue);
    bool Get_blnSelectionEnabled() const { return m_blnSelectionEnabled; }
    void Set_blnSelectionEnabled(bool blnValue);
    bool Get_blnSingleSelect() const { return m_blnSingleSelect; }
    void Set_blnSingleSelect(bool blnValue);
    bool Get_blnAntiAliasing() const { return m_blnAntiAliasing; }
    void Set_blnAntiAliasing(bool blnValue);
    bool Get_blnTransparency() const { return m_blnTransparency; }
    void Set_blnTransparency(bool blnValue);
    bool Get_blnMaster() const { return m_blnMaster; }
    void Set_blnMaster(bool blnValue);
    KvProjectionMode Get_objProjectionMode() const { return m_objProjectionMode; }
    void Set_objProjectionMode(KvProjectionMode objMode);
    KvRenderMode Get_objRenderMode() const { return m_objRenderMode; }
    void Set_objRenderMode(KvRenderMode objMode);
    KvCore::KvWidget* Get_ptrOwner() const { return m_ptrOwner; }
    void Set_ptrOwner(KvCore::KvWidget* ptrOwner);
    bool Get_blnDocked() const { return m_blnDocked; }
    KvPartModel* Get_ptrPartModel() const { return m_ptrPartModel; }
    // Also the selection menu's model; neither marks modified nor repaints.
    void Set_ptrPartModel(KvPartModel* ptrPartModel);

    KEL::KelSignal00 m_sigDestroyed;
    KEL::KelSignal00 m_sigSelectionChanged;

protected:
    void InitializeGL() override;
    // One frame; a pass that throws ends the frame with the GL stacks as
    // they were at its start.
    void PaintGL() override;
    virtual void InitializeConnections();
    virtual void InitializeViewpoint();
    virtual void InitializeViewport();

    void OnKeyPressEvent(KvCore::KvEvent* ptrEvent);
    void OnKeyReleaseEvent(KvCore::KvEvent* ptrEvent);
    void OnMousePressEvent(KvCore::KvEvent* ptrEvent);
    void OnMouseReleaseEvent(KvCore::KvEvent* ptrEvent);
    void OnMouseMoveEvent(KvCore::KvEvent* ptrEvent);
    void OnWheelEvent(KvCore::KvEvent* ptrEvent);
    void OnMouseDoubleClickEvent(KvCore::KvEvent* ptrEvent);

    // The passes of a frame, in order.
    void InitializeEnvironment();
    void DrawLights();
    void DrawBackGround();
    // The current viewpoint into the GL matrices (and back into the
    // viewpoint, with the GL viewport).
    void TransformToCurrentViewpoint();
    void DoAntialiasing();
    void DrawWorldCoordinateAxes();
    void DrawUserCoordinateAxes();
    void DrawGrids();
    void DrawAxes();
    void DrawScene(const KvViewpoint& objViewpoint);
    void DrawWorldCoordinateIcon();
    void DrawUserCoordinateIcon();
    void DrawWCSIconAtCurrLocation();
    // The near-plane point under the mouse.
    void UpdateMouseLocation(KvViewpoint& objViewpoint);
    void DrawFrustum();
    // Into [0, 360).
    void NormalizeAngle(double& dblDegrees);

    bool m_blnAntiAliasingActive;
    bool m_blnUniform;
    KvCore::KvColor m_objRGBTop;
    KvCore::KvColor m_objRGBBottom;
    bool m_blnUniformBackground;
    bool m_blnDrawWCSAtOrigin;
    bool m_blnDrawUCSAtOrigin;
    bool m_blnLockXAxis;
    bool m_blnLockYAxis;
    bool m_blnLockZAxis;
    bool m_blnSelectionEnabled;
    bool m_blnSingleSelect;
    bool m_blnAntiAliasing;
    bool m_blnTransparency;
    bool m_blnMaster;
    KvProjectionMode m_objProjectionMode;
    KvRenderMode m_objRenderMode;
    KvCore::KvWidget* m_ptrOwner;
    bool m_blnDocked;
    bool m_blnCameraKey;
    KvCore::KvPoint3DI m_objMousePos;
    // Not owned.
    KvPartModel* m_ptrPartModel;
    KvViewportMenu* m_ptrViewportMenu;
    KvSelItemMenu* m_ptrSelItemMenu;
    // The latest floating window, kept closed until the next undocking.
    KvFloatingDialog* m_ptrFloatingDialog;
    GM_Grid* m_ptrGridXY;
    GM_Grid* m_ptrGridXZ;
    GM_Grid* m_ptrGridYZ;
    std::vector<KvCadObject*> m_arrSelectedObjects;
    float m_arrGLModelView[16];
    float m_arrGLProjection[16];

private:
    // Docked flag and both docking entries of the menu.
    void SetDocked(bool blnDocked);

    // Alive while the viewport is: work handed to its thread checks it.
    std::shared_ptr<int> m_ptrLifeToken;
    // The owner's token, taken when the owner is set (on the owner's
    // thread), for the work docking hands to the owner's thread.
    std::weak_ptr<int> m_ptrOwnerAlive;

    // Last viewpoint := current one.
    void SaveViewpoint();
    // Locked axes take the eye's coordinate back from the last viewpoint.
    void ApplyAxisLocks();
    void SetStandardView(const KvCore::KvPoint3DF& objEye, const KvCore::KvPoint3DF& objUp);
    void Rotate(int intAxis, double dblDegrees);
    void Translate(int intAxis, double dblDelta);
};

} // namespace KvOpenGL
} // namespace KV
