/*
 * Provides vector arithmetic, rotation, 4x4 matrix transforms and Euler angle conversion for
 * points. The 4x4 matrices are flat arrays of 16 stored column by column, with the translation in
 * elements 12 to 14, and they act on column vectors. Float and double entry points share one
 * template each, so a change to the template affects both. The Euler functions use a separate 3x3
 * type stored by rows; mixing up the two layouts would transpose a rotation.
 */
#include <cmath>

#include "kvcore/KvMath.h"

namespace KV {
namespace KvMath {

KvPoint3DF Add2D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    // The 2D functions ignore the z of their inputs, and those that return a point set its z to 0.
    return KvPoint3DF(a.x + b.x, a.y + b.y, 0);
}

KvPoint3DF Diff2D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    return KvPoint3DF(a.x - b.x, a.y - b.y, 0);
}

KvPoint3DF Add3D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    return KvPoint3DF(a.x + b.x, a.y + b.y, a.z + b.z);
}

KvPoint3DF Diff3D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    return KvPoint3DF(a.x - b.x, a.y - b.y, a.z - b.z);
}

double Dot2D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    return a.x * b.x + a.y * b.y;
}

double Dot3D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

KvPoint3DF Cross3D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    // Right-handed: (1,0,0) crossed with (0,1,0) gives (0,0,1). Swapping the arguments flips the
    // sign.
    return KvPoint3DF(a.y * b.z - a.z * b.y, -(a.x * b.z - a.z * b.x), a.x * b.y - a.y * b.x);
}

double Mag2D(const KvPoint3DF& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y);
}

double Mag3D(const KvPoint3DF& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

double Angle2D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    // The angle is in radians from 0 to pi and has no sign, so the order of a and b does not
    // matter. Neither vector may have zero length, because the lengths form the divisor.
    return std::acos(Dot2D(a, b) / (Mag2D(a) * Mag2D(b)));
}

double Angle3D(const KvPoint3DF& a, const KvPoint3DF& b)
{
    return std::acos(Dot3D(a, b) / (Mag3D(a) * Mag3D(b)));
}

KvPoint3DF Perp2D(const KvPoint3DF& a)
{
    // A quarter turn counterclockwise: (3,4) becomes (-4,3), whose dot product with the input is
    // -12 + 12 = 0.
    return KvPoint3DF(-a.y, a.x, 0);
}

KvPoint3DF Perp3D(const KvPoint3DF& a)
{
    return KvPoint3DF(-a.y, a.x, a.z);
}

double Deg2Rad(double dblDegrees)
{
    // The factor is rounded to single precision before the double multiplication, so the result is
    // good to about seven digits. MakeRotations relies on this function for its angles.
    return dblDegrees * static_cast<double>(static_cast<float>(3.1415926 / 180.0));
}

double Rad2Deg(double dblRadians)
{
    // The quotient of the two single-precision numbers.
    return dblRadians * static_cast<double>(180.0f / 3.1415926f);
}

// Rotates about an axis through objCentre by the axis-angle formula, with dblAngle in radians. The
// axis must have length 1, since its components enter the matrix without being normalised. With
// axis (0,0,1), centre at the origin and a quarter turn, c = 0 and s = 1, so (1,0,0) moves to
// (0,1,0).
KvPoint3DF RotatePoint(const KvPoint3DF& objPoint, const KvPoint3DF& objCentre, const KvPoint3DF& objAxis, double dblAngle)
{
    const double c = std::cos(dblAngle);
    const double s = std::sin(dblAngle);
    const double t = 1 - c;
    const double x = objAxis.x, y = objAxis.y, z = objAxis.z;
    // The rotation works around the origin, so the centre is taken off here and added back in the
    // result.
    const KvPoint3DF v = objPoint - objCentre;
    const double rx = (t * x * x + c) * v.x + (t * x * y - s * z) * v.y + (t * x * z + s * y) * v.z;
    const double ry = (t * x * y + s * z) * v.x + (t * y * y + c) * v.y + (t * y * z - s * x) * v.z;
    const double rz = (t * x * z - s * y) * v.x + (t * y * z + s * x) * v.y + (t * z * z + c) * v.z;
    return KvPoint3DF(objCentre.x + rx, objCentre.y + ry, objCentre.z + rz);
}

