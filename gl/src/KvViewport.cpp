/*
 * Shows a part model through a camera and turns mouse and key events into picking and camera
 * moves. Events enter at HandleEvent, change m_objCurrViewpoint and ask for a repaint; PaintGL
 * then loads that viewpoint into OpenGL and draws background, grids, items and axis icon in a
 * fixed order. TransformToCurrentViewpoint also stores the resulting matrices in the viewpoint. A
 * master viewport can move its view into a floating window on another thread, so the two sides
 * reach each other through posted work and a life token. The part model is borrowed, and locked
 * wherever several calls on it must agree.
 */
#include "kvgl/KvViewport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvgl/GM_Grid.h"
#include "kvgl/KvFloatingDialog.h"
#include "kvgl/KvOpenGLMath.h"
#include "kvgl/KvPartModel.h"
#include "kvgl/KvSelItemMenu.h"
#include "kvgl/KvViewportMenu.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>
#include <GL/glu.h>

using KV::KvCore::KvAABox;
using KV::KvCore::KvEvent;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;

namespace KV {
namespace KvOpenGL {

namespace {

// The event's button bits.
const int LEFT_BUTTON = 0x100;
const int RIGHT_BUTTON = 0x200;
// The key that turns a right drag into a camera rotation.
const int CAMERA_KEY = 67;

// The camera operations' own value of pi.
const double CAMERA_PI = 3.1415926;
// Degrees of camera rotation per unit of normalised drag.
const double CAMERA_DEGREES = 40.0;
// Eye distance factors of one zoom step out and in.
const float ZOOM_OUT = 1.1f;
// The two factors are not exact inverses: a distance of 100 goes to 110 with a step out and to 99
// with a step back in.
const float ZOOM_IN = 0.9f;
// Scene radii below this are framed as this.
const double MIN_EXTENT_RADIUS = 10.0;

const int VIEW_MENU_WIDTH = 200;
const int SEL_MENU_WIDTH = 150;
const int SEL_MENU_ROW_WIDTH = 100;
const int SEL_MENU_ROW_HEIGHT = 25;

// The GL stacks a frame started with, so a pass that throws cannot leave
// its pushes (or an open primitive) to the frames after it.
struct StackDepths {
    // These defaults are the depths of untouched stacks: a matrix stack starts with one matrix,
    // the attribute stack starts empty.
    GLint intModelView = 1;
    GLint intProjection = 1;
    GLint intAttrib = 0;
};

StackDepths ReadStackDepths()
{
    StackDepths objDepths;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &objDepths.intModelView);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &objDepths.intProjection);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &objDepths.intAttrib);
    return objDepths;
}

// Pops the matrices above intDepth and leaves uintMode as the current matrix mode. With a saved
// depth of 1 and a present depth of 3 it pops twice.
void PopTo(GLenum uintMode, GLenum uintDepthQuery, GLint intDepth)
{
    glMatrixMode(uintMode);
    // Seeded with the target depth, so a query that writes nothing leads to no pops at all.
    GLint intNow = intDepth;
    glGetIntegerv(uintDepthQuery, &intNow);
    for (; intNow > intDepth; --intNow)
        glPopMatrix();
}

void RestoreStacks(const StackDepths& objDepths)
{
    // Outside a primitive this only records an error, dropped below.
    glEnd();
    PopTo(GL_PROJECTION, GL_PROJECTION_STACK_DEPTH, objDepths.intProjection);
    // Modelview comes after projection so that it is the current matrix mode once the matrices are
    // back, as the drawing code expects.
    PopTo(GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH, objDepths.intModelView);
    GLint intAttrib = objDepths.intAttrib;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &intAttrib);
    for (; intAttrib > objDepths.intAttrib; --intAttrib)
        glPopAttrib();
    // OpenGL can hold several error flags and hands out one per call, so the loop runs until none
    // is left.
    while (glGetError() != GL_NO_ERROR) {
    }
}

KvPoint3DI Rounded(const KvEvent* ptrEvent)
{
    return KvPoint3DI(gRound(ptrEvent->m_objPos.x), gRound(ptrEvent->m_objPos.y), gRound(ptrEvent->m_objPos.z));
}

// One arrow of the axis icon along +z, its head's base closed by a disc
// turned about the given axis.
void DrawArrow(GLUquadric* ptrQuadric, float x, float y, float z)
{
    // The shaft is 1 long with radius 0.025. The head starts at its end with radius 0.06 and
    // narrows to a point over 0.1, so the arrow reaches 1.1.
    gluCylinder(ptrQuadric, 0.025, 0.025, 1.0, 10, 1);
    glPushMatrix();
    glTranslatef(0, 0, 1);
    gluCylinder(ptrQuadric, 0.06, 0.0, 0.1, 10, 1);
    // A GLU disc faces +z, into the head. Half a turn about an axis across the arrow makes it face
    // back along the shaft, so x, y, z must name an axis perpendicular to z.
    glRotatef(180, x, y, z);
    gluDisk(ptrQuadric, 0.025, 0.06, 10, 1);
    glPopMatrix();
}

} // namespace

KvViewport::KvViewport(KvCore::KvObject* ptrParent, HWND winParent)
    : KvOpenGLWidget(ptrParent, winParent), m_blnAntiAliasingActive(false), m_blnUniform(false),
      m_objRGBTop(0, 0, 255, 255), m_objRGBBottom(220, 220, 220, 255), m_blnUniformBackground(false),
      m_blnDrawWCSAtOrigin(true), m_blnDrawUCSAtOrigin(true), m_blnLockXAxis(false), m_blnLockYAxis(false),
      m_blnLockZAxis(false), m_blnSelectionEnabled(true), m_blnSingleSelect(false), m_blnAntiAliasing(true),
      m_blnTransparency(true), m_blnMaster(true), m_objProjectionMode(Orthographic),
      m_objRenderMode(ShadedWithCurves), m_ptrOwner(dynamic_cast<KvCore::KvWidget*>(ptrParent)), m_blnDocked(true),
      m_blnCameraKey(false), m_objMousePos(0, 0, 0), m_ptrPartModel(nullptr), m_ptrViewportMenu(nullptr),
      m_ptrSelItemMenu(nullptr), m_ptrFloatingDialog(nullptr), m_ptrGridXY(new GM_Grid()),
      m_ptrGridXZ(new GM_Grid()), m_ptrGridYZ(new GM_Grid()), m_arrGLModelView(), m_arrGLProjection(),
      m_ptrLifeToken(std::make_shared<int>(0))
{
    // The viewport owns its three grids apart from the part model. The XY grid alone starts
    // visible.
    m_ptrGridXY->Set_objPlane(XYPLANE);
    m_ptrGridXY->Set_blnVisible(true);
    m_ptrGridXZ->Set_objPlane(XZPLANE);
    m_ptrGridXZ->Set_blnVisible(false);
    m_ptrGridYZ->Set_objPlane(YZPLANE);
    m_ptrGridYZ->Set_blnVisible(false);
    // The start pose has to be set before it is copied to m_objLastViewpoint, or the axis locks
    // would start from an unset eye. The qualified names make plain that a derived class's
    // versions do not run from this constructor.
    KvViewport::InitializeViewpoint();
    m_objLastViewpoint = m_objCurrViewpoint;
    KvViewport::InitializeConnections();
    KvViewport::InitializeViewport();
}

