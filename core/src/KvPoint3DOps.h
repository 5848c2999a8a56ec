#pragma once

namespace KV {
namespace KvCore {

// Bodies shared by the integer and double points, in the coordinate type.
namespace KvPoint3DOps {

// Coordinate 0, 1 or 2; any other index gives -1.
template <class P>
auto Coordinate(const P& objPoint, int intIndex) -> decltype(objPoint.x)
{
    switch (intIndex) {
    case 0:
        return objPoint.x;
    case 1:
        return objPoint.y;
    case 2:
        return objPoint.z;
    default:
        return -1;
    }
}

} // namespace KvPoint3DOps

} // namespace KvCore
} // namespace KV
