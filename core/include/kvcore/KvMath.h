#pragma once

#include "kvcore/KvPoint3DF.h"

// Numeric helpers. gRound is the rounding used wherever a double becomes a
// pixel value. Rounding to decimals needs |x| * 10^n below 2^31.

// Half away from zero. NaN gives 0 and values beyond the int range give
// its nearest end, so no caller converts an unrepresentable value.
int gRound(double dblX);
double gRound(double dblX, unsigned uintDecimals);
// Rounded down to n decimals.
double gTrunc(double dblX, unsigned uintDecimals);
// Cut to n decimals: floor rounds down, ceil rounds up.
double floor(double dblX, unsigned uintDecimals);
double ceil(double dblX, unsigned uintDecimals);
// Linear interpolation in single precision; extrapolates, no clamping.
float linterp(float sngX0, float sngX, float sngX1, float sngY0, float sngY1);
// n! for n >= 0, 0.0 for n < 0; infinite from 171 on.
double gFactorial(int intN);

// Formatting into a caller buffer of at least 256 characters; each returns
// the buffer.
char* itoa(char* ptrBuffer, int intValue);
char* ltoa(char* ptrBuffer, long lngValue);
char* uitoa(char* ptrBuffer, unsigned int uintValue);
char* ultoa(char* ptrBuffer, unsigned long ulngValue);
char* dtoa(char* ptrBuffer, double dblValue);
char* dtoa(char* ptrBuffer, double dblValue, unsigned uintDecimals);
char* ftoa(char* ptrBuffer, float sngValue);
char* ftoa(char* ptrBuffer, float sngValue, unsigned uintDecimals);

// Angle conversion; the returned text is informational and lives in a
// buffer of the calling thread, overwritten by its next call.
char* deg2rad(double dblDegrees, double& dblRadians);
char* rad2deg(double dblRadians, double& dblDegrees);

namespace KV {
namespace KvMath {

using KvCore::KvPoint3DF;

KvPoint3DF Add2D(const KvPoint3DF& a, const KvPoint3DF& b);
KvPoint3DF Diff2D(const KvPoint3DF& a, const KvPoint3DF& b);
KvPoint3DF Add3D(const KvPoint3DF& a, const KvPoint3DF& b);
KvPoint3DF Diff3D(const KvPoint3DF& a, const KvPoint3DF& b);
double Dot2D(const KvPoint3DF& a, const KvPoint3DF& b);
double Dot3D(const KvPoint3DF& a, const KvPoint3DF& b);
KvPoint3DF Cross3D(const KvPoint3DF& a, const KvPoint3DF& b);
double Mag2D(const KvPoint3DF& a);
double Mag3D(const KvPoint3DF& a);
// Radians, without clamping: zero-length vectors give NaN.
double Angle2D(const KvPoint3DF& a, const KvPoint3DF& b);
double Angle3D(const KvPoint3DF& a, const KvPoint3DF& b);
KvPoint3DF Perp2D(const KvPoint3DF& a);
KvPoint3DF Perp3D(const KvPoint3DF& a);
// Single-precision factors, as the 3-D views expect.
double Deg2Rad(double dblDegrees);
double Rad2Deg(double dblRadians);
// Rotation about the axis (a unit vector) through the centre, in radians.
KvPoint3DF RotatePoint(const KvPoint3DF& objPoint, const KvPoint3DF& objCentre, const KvPoint3DF& objAxis, double dblAngle);

// 4x4 matrices are 16 numbers, column-major (OpenGL order); a singular
// matrix (|det| <= 1e-5) leaves the output untouched.
void InverseMatrix44(const float* ptrM, float* ptrOut);
void InverseMatrix44(const double* ptrM, double* ptrOut);
void Matrix44Assign(const float* ptrSrc, float* ptrDst);
void Matrix44Assign(const float* ptrSrc, double* ptrDst);
void Matrix44Assign(const double* ptrSrc, float* ptrDst);
void Matrix44Assign(const double* ptrSrc, double* ptrDst);
void MultMatrix44Vector4(const float* ptrM, const float* ptrV, float* ptrOut);
void MultMatrix44Vector4(const double* ptrM, const double* ptrV, double* ptrOut);
// m x (p, 1), w dropped.
KvPoint3DF LocalToGlobalCoords(const float* ptrM, const KvPoint3DF& objPoint);
KvPoint3DF LocalToGlobalCoords(const double* ptrM, const KvPoint3DF& objPoint);
// inverse(m) x (p, 1); a singular matrix returns the point unchanged.
KvPoint3DF GlobalToLocalCoords(const float* ptrM, const KvPoint3DF& objPoint);
KvPoint3DF GlobalToLocalCoords(const double* ptrM, const KvPoint3DF& objPoint);

// Euler angles (degrees, about x, y, z) to the rows of the rotation matrix
// formed in the order of the name, in single precision.
void EulerAnglesToAxesRxRyRz(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
void EulerAnglesToAxesRxRzRy(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
void EulerAnglesToAxesRyRxRz(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
void EulerAnglesToAxesRyRzRx(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
void EulerAnglesToAxesRzRxRy(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);
void EulerAnglesToAxesRzRyRx(KvPoint3DF objAngles, KvPoint3DF& objFirst, KvPoint3DF& objSecond, KvPoint3DF& objThird);

} // namespace KvMath
} // namespace KV