KvViewport::~KvViewport()
{
    // The floating window's thread ends before its viewport, which names
    // this one as its owner, goes; then work it handed to this thread finds
    // the viewport gone.
    delete m_ptrFloatingDialog;
    m_ptrFloatingDialog = nullptr;
    m_ptrLifeToken.reset();
    m_sigDestroyed.Emit();
    delete m_ptrViewportMenu;
    delete m_ptrSelItemMenu;
    delete m_ptrGridXY;
    delete m_ptrGridXZ;
    delete m_ptrGridYZ;
}

// Returns 1 for the event types handled here and 0 for the rest and for null. Both mouse buttons
// share the press and release handlers, which look at the event type where the button matters.
int KvViewport::HandleEvent(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    switch (ptrEvent->m_objType) {
    case KvCore::MouseLeftPress:
    case KvCore::MouseRightPress:
        OnMousePressEvent(ptrEvent);
        return 1;
    case KvCore::MouseLeftRelease:
    case KvCore::MouseRightRelease:
        OnMouseReleaseEvent(ptrEvent);
        return 1;
    case KvCore::MouseMove:
        OnMouseMoveEvent(ptrEvent);
        return 1;
    case KvCore::MouseWheel:
        OnWheelEvent(ptrEvent);
        return 1;
    case KvCore::KeyPress:
        OnKeyPressEvent(ptrEvent);
        return 1;
    case KvCore::KeyRelease:
        OnKeyReleaseEvent(ptrEvent);
        return 1;
    default:
        return 0;
    }
}

// Asks the menus before the viewport itself, since they lie over the scene. A visible menu that
// returns null lets the point fall through to the next candidate.
KvCore::KvWidget* KvViewport::SetFocusWidget(const KvPoint3DI& objPoint)
{
    if (m_ptrViewportMenu && m_ptrViewportMenu->GetVisible()) {
        if (KvCore::KvWidget* ptrFocus = m_ptrViewportMenu->SetFocusWidget(objPoint))
            return ptrFocus;
    }
    if (m_ptrSelItemMenu && m_ptrSelItemMenu->GetVisible()) {
        if (KvCore::KvWidget* ptrFocus = m_ptrSelItemMenu->SetFocusWidget(objPoint))
            return ptrFocus;
    }
    return KvWidget::SetFocusWidget(objPoint);
}

void KvViewport::ProcessSelection(KvPoint3DI& objPixel)
{
    KvPoint3DF objOrigin;
    KvPoint3DF objDirection;
    ViewportPickRay(m_objCurrViewpoint, objPixel, objOrigin, objDirection);
    if (!m_blnSelectionEnabled || !m_ptrPartModel)
        return;
    // Held to the end of the method: the hit records carry list indices, which would name other
    // items if the model were edited between test and use.
    const auto objLock = m_ptrPartModel->Lock();
    if (m_ptrPartModel->CountModelItems() == 0)
        return;
    // The old selection goes before the test, so a click into empty space deselects everything.
    m_arrSelectedObjects.clear();
    m_ptrPartModel->ClearSelection();
    std::vector<KvHitRecord> arrHits;
    const unsigned int uintCount = m_ptrPartModel->CountModelItems();
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvHitRecord objRecord;
        m_ptrPartModel->SelectHitTest(objOrigin, objDirection, i, objRecord);
        if (objRecord.m_blnHit)
            arrHits.push_back(objRecord);
    }
    // Nearest first: the item under the pointer, not the one behind it.
    std::stable_sort(arrHits.begin(), arrHits.end(), [](const KvHitRecord& a, const KvHitRecord& b) {
        // The stable sort keeps model order for equal distances: items 0, 1 and 2 at 5, 2 and 5
        // come out as 1, 0, 2.
        return a.m_dblDistance < b.m_dblDistance;
    });
    if (!arrHits.empty()) {
        // In single mode the nearest hit is selected at once; adding is enough because the
        // selection was just cleared. Otherwise the hits go into the selection menu, nearest
        // first, and the user picks from there, even when there is one hit.
        if (m_blnSingleSelect) {
            m_ptrPartModel->SelectModelItem(arrHits.front().m_intIndex, true);
        } else if (m_ptrSelItemMenu) {
            const KvPoint3DI objOffset = RequestOffset();
            KvRectI objMenuFrame;
            objMenuFrame.xMin = objPixel.x - objOffset.x - m_objFrame.xMin;
            objMenuFrame.xMax = objMenuFrame.xMin + SEL_MENU_ROW_WIDTH;
            objMenuFrame.yMin = objPixel.y - objOffset.y - m_objFrame.yMin;
            objMenuFrame.yMax = objMenuFrame.yMin + SEL_MENU_ROW_HEIGHT;
            m_ptrSelItemMenu->Set_objFrame(objMenuFrame);
            // Rows left from the previous pick are removed, so the menu lists this pick's hits
            // only.
            m_ptrSelItemMenu->Clear();
            std::vector<KvCadObject*> arrObjects;
            for (const KvHitRecord& objHit : arrHits)
                arrObjects.push_back(m_ptrPartModel->AtModelItem(objHit.m_intIndex));
            m_ptrSelItemMenu->AddItems(arrObjects);
            m_ptrSelItemMenu->SetVisible(true);
            KvWidget::SetTopWidget(m_ptrSelItemMenu);
        }
    }
    m_ptrPartModel->UpdateScene();
    // Sent after a miss too, since the old selection was cleared. The model lock is still held at
    // this point, so a slot run directly from here must not wait for another thread that needs the
    // model.
    m_sigSelectionChanged.Emit();
}