namespace {

// Inverts by cofactors: s0 to s5 are the 2x2 determinants of the first eight elements, c0 to c5
// those of the last eight. Both the determinant and the adjugate are built from these twelve
// values, so a sign or index changed in one of them spreads through the whole result.
template <class T>
void InverseMatrix44T(const T* m, T* out, T tEpsilon)
{
    const T s0 = m[0] * m[5] - m[1] * m[4];
    const T s1 = m[0] * m[6] - m[2] * m[4];
    const T s2 = m[0] * m[7] - m[3] * m[4];
    const T s3 = m[1] * m[6] - m[2] * m[5];
    const T s4 = m[1] * m[7] - m[3] * m[5];
    const T s5 = m[2] * m[7] - m[3] * m[6];
    const T c5 = m[10] * m[15] - m[11] * m[14];
    const T c4 = m[9] * m[15] - m[11] * m[13];
    const T c3 = m[9] * m[14] - m[10] * m[13];
    const T c2 = m[8] * m[15] - m[11] * m[12];
    const T c1 = m[8] * m[14] - m[10] * m[12];
    const T c0 = m[8] * m[13] - m[9] * m[12];
    const T d = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // A determinant this small counts as singular and out is left untouched, so callers should
    // fill it beforehand. The limit also catches strong shrinking: a uniform scale of 0.02 has
    // determinant 0.000008, below 0.00001, and is not inverted.
    if (std::fabs(d) <= tEpsilon)
        return;
    // Computed aside first: out may be the input itself.
    T a[16];
    a[0] = m[5] * c5 - m[6] * c4 + m[7] * c3;
    a[1] = -m[1] * c5 + m[2] * c4 - m[3] * c3;
    a[2] = m[13] * s5 - m[14] * s4 + m[15] * s3;
    a[3] = -m[9] * s5 + m[10] * s4 - m[11] * s3;
    a[4] = -m[4] * c5 + m[6] * c2 - m[7] * c1;
    a[5] = m[0] * c5 - m[2] * c2 + m[3] * c1;
    a[6] = -m[12] * s5 + m[14] * s2 - m[15] * s1;
    a[7] = m[8] * s5 - m[10] * s2 + m[11] * s1;
    a[8] = m[4] * c4 - m[5] * c2 + m[7] * c0;
    a[9] = -m[0] * c4 + m[1] * c2 - m[3] * c0;
    a[10] = m[12] * s4 - m[13] * s2 + m[15] * s0;
    a[11] = -m[8] * s4 + m[9] * s2 - m[11] * s0;
    a[12] = -m[4] * c3 + m[5] * c1 - m[6] * c0;
    a[13] = m[0] * c3 - m[1] * c1 + m[2] * c0;
    a[14] = -m[12] * s3 + m[13] * s1 - m[14] * s0;
    a[15] = m[8] * s3 - m[9] * s1 + m[10] * s0;
    const T tInv = T(1) / d;
    for (int i = 0; i < 16; ++i)
        out[i] = a[i] * tInv;
}

template <class S, class D>
void Matrix44AssignT(const S* ptrSrc, D* ptrDst)
{
    for (int i = 0; i < 16; ++i)
        ptrDst[i] = static_cast<D>(ptrSrc[i]);
}

// Element i of the result takes m[i], m[i + 4], m[i + 8] and m[i + 12], which is row i of a matrix
// stored by columns. The result is collected in r first, so v and out may be the same array.
template <class T>
void MultMatrix44Vector4T(const T* m, const T* v, T* out)
{
    T r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = m[i] * v[0] + m[i + 4] * v[1] + m[i + 8] * v[2] + m[i + 12] * v[3];
    for (int i = 0; i < 4; ++i)
        out[i] = r[i];
}

template <class T>
KvPoint3DF ApplyMatrix44T(const T* m, const KvPoint3DF& p)
{
    // The fourth component of 1 lets the translation take effect: an identity matrix with m[12] =
    // 5 moves (1,2,3) to (6,2,3).
    const T v[4] = {static_cast<T>(p.x), static_cast<T>(p.y), static_cast<T>(p.z), T(1)};
    T r[4];
    MultMatrix44Vector4T(m, v, r);
    // r[3] is dropped without dividing by it, so the matrix should be affine, with a last row of
    // 0, 0, 0, 1.
    return KvPoint3DF(r[0], r[1], r[2]);
}

template <class T>
KvPoint3DF GlobalToLocalCoordsT(const T* m, const KvPoint3DF& p, T tEpsilon)
{
    // The identity stays when m is singular, so the point comes back as it was.
    T inv[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The inverse is worked out again for each point. For many points with one matrix, a single
    // InverseMatrix44 followed by LocalToGlobalCoords with the inverse saves that work.
    InverseMatrix44T(m, inv, tEpsilon);
    return ApplyMatrix44T(inv, p);
}

const float kSngEpsilon = 1e-5f;
const double kDblEpsilon = 1e-5;

} // namespace

void InverseMatrix44(const float* ptrM, float* ptrOut)
{
    InverseMatrix44T(ptrM, ptrOut, kSngEpsilon);
}

void InverseMatrix44(const double* ptrM, double* ptrOut)
{
    InverseMatrix44T(ptrM, ptrOut, kDblEpsilon);
}

void Matrix44Assign(const float* ptrSrc, float* ptrDst)
{
    Matrix44AssignT(ptrSrc, ptrDst);
}

void Matrix44Assign(const float* ptrSrc, double* ptrDst)
{
    Matrix44AssignT(ptrSrc, ptrDst);
}

void Matrix44Assign(const double* ptrSrc, float* ptrDst)
{
    // Going from double to float rounds each element to single precision.
    Matrix44AssignT(ptrSrc, ptrDst);
}

void Matrix44Assign(const double* ptrSrc, double* ptrDst)
{
    Matrix44AssignT(ptrSrc, ptrDst);
}

void MultMatrix44Vector4(const float* ptrM, const float* ptrV, float* ptrOut)
{
    MultMatrix44Vector4T(ptrM, ptrV, ptrOut);
}

void MultMatrix44Vector4(const double* ptrM, const double* ptrV, double* ptrOut)
{
    MultMatrix44Vector4T(ptrM, ptrV, ptrOut);
}

KvPoint3DF LocalToGlobalCoords(const float* ptrM, const KvPoint3DF& objPoint)
{
    return ApplyMatrix44T(ptrM, objPoint);
}

KvPoint3DF LocalToGlobalCoords(const double* ptrM, const KvPoint3DF& objPoint)
{
    return ApplyMatrix44T(ptrM, objPoint);
}

KvPoint3DF GlobalToLocalCoords(const float* ptrM, const KvPoint3DF& objPoint)
{
    return GlobalToLocalCoordsT(ptrM, objPoint, kSngEpsilon);
}

KvPoint3DF GlobalToLocalCoords(const double* ptrM, const KvPoint3DF& objPoint)
{
    return GlobalToLocalCoordsT(ptrM, objPoint, kDblEpsilon);
}

namespace {

// 3x3 single-precision matrix by rows.
struct Mat3 {
    float e[3][3];
};

// Plain row-by-column product. For column vectors the right-hand factor acts first, which gives
// the Euler functions below their order.
Mat3 Mul(const Mat3& a, const Mat3& b)
{
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.e[i][j] = a.e[i][0] * b.e[0][j] + a.e[i][1] * b.e[1][j] + a.e[i][2] * b.e[2][j];
    return r;
}

struct EulerRotations {
    Mat3 rx, ry, rz;
};

// Takes the angles in degrees, one per axis, and builds three separate right-handed rotations.
// Multiplying them is left to the callers, because only the order differs between them.
EulerRotations MakeRotations(const KvPoint3DF& objAngles)
{
    const float ax = static_cast<float>(Deg2Rad(objAngles.x));
    const float ay = static_cast<float>(Deg2Rad(objAngles.y));
    const float az = static_cast<float>(Deg2Rad(objAngles.z));
    const float cx = static_cast<float>(std::cos(static_cast<double>(ax)));
    const float sx = static_cast<float>(std::sin(static_cast<double>(ax)));
    const float cy = static_cast<float>(std::cos(static_cast<double>(ay)));
    const float sy = static_cast<float>(std::sin(static_cast<double>(ay)));
    const float cz = static_cast<float>(std::cos(static_cast<double>(az)));
    const float sz = static_cast<float>(std::sin(static_cast<double>(az)));
    EulerRotations r;
    r.rx = Mat3{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    r.ry = Mat3{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    r.rz = Mat3{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
    return r;
}

void WriteRows(const Mat3& m, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird)
{
    // The outputs receive the rows of the matrix, not its columns; for a rotation, the columns
    // would describe the inverse.
    objFirst.Set(m.e[0][0], m.e[0][1], m.e[0][2]);
    objSecond.Set(m.e[1][0], m.e[1][1], m.e[1][2]);
    objThird.Set(m.e[2][0], m.e[2][1], m.e[2][2]);
}

} // namespace

// Forms Rx * Ry * Rz, so a column vector is turned about z first and x last. The angles come by
// value and the product is complete before the outputs are written, so an output may be the
// variable that held the angles.
void EulerAnglesToAxesRxRyRz(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird)
{
    const EulerRotations r = MakeRotations(objAngles);
    WriteRows(Mul(Mul(r.rx, r.ry), r.rz), objFirst, objSecond, objThird);
}

void EulerAnglesToAxesRxRzRy(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird)
{
    const EulerRotations r = MakeRotations(objAngles);
    WriteRows(Mul(Mul(r.rx, r.rz), r.ry), objFirst, objSecond, objThird);
}

void EulerAnglesToAxesRyRxRz(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird)
{
    // Order matters: for angles (90, 90, 0) the first output is about (0,1,0) here, but about
    // (0,0,1) with Rx * Ry * Rz.
    const EulerRotations r = MakeRotations(objAngles);
    WriteRows(Mul(Mul(r.ry, r.rx), r.rz), objFirst, objSecond, objThird);
}

void EulerAnglesToAxesRyRzRx(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird)
{
    const EulerRotations r = MakeRotations(objAngles);
    WriteRows(Mul(Mul(r.ry, r.rz), r.rx), objFirst, objSecond, objThird);
}

void EulerAnglesToAxesRzRxRy(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird)
{
    const EulerRotations r = MakeRotations(objAngles);
    WriteRows(Mul(Mul(r.rz, r.rx), r.ry), objFirst, objSecond, objThird);
}

void EulerAnglesToAxesRzRyRx(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird)
{
    // The reverse of the first order: x acts first and z last on a column vector.
    const EulerRotations r = MakeRotations(objAngles);
    WriteRows(Mul(Mul(r.rz, r.ry), r.rx), objFirst, objSecond, objThird);
}

} // namespace KvMath
} // namespace KV
