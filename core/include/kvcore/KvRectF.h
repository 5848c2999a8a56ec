#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvSizeF.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Double-precision twin of KvRectI, with the same inclusive +1 widths.
class KVCORE_EXPORT KvRectF : public KEL::KelBase {
public:
    // Note the order, unlike KvRectI: x minimum, y minimum, x maximum, y maximum.
    KvRectF(double dblXMin = 0, double dblYMin = 0, double dblXMax = 0, double dblYMax = 0);
    KvRectF(const KvPoint3DF& objTopLeft, const KvPoint3DF& objBottomRight);
    KvRectF(const KvPoint3DF& objTopLeft, double dblWidth, double dblHeight);
    KvRectF(const KvRectF& objSrc);
    KvRectF& operator=(const KvRectF& objSrc);
    ~KvRectF() override;

    double Width() const;
    double Height() const;
    KvSizeF Size() const;
    KvPoint3DF Center() const;
    // Edges included; z ignored.
    bool Contains(const KvPoint3DF& objPoint) const;

    double GetLeft() const;
    double GetRight() const;
    double GetTop() const;
    double GetBottom() const;
    double GetOriginX() const;
    double GetOriginY() const;
    KvPoint3DF GetTopLeft() const;
    KvPoint3DF GetTopRight() const;
    KvPoint3DF GetBottomLeft() const;
    KvPoint3DF GetBottomRight() const;

    void SetLeft(double dblValue);
    void SetRight(double dblValue);
    void SetTop(double dblValue);
    void SetBottom(double dblValue);
    // Moves one edge only: the rectangle is resized, not moved.
    void SetOriginX(double dblValue);
    void SetOriginY(double dblValue);
    void SetTopLeft(const KvPoint3DF& objPoint);
    void SetTopRight(const KvPoint3DF& objPoint);
    void SetBottomLeft(const KvPoint3DF& objPoint);
    void SetBottomRight(const KvPoint3DF& objPoint);

    void Translate(const KvPoint3DF& objDelta);
    void Translate(float sngDX, float sngDY);

    // All four edges exactly 0.
    bool IsNull() const;
    bool IsValid() const;
    void Zero();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    double xMin;
    double xMax;
    double yMin;
    double yMax;
};

} // namespace KvCore
} // namespace KV