// Rebuilt on each call from the items' own flags, so selections made through the menu or by other
// code on the model are included. The result is empty without a part model.
std::vector<KvCadObject*> KvViewport::GetSelectedObjects()
{
    m_arrSelectedObjects.clear();
    if (m_ptrPartModel) {
        const auto objLock = m_ptrPartModel->Lock();
        const unsigned int uintCount = m_ptrPartModel->CountModelItems();
        for (unsigned int i = 0; i < uintCount; ++i) {
            KvCadObject* ptrItem = m_ptrPartModel->AtModelItem(static_cast<int>(i));
            if (ptrItem && ptrItem->Get_blnSelected())
                m_arrSelectedObjects.push_back(ptrItem);
        }
    }
    return m_arrSelectedObjects;
}

void KvViewport::UpdateViewport()
{
    PostPaint();
}

// ---- docking ----

void KvViewport::UnDockViewport()
{
    // Only a master that is still docked can be undocked, so a floating view cannot open a further
    // one and a second call does nothing.
    if (!m_blnMaster || !m_blnDocked)
        return;
    try {
        // The closed window of the last undocking goes first, its thread
        // ended before its viewport is deleted.
        delete m_ptrFloatingDialog;
        // Cleared at once: if creating the new dialog throws, neither the destructor nor the next
        // undocking may delete the old one again.
        m_ptrFloatingDialog = nullptr;
        auto* ptrDialog = new KvFloatingDialog(nullptr);
        m_ptrFloatingDialog = ptrDialog;
        ptrDialog->AttachViewport(this);
        // The window is not built yet: its thread leaves the new viewport
        // alone until Show.
        if (KvViewport* ptrFloating = ptrDialog->Get_ptrViewport())
            ptrFloating->SetDocked(false);
        // Only the own flag: the sub-widgets keep theirs.
        m_blnVisible = false;
        SetDocked(false);
        // Show comes last, after both viewports have their docked state, because from then on the
        // window's own thread works with the new viewport.
        ptrDialog->Show();
        PostPaint();
    } catch (...) {
    }
}

void KvViewport::DockViewport()
{
    auto* ptrMaster = dynamic_cast<KvViewport*>(m_ptrOwner);
    // Docking is started from the floating viewport, whose owner is the master. On the master
    // itself, or with an owner that is not a viewport, nothing happens.
    if (m_blnMaster || !ptrMaster)
        return;
    try {
        // The master belongs to its own thread: the work goes there, and
        // finds nothing to do when the master has gone meanwhile.
        std::weak_ptr<int> ptrAlive = m_ptrOwnerAlive;
        // The lambda takes copies of the master pointer and its weak token, and nothing of this
        // viewport, which may be gone by the time the work runs. The token is tested before the
        // pointer is used.
        auto fnShowMaster = [ptrMaster, ptrAlive] {
            if (ptrAlive.expired())
                return;
            // Its own flag only: the hidden selection menu stays hidden.
            ptrMaster->m_blnVisible = true;
            ptrMaster->SetDocked(true);
            ptrMaster->PostPaint();
        };
        // Without an event manager there is no queue to post to, so the master is shown directly
        // on the calling thread.
        if (KvCore::KvEventManager* ptrManager = ptrMaster->GetEventManager())
            ptrManager->PostWork(fnShowMaster);
        else
            fnShowMaster();
        if (auto* ptrDialog = dynamic_cast<KvGui::KvDialog*>(GetParentWidget()))
            ptrDialog->Accept();
    } catch (...) {
    }
}

void KvViewport::SetDocked(bool blnDocked)
{
    m_blnDocked = blnDocked;
    if (m_ptrViewportMenu)
        m_ptrViewportMenu->Set_ptrViewport(this);
}

// ---- camera operations ----

void KvViewport::Pan(double a, double b)
{
    try {
        // The arguments are fractions of the view's width and height. The sideways direction is up
        // crossed with the line from target to eye, which points to the right of the screen. The
        // shift along up is not normalised here, so m_objUp must have length 1.
        KvViewpoint& v = m_objCurrViewpoint;
        KvPoint3DF objSide = v.m_objUp ^ (v.m_objEye - v.m_objTarget);
        objSide.Normalize();
        // Up along the view: there is no side to pan to.
        if (objSide.Mag() == 0)
            return;
        // Saved before the eye moves, because ApplyAxisLocks takes the locked coordinates from
        // this copy. The other camera moves keep the same order.
        SaveViewpoint();
        // The height of the view at the target's distance; dividing by 360 halves the angle and
        // converts it to radians. With a 90 degree field of view and distance 10 it is 20, so at
        // aspect 2 a value of a = 0.1 shifts by 0.1 * 20 * 2 = 4 units.
        const double h = 2 * std::tan(v.m_sngFOV * CAMERA_PI / 360) * (v.m_objEye - v.m_objTarget).Mag();
        const float sngAspect = v.m_sngWidth / v.m_sngHeight;
        const KvPoint3DF objShift = objSide * (a * h * sngAspect) + v.m_objUp * (-b * h);
        // Eye and target get the same shift, which keeps the viewing direction and distance until
        // the locks are applied.
        v.m_objEye = v.m_objEye + objShift;
        v.m_objTarget = v.m_objTarget + objShift;
        ApplyAxisLocks();
    } catch (...) {
    }
}

void KvViewport::Zoom(int intSteps)
{
    SaveViewpoint();
    KvViewpoint& v = m_objCurrViewpoint;
    // Only the sign counts, not the number: 3 steps at distance 10 give 11, just as one step does.
    const double dblFactor = intSteps > 0 ? ZOOM_OUT : ZOOM_IN;
    v.m_objEye = v.m_objTarget + (v.m_objEye - v.m_objTarget) * dblFactor;
    ApplyAxisLocks();
}

