#pragma once
// The box of a point list, shared by the point-list primitives.

#include <vector>

#include "kvcore/KvAABox.h"
#include "kvcore/KvPoint3DF.h"

namespace KV {
namespace KvOpenGL {

// The smallest box holding every point; false (the box untouched) for none.
inline bool BoxOfPoints(const std::vector<KvCore::KvPoint3DF>& arrPoints, KvCore::KvAABox& objBox)
{
    if (arrPoints.empty())
        return false;
    const KvCore::KvPoint3DF& p0 = arrPoints.front();
    KvCore::KvAABox objResult(p0.x, p0.x, p0.y, p0.y, p0.z, p0.z);
    for (const KvCore::KvPoint3DF& p : arrPoints) {
        objResult.m_dblXMin = p.x < objResult.m_dblXMin ? p.x : objResult.m_dblXMin;
        objResult.m_dblXMax = p.x > objResult.m_dblXMax ? p.x : objResult.m_dblXMax;
        objResult.m_dblYMin = p.y < objResult.m_dblYMin ? p.y : objResult.m_dblYMin;
        objResult.m_dblYMax = p.y > objResult.m_dblYMax ? p.y : objResult.m_dblYMax;
        objResult.m_dblZMin = p.z < objResult.m_dblZMin ? p.z : objResult.m_dblZMin;
        objResult.m_dblZMax = p.z > objResult.m_dblZMax ? p.z : objResult.m_dblZMax;
    }
    objBox = objResult;
    return true;
}

} // namespace KvOpenGL
} // namespace KV
