/*
 * Checks the numeric helpers, vector operations, Euler angle conversions and 4x4 matrix functions
 * against known answers. Where a result is hard to state directly, the test derives it another
 * way: from closed-form rotation rows, by multiplying a matrix with its inverse, or by comparing
 * the float version with the double one. Matrices are flat arrays of 16 values with row r and
 * column c at r + 4 * c, so a translation sits in elements 12 to 14.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

#include "kvcore/KvMath.h"

using KV::KvCore::KvPoint3DF;
namespace M = KV::KvMath;

TEST(NumericTest, RoundHalfAwayFromZero)
{
    struct Case {
        double dblX;
        // Halves go away from zero in both directions: 2.5 gives 3 and -2.5 gives -3, where
        // rounding to even would give 2 and -2.
        int intOut;
    } arrCases[] = {{0.5, 1}, {-0.5, -1}, {2.5, 3}, {-2.5, -3}, {0, 0}, {0.49999, 0}, {-0.49999, 0}, {1.4, 1}, {-1.6, -2}};
    for (const Case& c : arrCases)
        EXPECT_EQ(gRound(c.dblX), c.intOut) << c.dblX;
}

TEST(NumericTest, RoundNeverConvertsUnrepresentable)
{
    // Converting NaN or an out-of-range double to int is undefined in C++. NaN therefore maps to
    // 0, and values too large or too small stop at INT_MAX or INT_MIN.
    EXPECT_EQ(gRound(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(gRound(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(gRound(-std::numeric_limits<double>::infinity()), INT_MIN);
    EXPECT_EQ(gRound(1e12), INT_MAX);
}

TEST(NumericTest, DecimalRounding)
{
    EXPECT_DOUBLE_EQ(gRound(2.675, 0), 3.0);
    EXPECT_DOUBLE_EQ(gRound(1.236, 2), 1.24);
    EXPECT_DOUBLE_EQ(gRound(-1.236, 2), -1.24);
    EXPECT_DOUBLE_EQ(gTrunc(2.9, 0), 2.0);
    // gTrunc goes towards negative infinity, not towards zero as std::trunc does, so -2.1 becomes
    // -3 and -3.14159 with two digits becomes -3.15.
    EXPECT_DOUBLE_EQ(gTrunc(-2.1, 0), -3.0);
    EXPECT_DOUBLE_EQ(gTrunc(3.14159, 2), 3.14);
    EXPECT_DOUBLE_EQ(gTrunc(-3.14159, 2), -3.15);
    // The second argument is the number of decimals to keep, which sets these overloads apart from
    // the standard one-argument functions.
    EXPECT_DOUBLE_EQ(floor(3.14159, 2), 3.14);
    EXPECT_DOUBLE_EQ(floor(-3.14159, 2), -3.15);
    EXPECT_DOUBLE_EQ(ceil(-3.14159, 2), -3.14);
    EXPECT_DOUBLE_EQ(ceil(3.14159, 2), 3.15);
}

TEST(NumericTest, InterpolationAndFactorial)
{
    EXPECT_FLOAT_EQ(linterp(0, 5, 10, 100, 200), 150);
    // An x outside the interval is extrapolated, not clamped: 100 + 15 / 10 * 100 = 250.
    EXPECT_FLOAT_EQ(linterp(0, 15, 10, 100, 200), 250);
    // Both ends of the interval are 1, so the division is by zero and the result is not finite.
    // Callers must rule this out themselves.
    EXPECT_FALSE(std::isfinite(linterp(1, 2, 1, 0, 10)));
    EXPECT_EQ(gFactorial(-1), 0.0);
    EXPECT_EQ(gFactorial(0), 1.0);
    EXPECT_EQ(gFactorial(5), 120.0);
    EXPECT_EQ(gFactorial(22), 1124000727777607680000.0);
    // 170! is the last factorial that fits a double, so 171 gives infinity.
    EXPECT_TRUE(std::isinf(gFactorial(171)));
}

TEST(NumericTest, Formatting)
{
    char szBuf[256];
    // With a digit count the text is padded to six characters, hence two leading spaces. Without
    // one, dtoa writes twelve decimals and ftoa six.
    EXPECT_STREQ(dtoa(szBuf, 3.14159, 2), "  3.14");
    EXPECT_STREQ(dtoa(szBuf, 3.14159), "3.141590000000");
    EXPECT_STREQ(ftoa(szBuf, 1.5f), "1.500000");
    EXPECT_STREQ(ftoa(szBuf, 1.5f, 1), "   1.5");
    EXPECT_STREQ(itoa(szBuf, -42), "-42");
    EXPECT_STREQ(ltoa(szBuf, -2147483647L), "-2147483647");
    EXPECT_STREQ(uitoa(szBuf, 4294967295u), "4294967295");
    EXPECT_STREQ(ultoa(szBuf, 4294967295ul), "4294967295");
    // The result is the caller's own buffer, so a call can be used directly inside an expression.
    EXPECT_EQ(dtoa(szBuf, 1.0), szBuf);
    // Bounded to 256 characters including the terminator.
    EXPECT_EQ(std::strlen(dtoa(szBuf, 1e300)), 255u);
}

TEST(NumericTest, AngleConversion)
{
    double dblRad = 0;
    // The number goes out through the second argument, while the return value is its text, with
    // six decimals here and three for rad2deg.
    EXPECT_STREQ(deg2rad(180, dblRad), "3.141593");
    EXPECT_DOUBLE_EQ(dblRad, 180 * 0.017453292222222222);
    double dblDeg = 0;
    EXPECT_STREQ(rad2deg(1, dblDeg), "57.296");
    EXPECT_DOUBLE_EQ(dblDeg, 57.295780490442965);
}

TEST(NumericTest, AngleTextBelongsToTheCallingThread)
{
    double dblRad = 0;
    char* ptrMain = deg2rad(90, dblRad);
    std::string strOther;
    char* ptrOther = nullptr;
    std::thread objThread([&] {
        double dblValue = 0;
        ptrOther = deg2rad(45, dblValue);
        // The text is copied while the thread still runs, because its buffer ends with the thread.
        // After join, ptrOther is only compared and not read through.
        strOther = ptrOther;
    });
    objThread.join();
    EXPECT_NE(ptrMain, ptrOther);
    EXPECT_STREQ(ptrMain, "1.570796");
    EXPECT_EQ(strOther, "0.785398");
}

TEST(VectorTest, BasicOperations)
{
    const KvPoint3DF a(1, 2, 3), b(4, 5, 6);
    // The 2D forms ignore z and return it as 0, although the inputs have 3 and 6.
    EXPECT_EQ(M::Add2D(a, b), KvPoint3DF(5, 7, 0));
    EXPECT_EQ(M::Diff3D(b, a), KvPoint3DF(3, 3, 3));
    EXPECT_DOUBLE_EQ(M::Dot2D(a, b), 14);
    EXPECT_DOUBLE_EQ(M::Dot3D(a, b), 32);
    EXPECT_EQ(M::Perp2D(a), KvPoint3DF(-2, 1, 0));
    // Both forms turn (1, 2) a quarter turn to (-2, 1); the 3D form keeps z = 3 where the 2D form
    // drops it.
    EXPECT_EQ(M::Perp3D(a), KvPoint3DF(-2, 1, 3));
    EXPECT_EQ(M::Cross3D(KvPoint3DF(1, 0, 0), KvPoint3DF(0, 1, 0)), KvPoint3DF(0, 0, 1));
    EXPECT_EQ(M::Cross3D(a, b), a ^ b);
    EXPECT_DOUBLE_EQ(M::Mag2D(KvPoint3DF(3, 4, 12)), 5);
    EXPECT_DOUBLE_EQ(M::Mag3D(KvPoint3DF(3, 4, 12)), 13);
    EXPECT_NEAR(M::Angle2D(KvPoint3DF(1, 0, 0), KvPoint3DF(0, 2, 0)), M_PI / 2, 1e-12);
    // A zero vector has no direction, and the angle comes back as NaN rather than 0.
    EXPECT_TRUE(std::isnan(M::Angle3D(KvPoint3DF(), a)));
    // Deg2Rad and deg2rad use slightly different factors, about 0.01745329238 here and
    // 0.01745329222 there, so their results are not interchangeable to full precision.
    EXPECT_DOUBLE_EQ(M::Deg2Rad(1), 0.01745329238474369);
    EXPECT_DOUBLE_EQ(M::Rad2Deg(1), 57.29578399658203);
}

TEST(VectorTest, RotatePointAboutAxisThroughCentre)
{
    // The offset from the centre, (1, 0, 0), turns to (0, 1, 0), and adding the centre back gives
    // (1, 1, 0). Turning about the origin would give (0, 2, 0).
    KvPoint3DF objR = M::RotatePoint(KvPoint3DF(2, 0, 0), KvPoint3DF(1, 0, 0), KvPoint3DF(0, 0, 1), M_PI / 2);
    EXPECT_NEAR(objR.x, 1, 1e-12);
    EXPECT_NEAR(objR.y, 1, 1e-12);
    EXPECT_NEAR(objR.z, 0, 1e-12);
}

namespace {

void ExpectRow(const KvPoint3DF& objRow, double x, double y, double z)
{
    EXPECT_NEAR(objRow.x, x, 1e-6);
    EXPECT_NEAR(objRow.y, y, 1e-6);
    EXPECT_NEAR(objRow.z, z, 1e-6);
}

// Rows of Rx(ax) Ry(ay) Rz(az) from the closed form.
void RxRyRzRows(double ax, double ay, double az, KvPoint3DF arrRows[3])
{
    const double cx = std::cos(ax), sx = std::sin(ax), cy = std::cos(ay), sy = std::sin(ay), cz = std::cos(az), sz = std::sin(az);
    arrRows[0].Set(cy * cz, -cy * sz, sy);
    arrRows[1].Set(sx * sy * cz + cx * sz, -sx * sy * sz + cx * cz, -sx * cy);
    arrRows[2].Set(-cx * sy * cz + sx * sz, cx * sy * sz + sx * cz, cx * cy);
}

} // namespace

TEST(EulerTest, QuarterTurnAboutZ)
{
    KvPoint3DF a, b, c;
    // Angles are in degrees and the outputs are the rows of the matrix. At 90 degrees the first
    // row (cos, -sin, 0) is (0, -1, 0); columns would show the opposite sign.
    M::EulerAnglesToAxesRxRyRz(KvPoint3DF(0, 0, 90), a, b, c);
    ExpectRow(a, 0, -1, 0);
    ExpectRow(b, 1, 0, 0);
    ExpectRow(c, 0, 0, 1);
}

TEST(EulerTest, OrdersComposeTheElementaryRotations)
{
    const KvPoint3DF objAngles(30, -45, 60);
    // The expected rows use the library's own conversion, so its factor does not add to the
    // difference.
    const double ax = M::Deg2Rad(30), ay = M::Deg2Rad(-45), az = M::Deg2Rad(60);
    KvPoint3DF arrExpect[3];
    RxRyRzRows(ax, ay, az, arrExpect);
    KvPoint3DF a, b, c;
    M::EulerAnglesToAxesRxRyRz(objAngles, a, b, c);
    ExpectRow(a, arrExpect[0].x, arrExpect[0].y, arrExpect[0].z);
    ExpectRow(b, arrExpect[1].x, arrExpect[1].y, arrExpect[1].z);
    ExpectRow(c, arrExpect[2].x, arrExpect[2].y, arrExpect[2].z);

    // With one non-zero angle every order is the same elementary rotation.
    using Fn = void (*)(KvPoint3DF, KvPoint3DF&, KvPoint3DF&, KvPoint3DF&);
    const Fn arrFns[] = {M::EulerAnglesToAxesRxRyRz, M::EulerAnglesToAxesRxRzRy, M::EulerAnglesToAxesRyRxRz,
                         M::EulerAnglesToAxesRyRzRx, M::EulerAnglesToAxesRzRxRy, M::EulerAnglesToAxesRzRyRx};
    for (Fn fn : arrFns) {
        fn(KvPoint3DF(0, 90, 0), a, b, c);
        // For 90 degrees about y the first row is (cos, 0, sin) = (0, 0, 1) and the last (-sin, 0,
        // cos) = (-1, 0, 0).
        ExpectRow(a, 0, 0, 1);
        ExpectRow(b, 0, 1, 0);
        ExpectRow(c, -1, 0, 0);
    }

    // Rz Ry Rx is the transpose of Rx Ry Rz with negated angles.
    M::EulerAnglesToAxesRzRyRx(KvPoint3DF(-30, 45, -60), a, b, c);
    ExpectRow(a, arrExpect[0].x, arrExpect[1].x, arrExpect[2].x);
    ExpectRow(b, arrExpect[0].y, arrExpect[1].y, arrExpect[2].y);
    ExpectRow(c, arrExpect[0].z, arrExpect[1].z, arrExpect[2].z);
}

TEST(MatrixTest, InverseOfIdentityAndSingular)
{
    const double arrIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double arrOut[16] = {};
    M::InverseMatrix44(arrIdentity, arrOut);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(arrOut[i], arrIdentity[i]) << i;

    const float arrIdF[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float arrOutF[16] = {};
    M::InverseMatrix44(arrIdF, arrOutF);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(arrOutF[i], arrIdF[i]) << i;

    // det = 0.1^6 = 1e-6, below the threshold: nothing written.
    const double arrSmall[16] = {0.1, 0, 0, 0, 0, 0.1, 0, 0, 0, 0, 0.1, 0, 0, 0, 0, 0.001};
    double arrUntouched[16];
    // The fill value 7 makes any write visible. For such a matrix the output keeps its former
    // content.
    for (double& d : arrUntouched)
        d = 7;
    M::InverseMatrix44(arrSmall, arrUntouched);
    for (double d : arrUntouched)
        EXPECT_EQ(d, 7);
}

TEST(MatrixTest, InverseTimesMatrixIsIdentity)
{
    const double m[16] = {2, 1, 0, 0, 0, 3, 1, 0, 1, 0, 4, 0, 5, -2, 3, 1};
    double inv[16];
    M::InverseMatrix44(m, inv);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            double dblSum = 0;
            // The sum is row r of m times column c of the inverse, giving 1 on the diagonal and 0
            // elsewhere.
            for (int k = 0; k < 4; ++k)
                dblSum += m[r + 4 * k] * inv[k + 4 * c];
            EXPECT_NEAR(dblSum, r == c ? 1 : 0, 1e-12) << r << "," << c;
        }
    }
    float mf[16], invf[16];
    M::Matrix44Assign(m, mf);
    M::InverseMatrix44(mf, invf);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(invf[i], inv[i], 1e-5) << i;
    // In place works too.
    double arrInPlace[16];
    M::Matrix44Assign(m, arrInPlace);
    // Input and output are the same array, so the function must not overwrite elements it still
    // has to read.
    M::InverseMatrix44(arrInPlace, arrInPlace);
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(arrInPlace[i], inv[i]) << i;
}

TEST(MatrixTest, LocalAndGlobalCoordinates)
{
    const double arrT[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    EXPECT_EQ(M::LocalToGlobalCoords(arrT, KvPoint3DF(0, 0, 0)), KvPoint3DF(1, 2, 3));
    EXPECT_EQ(M::GlobalToLocalCoords(arrT, KvPoint3DF(1, 2, 3)), KvPoint3DF(0, 0, 0));
    float arrTF[16];
    M::Matrix44Assign(arrT, arrTF);
    EXPECT_EQ(M::LocalToGlobalCoords(arrTF, KvPoint3DF(1, 1, 1)), KvPoint3DF(2, 3, 4));
    EXPECT_EQ(M::GlobalToLocalCoords(arrTF, KvPoint3DF(2, 3, 4)), KvPoint3DF(1, 1, 1));
    const double arrZero[16] = {};
    // A zero matrix cannot be inverted, and the point comes back unchanged.
    EXPECT_EQ(M::GlobalToLocalCoords(arrZero, KvPoint3DF(4, 5, 6)), KvPoint3DF(4, 5, 6));

    // The fourth component 1 lets the translation take effect: (1, 2, 3) plus (1, 2, 3) gives (2,
    // 4, 6).
    const double v[4] = {1, 2, 3, 1};
    double arrOut[4];
    M::MultMatrix44Vector4(arrT, v, arrOut);
    EXPECT_EQ(arrOut[0], 2);
    EXPECT_EQ(arrOut[1], 4);
    EXPECT_EQ(arrOut[2], 6);
    EXPECT_EQ(arrOut[3], 1);
}