void KvViewport::Zoom(double /*a*/, double b)
{
    SaveViewpoint();
    KvViewpoint& v = m_objCurrViewpoint;
    // b is the vertical drag as a fraction of the view height: 0.25 takes a distance of 10 to
    // 12.5. It has to stay above -1, where the eye would land on the target, and below which it
    // would pass through to the far side.
    v.m_objEye = v.m_objTarget + (v.m_objEye - v.m_objTarget) * (1 + b);
    ApplyAxisLocks();
}

void KvViewport::RotateOrbit(double a, double b)
{
    try {
        KvViewpoint& v = m_objCurrViewpoint;
        KvPoint3DF objSide = v.m_objUp ^ (v.m_objTarget - v.m_objEye);
        objSide.Normalize();
        // Up along the view: no axis to tilt about.
        if (objSide.Mag() == 0)
            return;
        SaveViewpoint();
        // A drag across the full width (a = 1) passes CAMERA_PI, half a turn about the up
        // direction. Rotating about the target keeps the eye's distance.
        v.m_objEye = KvMath::RotatePoint(v.m_objEye, v.m_objTarget, v.m_objUp, -CAMERA_PI * a);
        v.m_objEye = KvMath::RotatePoint(v.m_objEye, v.m_objTarget, objSide, CAMERA_PI * b);
        // Up is a direction but RotatePoint turns points, so it is attached to the target, turned
        // and taken off again. Eye and up tilt by the same angle about the same axis, so the angle
        // between them does not change.
        KvPoint3DF objUp =
            KvMath::RotatePoint(v.m_objTarget + v.m_objUp, v.m_objTarget, objSide, CAMERA_PI * b) - v.m_objTarget;
        // Brings the length back to 1, so that rounding errors do not build up over the many small
        // steps of a drag.
        objUp.Normalize();
        v.m_objUp = objUp;
        ApplyAxisLocks();
    } catch (...) {
    }
}

void KvViewport::RotateCamera(double a, double b)
{
    try {
        SaveViewpoint();
        // The vertical drag turns about x, the horizontal one about y. Half a view width (a = 0.5)
        // adds 20 degrees to the y angle. Eye and target stay where they are; the angles take
        // effect when the view matrix is built.
        Set_dblXRotation(m_objCurrViewpoint.m_objRotation.x + CAMERA_DEGREES * b);
        Set_dblYRotation(m_objCurrViewpoint.m_objRotation.y + CAMERA_DEGREES * a);
        ApplyAxisLocks();
    } catch (...) {
    }
}

// Centres the camera on the scene and sets its distance so that a sphere around the scene box fits
// the field of view. Viewing direction, up and rotation stay as they are. An empty model is framed
// as a box from -5 to 5 on each axis, and without a model nothing changes.
void KvViewport::ZoomExtents()
{
    if (!m_ptrPartModel)
        return;
    const auto objLock = m_ptrPartModel->Lock();
    const KvAABox objBox = m_ptrPartModel->CountModelItems() > 0 ? m_ptrPartModel->GetSceneBoundingBox(false)
                                                                   : KvAABox(-5, 5, -5, 5, -5, 5);
    const KvPoint3DF objCentre((objBox.m_dblXMin + objBox.m_dblXMax) / 2, (objBox.m_dblYMin + objBox.m_dblYMax) / 2,
                               (objBox.m_dblZMin + objBox.m_dblZMax) / 2);
    // Half the box diagonal. For a box from -5 to 5 on each axis it is about 8.66, which the
    // minimum raises to 10, so a tiny or flat scene does not pull the eye onto it.
    double dblRadius = (KvPoint3DF(objBox.m_dblXMax, objBox.m_dblYMax, objBox.m_dblZMax) - objCentre).Mag();
    if (dblRadius < MIN_EXTENT_RADIUS)
        dblRadius = MIN_EXTENT_RADIUS;
    KvViewpoint& v = m_objCurrViewpoint;
    // With a 90 degree field of view the tangent of the half angle is 1, so a radius of 10 puts
    // the eye 10 units away.
    const double dblDistance = dblRadius / std::tan(v.m_sngFOV * std::numbers::pi / 360);
    const KvPoint3DF objView = v.m_objEye - v.m_objTarget;
    const double dblLength = objView.Mag();
    v.m_objTarget = objCentre;
    // The old view vector is scaled to the new length. If the eye sat on the target there is no
    // direction to keep, so the view is taken from +z.
    v.m_objEye = dblLength > 0 ? objCentre + objView * (dblDistance / dblLength)
                               : objCentre + KvPoint3DF(0, 0, dblDistance);
}

// Replaces the angle, unlike the translation setters below, which add their argument to the
// present position.
void KvViewport::Set_dblXRotation(double dblDegrees)
{
    Rotate(0, dblDegrees);
}

void KvViewport::Set_dblYRotation(double dblDegrees)
{
    Rotate(1, dblDegrees);
}

void KvViewport::Set_dblZRotation(double dblDegrees)
{
    Rotate(2, dblDegrees);
}

void KvViewport::Set_dblXTranslation(double dblDelta)
{
    Translate(0, dblDelta);
}

void KvViewport::Set_dblYTranslation(double dblDelta)
{
    Translate(1, dblDelta);
}

void KvViewport::Set_dblZTranslation(double dblDelta)
{
    Translate(2, dblDelta);
}

void KvViewport::OnSetViewTop_XYPlane_ZNeg()
{
    // In the standard views the eye gives the direction; its distance of 10 lasts only if there is
    // no part model to frame. Up is y here because z runs along the line of sight, and the side
    // views can use z.
    SetStandardView(KvPoint3DF(0, 0, 10), KvPoint3DF(0, 1, 0));
}

void KvViewport::OnSetViewBottom_XYPlane_ZPos()
{
    SetStandardView(KvPoint3DF(0, 0, -10), KvPoint3DF(0, 1, 0));
}

void KvViewport::OnSetViewFront_YZPlane_XNeg()
{
    SetStandardView(KvPoint3DF(10, 0, 0), KvPoint3DF(0, 0, 1));
}

void KvViewport::OnSetViewBack_YZPlane_XPos()
{
    SetStandardView(KvPoint3DF(-10, 0, 0), KvPoint3DF(0, 0, 1));
}

void KvViewport::OnSetViewLeft_XZPlane_YNeg()
{
    SetStandardView(KvPoint3DF(0, 10, 0), KvPoint3DF(0, 0, 1));
}

