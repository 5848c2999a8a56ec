#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvSizeI.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Inclusive integer rectangle: the edges are the first and last pixel
// covered, so Width is xMax - xMin + 1. y points down (yMin is the top).
// Edges are C++ long (archived as "long") holding 32-bit values.
class KVCORE_EXPORT KvRectI : public KEL::KelBase {
public:
    // Note the order: x edges first, then y edges.
    KvRectI(long lngXMin = 0, long lngXMax = 0, long lngYMin = 0, long lngYMax = 0);
    KvRectI(const KvPoint3DI& objTopLeft, const KvPoint3DI& objBottomRight);
    KvRectI(const KvPoint3DI& objTopLeft, long lngWidth, long lngHeight);
    KvRectI(const KvRectI& objSrc);
    KvRectI& operator=(const KvRectI& objSrc);
    ~KvRectI() override;

    long Width() const;
    long Height() const;
    KvSizeI Size() const;
    // Halves truncate toward zero.
    KvPoint3DI Center() const;
    // Edges included; z ignored.
    bool Contains(const KvPoint3DI& objPoint) const;

    long GetLeft() const;
    long GetRight() const;
    long GetTop() const;
    long GetBottom() const;
    long GetOriginX() const;
    long GetOriginY() const;
    KvPoint3DI GetTopLeft() const;
    KvPoint3DI GetTopRight() const;
    KvPoint3DI GetBottomLeft() const;
    KvPoint3DI GetBottomRight() const;

    void SetLeft(long lngValue);
    void SetRight(long lngValue);
    void SetTop(long lngValue);
    void SetBottom(long lngValue);
    // Moves one edge only: the rectangle is resized, not moved.
    void SetOriginX(long lngValue);
    void SetOriginY(long lngValue);
    void SetTopLeft(const KvPoint3DI& objPoint);
    void SetTopRight(const KvPoint3DI& objPoint);
    void SetBottomLeft(const KvPoint3DI& objPoint);
    void SetBottomRight(const KvPoint3DI& objPoint);

    void Translate(const KvPoint3DI& objDelta);
    void Translate(int intDX, int intDY);

    // Empty in both directions: width and height 0.
    bool IsNull() const;
    bool IsValid() const;
    void Zero();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    long xMin;
    long xMax;
    long yMin;
    long yMax;
};

} // namespace KvCore
} // namespace KV
