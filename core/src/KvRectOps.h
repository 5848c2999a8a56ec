#pragma once

namespace KV {
namespace KvCore {

// Bodies shared by the integer and double rectangles. R has the edges xMin,
// xMax, yMin, yMax; P is its point type. Arithmetic stays in the edge type.
namespace KvRectOps {

template <class R, class P>
bool Contains(const R& objRect, const P& objPoint)
{
    return objRect.xMin <= objPoint.x && objPoint.x <= objRect.xMax && objRect.yMin <= objPoint.y &&
           objPoint.y <= objRect.yMax;
}

template <class R, class D>
void Translate(R& objRect, D objDX, D objDY)
{
    objRect.xMin += objDX;
    objRect.xMax += objDX;
    objRect.yMin += objDY;
    objRect.yMax += objDY;
}

} // namespace KvRectOps

} // namespace KvCore
} // namespace KV