void KvViewport::OnSetViewRight_XZPlane_YPos()
{
    SetStandardView(KvPoint3DF(0, -10, 0), KvPoint3DF(0, 0, 1));
}

float KvViewport::GetViewScale()
{
    const double dblHalfView = std::tan(m_objCurrViewpoint.m_sngFOV * std::numbers::pi / 360);
    // The frame width divided by 2 * near * tan(half the field of view). A width of 800, near
    // distance 1 and a field of 90 degrees give 400. The near distance must not be zero.
    return static_cast<float>(m_objFrame.Width() / (2 * m_objCurrViewpoint.m_sngNear * dblHalfView));
}

void KvViewport::NormalizeAngle(double& dblDegrees)
{
    // Brings the angle into one turn from 0 upwards, in place. Rounding down makes negative input
    // work too: -90 / 360 rounds to -1, so 360 is added and the result is 270; 720 becomes 0.
    dblDegrees -= 360 * std::floor(dblDegrees / 360);
}

void KvViewport::SaveViewpoint()
{
    m_objLastViewpoint = m_objCurrViewpoint;
}

void KvViewport::ApplyAxisLocks()
{
    // Puts the locked coordinates of the eye back to the values saved before the move, so a lock
    // has effect only on moves that called SaveViewpoint first.
    KvPoint3DF& objEye = m_objCurrViewpoint.m_objEye;
    const KvPoint3DF& objLast = m_objLastViewpoint.m_objEye;
    if (m_blnLockXAxis)
        objEye.x = objLast.x;
    if (m_blnLockYAxis)
        objEye.y = objLast.y;
    if (m_blnLockZAxis)
        objEye.z = objLast.z;
}

void KvViewport::SetStandardView(const KvPoint3DF& objEye, const KvPoint3DF& objUp)
{
    // Only the camera's pose: the frame size, projection and GL state
    // read back stay those of this widget.
    KvViewpoint& v = m_objCurrViewpoint;
    // The target is reset first because ZoomExtents keeps the direction from target to eye. With
    // an old target left in place, the view would no longer run along the axis.
    v.m_objTarget = KvPoint3DF(0, 0, 0);
    v.m_objRotation = KvPoint3DF(0, 0, 0);
    v.m_objEye = objEye;
    v.m_objUp = objUp;
    SetModified(true);
    ZoomExtents();
    PostPaint();
}

void KvViewport::Rotate(int intAxis, double dblDegrees)
{
    SaveViewpoint();
    KvPoint3DF& objRotation = m_objCurrViewpoint.m_objRotation;
    (intAxis == 0 ? objRotation.x : intAxis == 1 ? objRotation.y : objRotation.z) = dblDegrees;
    PostPaint();
}

void KvViewport::Translate(int intAxis, double dblDelta)
{
    SaveViewpoint();
    KvViewpoint& v = m_objCurrViewpoint;
    // Eye and target move together, so the camera slides without turning or changing its distance.
    for (KvPoint3DF* ptrPoint : {&v.m_objEye, &v.m_objTarget})
        (intAxis == 0 ? ptrPoint->x : intAxis == 1 ? ptrPoint->y : ptrPoint->z) += dblDelta;
    PostPaint();
}

// ---- construction hooks and input ----

void KvViewport::InitializeConnections() {}

void KvViewport::InitializeViewpoint()
{
    m_objCurrViewpoint.m_objTarget = KvPoint3DF(0, 0, 0);
    // Looks at the origin from a raised corner. Up must not be parallel to the line of sight, or
    // the view matrix could not be built.
    m_objCurrViewpoint.m_objEye = KvPoint3DF(10, 10, 5);
    m_objCurrViewpoint.m_objRotation = KvPoint3DF(0, 0, 0);
    m_objCurrViewpoint.m_objUp = KvPoint3DF(0, 0, 1);
}

void KvViewport::InitializeViewport()
{
    m_ptrViewportMenu = new KvViewportMenu(this);
    m_ptrViewportMenu->Set_ptrViewport(this);
    m_ptrViewportMenu->Set_intWidth(VIEW_MENU_WIDTH);
    m_ptrViewportMenu->Set_objFrame(KvRectI(0, 50, 0, 25));
    AddSubWidget(m_ptrViewportMenu);
    m_ptrSelItemMenu = new KvSelItemMenu(this);
    m_ptrSelItemMenu->Set_strText("Objects");
    m_ptrSelItemMenu->Set_objFrame(KvRectI(50, 125, 0, 25));
    m_ptrSelItemMenu->Set_intWidth(SEL_MENU_WIDTH);
    AddSubWidget(m_ptrSelItemMenu);
    // The menu stays hidden until ProcessSelection has hits to put into it.
    m_ptrSelItemMenu->SetVisible(false);
}

void KvViewport::OnKeyPressEvent(KvEvent* ptrEvent)
{
    // The key only sets a flag, which OnMouseMoveEvent reads during a right drag, so the camera
    // key can be pressed or let go in the middle of a drag.
    if (ptrEvent && static_cast<int>(ptrEvent->m_objKey) == CAMERA_KEY)
        m_blnCameraKey = true;
}

void KvViewport::OnKeyReleaseEvent(KvEvent* ptrEvent)
{
    if (ptrEvent && static_cast<int>(ptrEvent->m_objKey) == CAMERA_KEY)
        m_blnCameraKey = false;
}

void KvViewport::OnMousePressEvent(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return;
    const KvPoint3DI objRounded = Rounded(ptrEvent);
    // A left press picks. A right press only records the position, as the starting point of a
    // possible drag.
    if (ptrEvent->m_objType == KvCore::MouseLeftPress) {
        const KvPoint3DI objOffset = RequestOffset();
        KvPoint3DI objPixel(objRounded.x - objOffset.x, objRounded.y - objOffset.y, objRounded.z - objOffset.z);
        ProcessSelection(objPixel);
    }
    // Without this the first move of a drag would be measured from an older position and the
    // camera would jump.
    m_objMousePos = objRounded;
}

void KvViewport::OnMouseReleaseEvent(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return;
    const KvPoint3DI objRounded = Rounded(ptrEvent);
    m_objMousePos.x = objRounded.x;
    m_objMousePos.y = objRounded.y;
}

