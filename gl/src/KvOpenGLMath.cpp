/*
 * Converts between window pixels, world points and rays, tests rays against boxes and builds a
 * view matrix; it also fetches the text of the last Windows error. A pick starts with
 * ViewportPickRay, whose origin and normalized direction suit RayIntersectAABB. The pixel
 * conversions rest on the matrices and viewport stored in the viewpoint, so these must be up to
 * date before a call.
 */
#include "kvgl/KvOpenGLMath.h"

#include <cmath>

#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>
#include <GL/glu.h>

using KV::KvCore::KvAABox;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;

namespace KV {
namespace KvOpenGL {

namespace {

// Axes whose direction component is at most this take no part in a ray test.
const double RAY_AXIS_EPSILON = 0.0001f;

bool Inside(const KvPoint3DF& p, const KvAABox& b)
{
    return b.m_dblXMin <= p.x && p.x <= b.m_dblXMax && b.m_dblYMin <= p.y && p.y <= b.m_dblYMax &&
           b.m_dblZMin <= p.z && p.z <= b.m_dblZMax;
}

// GL window y of a window pixel row.
float GLWindowY(const KvViewpoint& objViewpoint, long lngPixelY)
{
    return static_cast<float>(objViewpoint.m_arrViewport[3]) - static_cast<float>(lngPixelY) +
           2.0f * static_cast<float>(objViewpoint.m_arrViewport[1]);
}

// Depth 0 is the near plane and 1 the far plane, given GL's default depth range.
void UnProject(const KvViewpoint& objViewpoint, const KvPoint3DI& objPixel, double dblDepth, KvPoint3DF& objOut)
{
    gluUnProject(static_cast<float>(objPixel.x), GLWindowY(objViewpoint, objPixel.y), dblDepth,
                 objViewpoint.m_arrModelView, objViewpoint.m_arrProjection, objViewpoint.m_arrViewport, &objOut.x,
                 &objOut.y, &objOut.z);
}

} // namespace

// Fills m row by row with the forward, side and up axes, the eye offset in the fourth column. Eye
// (0,0,5), target at the origin and up (0,1,0) give forward (0,0,-1) and m[3] = 5, the target's
// distance ahead of the eye. Up must not be parallel to the view direction, or the cross product s
// vanishes.
void LookAtMatrix(KvViewpoint& objViewpoint, double* m)
{
    if (!m)
        return;
    KvPoint3DF f = objViewpoint.m_objTarget - objViewpoint.m_objEye;
    KvPoint3DF s = objViewpoint.m_objUp ^ f;
    KvPoint3DF u = f ^ s;
    f.Normalize();
    s.Normalize();
    u.Normalize();
    const KvPoint3DF e = objViewpoint.m_objEye * -1.0;
    const KvPoint3DF* arrRows[3] = {&f, &s, &u};
    for (int intRow = 0; intRow < 3; ++intRow) {
        const KvPoint3DF& r = *arrRows[intRow];
        m[4 * intRow + 0] = r.x;
        m[4 * intRow + 1] = r.y;
        m[4 * intRow + 2] = r.z;
        m[4 * intRow + 3] = r * e;
    }
    m[12] = 0;
    m[13] = 0;
    m[14] = 0;
    m[15] = 1;
}

// Finds the last slab the ray enters, then checks that this entry point is within the box. From
// (-2, 0.5, 0.5) along (1, 0, 0) to a box spanning 0 to 1 on each axis, x gives t1 = 2 and t2 = 3,
// so the hit is at x = 0 with distance 2. On a miss the distance field still holds t.
KvHitRecord RayIntersectAABB(KvPoint3DF& objOrigin, KvPoint3DF& objDirection, KvAABox& objBox)
{
    KvHitRecord objHit;
    if (Inside(objOrigin, objBox)) {
        objHit.m_blnHit = true;
        return objHit;
    }
    const double arrMin[3] = {objBox.m_dblXMin, objBox.m_dblYMin, objBox.m_dblZMin};
    const double arrMax[3] = {objBox.m_dblXMax, objBox.m_dblYMax, objBox.m_dblZMax};
    double t = 0;
    int intEntryAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const double dblDir = objDirection[i];
        if (std::fabs(dblDir) <= RAY_AXIS_EPSILON)
            continue;
        double t1 = (arrMin[i] - objOrigin[i]) / dblDir;
        double t2 = (arrMax[i] - objOrigin[i]) / dblDir;
        if (t1 > t2)
            std::swap(t1, t2);
        // Entries at or behind the origin are ignored. With the whole box behind, t stays 0, the
        // entry point is the origin itself, and the final Inside test makes it a miss.
        if (t1 > 0 && t1 > t) {
            t = t1;
            intEntryAxis = i;
        }
    }
    KvPoint3DF objEntry = objOrigin + objDirection * t;
    // The entry point lies on its face by construction; rounding must not
    // put it a hair outside and turn a hit into a miss.
    if (intEntryAxis >= 0) {
        const double dblFace = objDirection[intEntryAxis] > 0 ? arrMin[intEntryAxis] : arrMax[intEntryAxis];
        (intEntryAxis == 0 ? objEntry.x : intEntryAxis == 1 ? objEntry.y : objEntry.z) = dblFace;
    }
    objHit.m_blnHit = Inside(objEntry, objBox);
    objHit.m_dblDistance = t;
    return objHit;
}

void ViewportPickRay(KvViewpoint& objViewpoint, const KvPoint3DI& objPixel, KvPoint3DF& objOrigin,
                     KvPoint3DF& objDirection)
{
    KvPoint3DF objNear;
    KvPoint3DF objMid;
    UnProject(objViewpoint, objPixel, 0.0, objNear);
    // A second depth on the same pixel gives the line of sight under perspective and orthographic
    // projection alike.
    UnProject(objViewpoint, objPixel, 0.5, objMid);
    objOrigin = objNear;
    objDirection = objMid - objNear;
    objDirection.Normalize();
}

void ViewportToWorldCoord(const KvViewpoint& objViewpoint, const KvPoint3DI& objPixel, KvPoint3DF& objWorld)
{
    UnProject(objViewpoint, objPixel, 1.0, objWorld);
}

void WorldToViewportCoord(const KvViewpoint& objViewpoint, const KvPoint3DF& objWorld, KvPoint3DI& objPixel)
{
    double dblX = 0;
    double dblY = 0;
    double dblDepth = 0;
    gluProject(objWorld.x, objWorld.y, objWorld.z, objViewpoint.m_arrModelView, objViewpoint.m_arrProjection,
               objViewpoint.m_arrViewport, &dblX, &dblY, &dblDepth);
    objPixel.x = static_cast<long>(dblX);
    // Reverses GLWindowY: with viewport y 10 and height 100, a GL y of 110 becomes row 10. The
    // cast drops the fraction.
    objPixel.y = static_cast<long>(objViewpoint.m_arrViewport[3] + 2.0 * objViewpoint.m_arrViewport[1] - dblY);
}

// Must run before another Windows call replaces the thread's error code. A code of 0, or one
// without a system text, gives an empty string.
std::string GetLastErrorStdStr()
{
    const DWORD uintError = GetLastError();
    if (uintError == 0)
        return std::string();
    char* szBuffer = nullptr;
    const DWORD uintCount =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM,
                       nullptr, uintError, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                       reinterpret_cast<LPSTR>(&szBuffer), 0, nullptr);
    if (uintCount == 0 || !szBuffer)
        return std::string();
    std::string strOut(szBuffer, uintCount);
    // FormatMessageA allocated the buffer, so it is freed with LocalFree, after the copy.
    LocalFree(szBuffer);
    return strOut;
}

} // namespace KvOpenGL
} // namespace KV
