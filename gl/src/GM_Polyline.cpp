/*
 * Keeps an ordered list of points and draws them as one open, unlit line. Access by index is
 * checked and falls back to a spare point kept in the object. As a model item the line is drawn in
 * the same way for any render mode. The bounding box is derived from the points while the update
 * flag is set.
 */
#include "kvgl/GM_Polyline.h"

#include "KvItemMaterial.h"
#include "KvPointsBox.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;

namespace KV {
namespace KvOpenGL {

GM_Polyline::GM_Polyline(KvCore::KvObject* ptrParent) : KvCadObject(ptrParent), m_objNullPoint(0, 0, 0)
{
    m_strType = "GM_Polyline";
}

// The spare point starts at zero again and is not taken from the source.
GM_Polyline::GM_Polyline(const GM_Polyline& objSrc) : KvCadObject(objSrc), m_objNullPoint(0, 0, 0)
{
    m_strType = "GM_Polyline";
    for (const KvPoint3DF& p : objSrc.m_arrObjPoints.m_vecItems)
        m_arrObjPoints.push_back(p);
}

GM_Polyline& GM_Polyline::operator=(const GM_Polyline& objSrc)
{
    // Clearing below would empty the source as well if both were the same object.
    if (this == &objSrc)
        return *this;
    m_strType = "GM_Polyline";
    m_arrObjPoints.clear();
    for (const KvPoint3DF& p : objSrc.m_arrObjPoints.m_vecItems)
        m_arrObjPoints.push_back(p);
    return *this;
}

bool GM_Polyline::operator==(const GM_Polyline& objOther) const
{
    // Equal means the same number of points in the same order; the same line listed backwards is
    // different.
    return m_arrObjPoints.m_vecItems == objOther.m_arrObjPoints.m_vecItems;
}

bool GM_Polyline::operator!=(const GM_Polyline& objOther) const
{
    return !(*this == objOther);
}

KvPoint3DF& GM_Polyline::At(unsigned int uintIndex)
{
    // A bad index yields the spare point instead of failing. It is a real, writable member: a
    // value written through the reference stays there and comes back on the next bad index.
    // References to listed points hold only until the list changes.
    if (uintIndex >= m_arrObjPoints.size())
        return m_objNullPoint;
    return m_arrObjPoints.m_vecItems[uintIndex];
}

void GM_Polyline::PushBack(KvPoint3DF& objPoint)
{
    m_arrObjPoints.push_back(objPoint);
}

unsigned int GM_Polyline::Size()
{
    return m_arrObjPoints.size();
}

void GM_Polyline::Clear()
{
    m_arrObjPoints.clear();
}

void GM_Polyline::Round(int intDigits)
{
    // Changes the stored points in place; rounding may make neighbours equal, and these are kept,
    // so the count stays the same.
    for (KvPoint3DF& p : m_arrObjPoints.m_vecItems)
        p.Round(intDigits);
}

KvAABox GM_Polyline::GetBoundingBox()
{
    // The flag stays set after the rebuild, so each call repeats the work until it is cleared
    // elsewhere.
    if (m_blnBoxUpdate)
        BoxOfPoints(m_arrObjPoints.m_vecItems, m_objBoundingBox);
    return m_objBoundingBox;
}

KvAABox GM_Polyline::GetSelectionBox()
{
    if (m_blnBoxUpdate)
        GetBoundingBox();
    return m_objBoundingBox;
}

void GM_Polyline::RenderModelItem(const KvViewpoint& /*objViewpoint*/, KvRenderMode /*objMode*/)
{
    DrawCurves();
    DrawPoints();
}

void GM_Polyline::DrawCurves()
{
    // An empty line returns before any GL state is changed.
    if (m_arrObjPoints.m_vecItems.empty())
        return;
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    UseCurveColor(m_blnSelected, m_objCurveMaterial, m_objSurfMaterial.m_sngShininess);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(2);
    // The strip is left open: n points give n - 1 segments, and a single point shows nothing.
    glBegin(GL_LINE_STRIP);
    for (const KvPoint3DF& p : m_arrObjPoints.m_vecItems)
        Vertex(p);
    glEnd();
    glLineWidth(1);
    // These lines set fixed values for the items drawn next instead of restoring the caller's.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
}

void GM_Polyline::DrawPoints() {}

} // namespace KvOpenGL
} // namespace KV