void KvViewport::OnMouseMoveEvent(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return;
    // The drag since the last event as a fraction of the view: 80 pixels in a view 800 wide give
    // 0.1. Width and height must be set to nonzero values before mouse moves arrive.
    const double a = (ptrEvent->m_objPos.x - m_objMousePos.x) / m_objCurrViewpoint.m_sngWidth;
    const double b = (ptrEvent->m_objPos.y - m_objMousePos.y) / m_objCurrViewpoint.m_sngHeight;
    const int intModifiers = ptrEvent->m_intModifiers;
    // The left button is tested first, so with both buttons down the camera does not move.
    if (intModifiers & LEFT_BUTTON) {
        PostPaint();
    } else if (intModifiers & RIGHT_BUTTON) {
        // For a right drag the camera key comes before Shift and Shift before Control; with none
        // of them the drag orbits. Pan gets negated values so that the camera moves against the
        // horizontal drag and the scene follows the pointer.
        if (m_blnCameraKey)
            RotateCamera(a, b);
        else if (intModifiers & KvCore::ShiftModifier)
            Pan(-a, -b);
        else if (intModifiers & KvCore::ControlModifier)
            Zoom(a, b);
        else
            RotateOrbit(a, b);
    }
    // Makes OpenGL calls, so the widget's context must be current here. The matrices stored in the
    // viewpoint then match the moved camera without waiting for the next paint.
    TransformToCurrentViewpoint();
    PostPaint();
    const KvPoint3DI objRounded = Rounded(ptrEvent);
    // Stored last, after the drag was measured, so that the next event gives only the distance
    // from here.
    m_objMousePos.x = objRounded.x;
    m_objMousePos.y = objRounded.y;
}

void KvViewport::OnWheelEvent(KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return;
    const KvPoint3DI objRounded = Rounded(ptrEvent);
    // The position is kept even if the event brings no wheel steps.
    m_objMousePos.x = objRounded.x;
    m_objMousePos.y = objRounded.y;
    if (ptrEvent->m_intWheelSteps == 0)
        return;
    // One step per event, whatever the notch count.
    const double dblFactor = ptrEvent->m_intWheelSteps < 0 ? ZOOM_OUT : ZOOM_IN;
    KvViewpoint& v = m_objCurrViewpoint;
    v.m_objEye = v.m_objTarget + (v.m_objEye - v.m_objTarget) * dblFactor;
    TransformToCurrentViewpoint();
    PostPaint();
}

void KvViewport::OnMouseDoubleClickEvent(KvEvent* /*ptrEvent*/) {}

// ---- drawing ----

