#pragma once

#include "kvcore/KvPoint3DF.h"
#include "kvcore/kvcore_export.h"

// Numeric helpers. gRound is the rounding used wherever a double becomes a
// pixel value. Rounding to decimals needs |x| * 10^n below 2^31.

// Half away from zero. NaN gives 0 and values beyond the int range give
// its nearest end, so no caller converts an unrepresentable value.
KVCORE_EXPORT int gRound(double dblX);
KVCORE_EXPORT double gRound(double dblX, unsigned uintDecimals);
// Rounded down to n decimals.
KVCORE_EXPORT double gTrunc(double dblX, unsigned uintDecimals);
// Cut to n decimals: floor rounds down, ceil rounds up.
KVCORE_EXPORT double floor(double dblX, unsigned uintDecimals);
KVCORE_EXPORT double ceil(double dblX, unsigned uintDecimals);
// Linear interpolation in single precision; extrapolates, no clamping.
KVCORE_EXPORT float linterp(float sngX0, float sngX, float sngX1, float sngY0, float sngY1);
// n! for n >= 0, 0.0 for n < 0; infinite from 171 on.
KVCORE_EXPORT double gFactorial(int intN);

// Formatting into a caller buffer of at least 256 characters; each returns
// the buffer.
KVCORE_EXPORT char* itoa(char* ptrBuffer, int intValue);
KVCORE_EXPORT char* ltoa(char* ptrBuffer, long lngValue);
KVCORE_EXPORT char* uitoa(char* ptrBuffer, unsigned int uintValue);
KVCORE_EXPORT char* ultoa(char* ptrBuffer, unsigned long ulngValue);
KVCORE_EXPORT char* dtoa(char* ptrBuffer, double dblValue);
KVCORE_EXPORT char* dtoa(char* ptrBuffer, double dblValue, unsigned uintDecimals);
KVCORE_EXPORT char* ftoa(char* ptrBuffer, float sngValue);
KVCORE_EXPORT char* ftoa(char* ptrBuffer, float sngValue, unsigned uintDecimals);

// Angle conversion; the returned text is informational and lives in a
// buffer of the calling thread, overwritten by its next call.
KVCORE_EXPORT char* deg2rad(double dblDegrees, double& dblRadians);
KVCORE_EXPORT char* rad2deg(double dblRadians, double& dblDegrees);

namespace KV {
namespace KvMath {

using KvCore::KvPoint3DF;

KVCORE_EXPORT KvPoint3DF Add2D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT KvPoint3DF Diff2D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT KvPoint3DF Add3D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT KvPoint3DF Diff3D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT double Dot2D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT double Dot3D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT KvPoint3DF Cross3D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT double Mag2D(const KvPoint3DF& a);
KVCORE_EXPORT double Mag3D(const KvPoint3DF& a);
// Radians, without clamping: zero-length vectors give NaN.
KVCORE_EXPORT double Angle2D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT double Angle3D(const KvPoint3DF& a, const KvPoint3DF& b);
KVCORE_EXPORT KvPoint3DF Perp2D(const KvPoint3DF& a);
KVCORE_EXPORT KvPoint3DF Perp3D(const KvPoint3DF& a);
// Single-precision factors, as the 3-D views expect.
KVCORE_EXPORT double Deg2Rad(double dblDegrees);
KVCORE_EXPORT double Rad2Deg(double dblRadians);
// Rotation about the axis (a unit vector) through the centre, in radians.
KVCORE_EXPORT KvPoint3DF RotatePoint(const KvPoint3DF& objPoint, const KvPoint3DF& objCentre, const KvPoint3DF& objAxis, double dblAngle);

// 4x4 matrices are 16 numbers, column-major (OpenGL order); a singular
// matrix (|det| <= 1e-5) leaves the output untouched.
KVCORE_EXPORT void InverseMatrix44(const float* ptrM, float* ptrOut);
KVCORE_EXPORT void InverseMatrix44(const double* ptrM, double* ptrOut);
KVCORE_EXPORT void Matrix44Assign(const float* ptrSrc, float* ptrDst);
KVCORE_EXPORT void Matrix44Assign(const float* ptrSrc, double* ptrDst);
KVCORE_EXPORT void Matrix44Assign(const double* ptrSrc, float* ptrDst);
KVCORE_EXPORT void Matrix44Assign(const double* ptrSrc, double* ptrDst);
KVCORE_EXPORT void MultMatrix44Vector4(const float* ptrM, const float* ptrV, float* ptrOut);
KVCORE_EXPORT void MultMatrix44Vector4(const double* ptrM, const double* ptrV, double* ptrOut);
// m x (p, 1), w dropped.
KVCORE_EXPORT KvPoint3DF LocalToGlobalCoords(const float* ptrM, const KvPoint3DF& objPoint);
KVCORE_EXPORT KvPoint3DF LocalToGlobalCoords(const double* ptrM, const KvPoint3DF& objPoint);
// inverse(m) x (p, 1); a singular matrix returns the point unchanged.
KVCORE_EXPORT KvPoint3DF GlobalToLocalCoords(const float* ptrM, const KvPoint3DF& objPoint);
KVCORE_EXPORT KvPoint3DF GlobalToLocalCoords(const double* ptrM, const KvPoint3DF& objPoint);

// Euler angles (degrees, about x, y, z) to the rows of the rotation matrix
// formed in the order of the name, in single precision.
KVCORE_EXPORT void EulerAnglesToAxesRxRyRz(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
KVCORE_EXPORT void EulerAnglesToAxesRxRzRy(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
KVCORE_EXPORT void EulerAnglesToAxesRyRxRz(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
KVCORE_EXPORT void EulerAnglesToAxesRyRzRx(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
KVCORE_EXPORT void EulerAnglesToAxesRzRxRy(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
KVCORE_EXPORT void EulerAnglesToAxesRzRyRx(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);

} // namespace KvMath
} // namespace KV