void KvViewport::InitializeGL()
{
    glShadeModel(GL_SMOOTH);
    glClearColor(0.6f, 0.6f, 0.6f, 1.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, something drawn later at the same depth replaces what is already there.
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void KvViewport::PaintGL()
{
    KvOpenGLWidget::PaintGL();
    // Read before the first push of this frame, so an error at any later point returns to exactly
    // this state.
    const StackDepths objDepths = ReadStackDepths();
    try {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glPushMatrix();
        InitializeEnvironment();
        // OpenGL transforms a light's position with the modelview matrix current at the call. It
        // therefore has to be set here, while that matrix is still the identity and not the
        // camera's.
        DrawLights();
        // The background comes before the camera is loaded, since it resets the modelview matrix,
        // and before the scene, since it would paint over it.
        DrawBackGround();
        TransformToCurrentViewpoint();
        DoAntialiasing();
        DrawWorldCoordinateAxes();
        DrawUserCoordinateAxes();
        DrawGrids();
        DrawAxes();
        DrawScene(m_objCurrViewpoint);
        // The icon comes after the scene because its corner form clears the depth buffer, and
        // items drawn after that would no longer be hidden correctly.
        DrawWorldCoordinateIcon();
        DrawUserCoordinateIcon();
        glFlush();
        glPopMatrix();
    } catch (...) {
        // The rest of the frame is dropped, but the stacks are balanced again, so repeated errors
        // cannot fill them up.
        RestoreStacks(objDepths);
    }
}

void KvViewport::InitializeEnvironment()
{
    glShadeModel(GL_SMOOTH);
    // Serves the next frame's clear; the background covers this one.
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glClearStencil(0);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    // Rescales normals to length 1 after the matrix is applied, so scaled objects are still lit
    // evenly.
    glEnable(GL_NORMALIZE);
    if (m_blnTransparency) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Both matrices become the identity and modelview stays current. The light and background
    // steps that follow build on this.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void KvViewport::DrawLights()
{
    const GLfloat arrAmbient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    const GLfloat arrDiffuse[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat arrSpecular[] = {0.8f, 0.8f, 0.8f, 1.0f};
    // One unit behind the camera in eye space: the light follows the camera.
    const GLfloat arrPosition[] = {0.0f, 0.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, arrAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, arrDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, arrSpecular);
    const KvPoint3DF objView = m_objCurrViewpoint.m_objEye - m_objCurrViewpoint.m_objTarget;
    glNormal3f(static_cast<float>(objView.x), static_cast<float>(objView.y), static_cast<float>(objView.z));
    glLightfv(GL_LIGHT0, GL_POSITION, arrPosition);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    // Lets glColor calls set the material, which lighting would otherwise take from glMaterial
    // alone.
    glEnable(GL_COLOR_MATERIAL);
}

void KvViewport::DrawBackGround()
{
    // Switched off before the attributes are pushed, so the pop below restores it as off and it
    // has to be enabled again by hand at the end. With lighting on, the quad would not show its
    // plain colours.
    glDisable(GL_LIGHTING);
    glPushAttrib(GL_ENABLE_BIT);
    // With the depth test off nothing is written to the depth buffer either, so the background
    // cannot hide any part of the scene.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    // With both matrices at identity, the corners from -1 to 1 cover exactly the whole viewport,
    // whatever its size.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glColor3f(m_objRGBBottom.UnitRed(), m_objRGBBottom.UnitGreen(), m_objRGBBottom.UnitBlue());
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(1.0f, -1.0f);
    // The upper corners get their own colour and OpenGL blends between them and the lower ones.
    // Without a new colour they keep the lower one, which gives a single flat colour.
    if (!m_blnUniformBackground)
        glColor3ub(static_cast<GLubyte>(m_objRGBTop.m_intRed), static_cast<GLubyte>(m_objRGBTop.m_intGreen),
                   static_cast<GLubyte>(m_objRGBTop.m_intBlue));
    glVertex2f(1.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    glEnable(GL_LIGHTING);
}

void KvViewport::TransformToCurrentViewpoint()
{
    KvViewpoint& v = m_objCurrViewpoint;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // OpenGL applies the last matrix given to a point first: the scene is moved into camera space
    // by gluLookAt and then turned there. The angles thus swing the view about the eye, not about
    // the target.
    glRotated(v.m_objRotation.x, 1, 0, 0);
    glRotated(v.m_objRotation.y, 0, 1, 0);
    glRotated(v.m_objRotation.z, 0, 0, 1);
    gluLookAt(v.m_objEye.x, v.m_objEye.y, v.m_objEye.z, v.m_objTarget.x, v.m_objTarget.y, v.m_objTarget.z,
              v.m_objUp.x, v.m_objUp.y, v.m_objUp.z);
    // The float copy serves the corner icon, which needs the camera's turn; the double copy
    // travels with the viewpoint.
    glGetFloatv(GL_MODELVIEW_MATRIX, m_arrGLModelView);
    glGetDoublev(GL_MODELVIEW_MATRIX, v.m_arrModelView);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (m_objProjectionMode == Perspective) {
        gluPerspective(v.m_sngFOV, v.m_sngWidth / v.m_sngHeight, v.m_sngNear, v.m_sngFar);
    } else {
        // The near plane lies a tenth of the far distance behind the eye.
        const double dblHalf = 0.5 * (v.m_objEye - v.m_objTarget).Mag();
        const double dblAspect = static_cast<double>(v.m_sngWidth) / static_cast<double>(v.m_sngHeight);
        // The shorter side of the view spans the distance from eye to target, so zooming works
        // without perspective too. At distance 20 a view of 800 by 400 shows x from -20 to 20 and
        // y from -10 to 10. Eye and target must differ, or the volume has no size.
        if (v.m_sngHeight >= v.m_sngWidth)
            glOrtho(-dblHalf, dblHalf, -dblHalf / dblAspect, dblHalf / dblAspect, -v.m_sngFar / 10, v.m_sngFar);
        else
            glOrtho(-dblHalf * dblAspect, dblHalf * dblAspect, -dblHalf, dblHalf, -v.m_sngFar / 10, v.m_sngFar);
    }
    glGetFloatv(GL_PROJECTION_MATRIX, m_arrGLProjection);
    glGetDoublev(GL_PROJECTION_MATRIX, v.m_arrProjection);
    glGetIntegerv(GL_VIEWPORT, v.m_arrViewport);
    // The code that draws after this multiplies onto the current matrix and expects it to be
    // modelview.
    glMatrixMode(GL_MODELVIEW);
    UpdateMouseLocation(v);
}

void KvViewport::UpdateMouseLocation(KvViewpoint& objViewpoint)
{
    // The near end of the pick ray through the mouse pixel.
    KvPoint3DF objDirection;
    ViewportPickRay(objViewpoint, m_objMousePos, objViewpoint.m_objMouseLocation, objDirection);
}

void KvViewport::DoAntialiasing() {}

void KvViewport::DrawWorldCoordinateAxes() {}

void KvViewport::DrawUserCoordinateAxes() {}

void KvViewport::DrawGrids()
{
    for (GM_Grid* ptrGrid : {m_ptrGridXY, m_ptrGridXZ, m_ptrGridYZ})
        if (ptrGrid && ptrGrid->Get_blnVisible())
            ptrGrid->RenderModelItem(m_objCurrViewpoint, m_objRenderMode);
}

void KvViewport::DrawAxes() {}

void KvViewport::DrawScene(const KvViewpoint& /*objViewpoint*/)
{
    if (!m_ptrPartModel)
        return;
    // Handled apart from PaintGL's own catch, so an item that throws ends only the scene pass: the
    // stacks are restored to this point and the icon is still drawn.
    const StackDepths objDepths = ReadStackDepths();
    try {
        m_ptrPartModel->RenderScene(m_objCurrViewpoint, m_objRenderMode);
    } catch (...) {
        RestoreStacks(objDepths);
    }
}

void KvViewport::DrawWorldCoordinateIcon()
{
    GLint arrViewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, arrViewport);
    // At the origin the icon is drawn like any other object, with the scene's matrices and depth.
    // The rest of the method is for the corner form.
    if (m_blnDrawWCSAtOrigin) {
        DrawWCSIconAtCurrLocation();
        return;
    }
    const GLint x = arrViewport[0];
    const GLint y = arrViewport[1];
    const GLint w = arrViewport[2];
    const GLint h = arrViewport[3];
    // The corner of this viewport, which need not be the window's.
    glViewport(x, y, w / 5, h / 5);
    // A clear is not limited to the small viewport just set: it empties the depth buffer beyond
    // the corner too. The icon then lies in front of the scene.
    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const float sngAspect = static_cast<float>(w) / static_cast<float>(h);
    glOrtho(-sngAspect, sngAspect, -1.3, 1.3, -2.5, 2.5);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Turns with the camera, does not move with it.
    float arrTurn[16];
    std::copy(m_arrGLModelView, m_arrGLModelView + 16, arrTurn);
    // OpenGL stores matrices column by column, so elements 12 to 14 hold the translation. Zeroing
    // them keeps the icon centred in its corner.
    arrTurn[12] = arrTurn[13] = arrTurn[14] = 0;
    glLoadMatrixf(arrTurn);
    DrawWCSIconAtCurrLocation();
    // The full viewport and both pushed matrices are put back, since later drawing relies on them.
    glViewport(x, y, w, h);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void KvViewport::DrawUserCoordinateIcon() {}

void KvViewport::DrawWCSIconAtCurrLocation()
{
    GLUquadric* ptrQuadric = gluNewQuadric();
    // GLU returns null when it is out of memory; the frame then goes on without the icon.
    if (!ptrQuadric)
        return;
    gluQuadricDrawStyle(ptrQuadric, GLU_FILL);
    gluQuadricNormals(ptrQuadric, GLU_SMOOTH);
    gluQuadricOrientation(ptrQuadric, GLU_OUTSIDE);
    gluQuadricTexture(ptrQuadric, GL_FALSE);
    const GLfloat arrSpecular[] = {1.0f, 0.980392f, 0.54902f, 1.0f};
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 15.0f);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, arrSpecular);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glColor3f(0, 0, 1);
    // The blue arrow needs no turn, as DrawArrow already points along z.
    DrawArrow(ptrQuadric, 1, 0, 0);
    glColor3f(1, 0, 0);
    glPushMatrix();
    // A quarter turn about y takes +z to +x, so this is the red x arrow.
    glRotatef(90, 0, 1, 0);
    DrawArrow(ptrQuadric, 0, 1, 0);
    glPopMatrix();
    glColor3f(0, 1, 0);
    glPushMatrix();
    // Minus 90 degrees about x takes +z to +y; plus 90 would point the green arrow along -y.
    glRotatef(-90, 1, 0, 0);
    DrawArrow(ptrQuadric, 1, 0, 0);
    glPopMatrix();
    glColor3f(1, 1, 1);
    gluSphere(ptrQuadric, 0.05, 15, 15);
    // The GLU shapes leave their own last normal behind, so a fixed one is set for vertices drawn
    // later without a normal.
    glNormal3f(0, 0, 1);
    gluDeleteQuadric(ptrQuadric);
}

void KvViewport::DrawFrustum()
{
    const KvViewpoint& v = m_objCurrViewpoint;
    const float t = std::tan(v.m_sngFOV / 2 * std::numbers::pi_v<float> / 180);
    const float k = v.m_sngHeight / v.m_sngWidth;
    // Corners counter-clockwise from (+, +) at a distance.
    auto fnCorners = [&](float d, GLfloat (*arrOut)[3]) {
        const float sx = d * t * k;
        const float sy = d * t;
        const float arrSigns[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            arrOut[i][0] = arrSigns[i][0] * sx;
            arrOut[i][1] = arrSigns[i][1] * sy;
            // The camera looks along -z in its own space, so a distance d in front of it has a z
            // of -d.
            arrOut[i][2] = -d;
        }
    };
    GLfloat arrNear[4][3];
    GLfloat arrFar[4][3];
    fnCorners(v.m_sngNear, arrNear);
    fnCorners(v.m_sngFar, arrFar);
    glDisable(GL_LIGHTING);
    // The end faces are to be seen from both sides, so culling is off while they are drawn.
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_LINES);
    for (const GLfloat* arrCorner : arrFar) {
        glColor4f(0.2f, 0.2f, 0.2f, 0.7f);
        glVertex3f(0, 0, 0);
        glColor4f(0.7f, 0.7f, 0.7f, 0.7f);
        glVertex3fv(arrCorner);
    }
    glEnd();
    glColor4f(0.7f, 0.7f, 0.7f, 0.7f);
    for (GLfloat(*arrLoop)[3] : {arrFar, arrNear}) {
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < 4; ++i)
            glVertex3fv(arrLoop[i]);
        glEnd();
    }
    glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
    glBegin(GL_QUADS);
    for (GLfloat(*arrQuad)[3] : {arrNear, arrFar})
        for (int i = 0; i < 4; ++i)
            glVertex3fv(arrQuad[i]);
    glEnd();
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
}

// ---- accessors ----

void KvViewport::Set_blnAntiAliasingActive(bool blnValue)
{
    m_blnAntiAliasingActive = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnUniform(bool blnValue)
{
    m_blnUniform = blnValue;
    SetModified(true);
}

void KvViewport::Set_objRGBTop(KvCore::KvColor& objColor)
{
    m_objRGBTop = objColor;
    SetModified(true);
}

void KvViewport::Set_objRGBBottom(KvCore::KvColor& objColor)
{
    m_objRGBBottom = objColor;
    SetModified(true);
}

void KvViewport::Set_blnUniformBackground(bool blnValue)
{
    // Takes effect at the next paint, where DrawBackGround leaves out the top colour if this is
    // set.
    m_blnUniformBackground = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnDrawWCSAtOrigin(bool blnValue)
{
    m_blnDrawWCSAtOrigin = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnDrawUCSAtOrigin(bool blnValue)
{
    m_blnDrawUCSAtOrigin = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnLockXAxis(bool blnValue)
{
    // Concerns the eye's x only, and only moves that end in ApplyAxisLocks.
    m_blnLockXAxis = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnLockYAxis(bool blnValue)
{
    m_blnLockYAxis = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnLockZAxis(bool blnValue)
{
    m_blnLockZAxis = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnSelectionEnabled(bool blnValue)
{
    // While this is off a click leaves the present selection alone, because ProcessSelection
    // returns before clearing it.
    m_blnSelectionEnabled = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnSingleSelect(bool blnValue)
{
    m_blnSingleSelect = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnAntiAliasing(bool blnValue)
{
    m_blnAntiAliasing = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnTransparency(bool blnValue)
{
    m_blnTransparency = blnValue;
    SetModified(true);
}

void KvViewport::Set_blnMaster(bool blnValue)
{
    // Decides the direction of docking: a master can be undocked, a viewport that is not one can
    // dock back to its owner.
    m_blnMaster = blnValue;
    SetModified(true);
}

void KvViewport::Set_objProjectionMode(KvProjectionMode objMode)
{
    m_objProjectionMode = objMode;
    SetModified(true);
}

void KvViewport::Set_objRenderMode(KvRenderMode objMode)
{
    m_objRenderMode = objMode;
    SetModified(true);
}

void KvViewport::Set_ptrOwner(KvCore::KvWidget* ptrOwner)
{
    m_ptrOwner = ptrOwner;
    auto* ptrViewport = dynamic_cast<KvViewport*>(ptrOwner);
    // The weak token lets DockViewport find out later whether the owner still exists. An owner
    // that is not a viewport gives an empty token, which counts as expired.
    m_ptrOwnerAlive = ptrViewport ? std::weak_ptr<int>(ptrViewport->m_ptrLifeToken) : std::weak_ptr<int>();
    SetModified(true);
}

void KvViewport::Set_ptrPartModel(KvPartModel* ptrPartModel)
{
    // The model is borrowed: the destructor does not delete it, so it has to outlive its use here
    // or be replaced by null first. The selection menu gets the same pointer, since its rows are
    // looked up in the model that was picked from.
    m_ptrPartModel = ptrPartModel;
    if (m_ptrSelItemMenu)
        m_ptrSelItemMenu->Set_ptrPartModel(ptrPartModel);
}

} // namespace KvOpenGL
} // namespace KV
