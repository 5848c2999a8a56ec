/*
 * Checks the floating and the integer three-coordinate point side by side: construction, indexing,
 * arithmetic, ordering, validity, length and archiving. Expected results stand as literals, so the
 * cases record where the two types part ways, as in integer division, which rounds, against
 * floating division, which follows IEEE rules. The archive tests save a point into an element
 * tree, read single members back as text, and load the tree into a second point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ValueArchive.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvPoint3DI.h"

using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using kvcoretest::Member;

TEST(PointTest, ConstructionAndTypeNames)
{
    KvPoint3DF objF;
    EXPECT_EQ(objF, KvPoint3DF(0, 0, 0));
    EXPECT_EQ(objF.Get_strType(), "KvPoint3DF");
    KvPoint3DI objI(1, 2);
    EXPECT_EQ(objI.x, 1);
    EXPECT_EQ(objI.y, 2);
    EXPECT_EQ(objI.z, 0);
    EXPECT_EQ(KvPoint3DI(objI).Get_strType(), "KvPoint3DI");
    EXPECT_EQ(objI.Get_objType(), KEL::KEL_BASE);
}

TEST(PointTest, IndexOutsideGivesMinusOne)
{
    const KvPoint3DF objF(4.5, 5.5, 6.5);
    const KvPoint3DI objI(4, 5, 6);
    // Indexes 3 and -1 lie outside and give -1, a value that a coordinate can hold too, so the
    // result alone does not tell a bad index from a real -1.
    struct Case {
        int intIndex;
        double dblF;
        long lngI;
    } arrCases[] = {{0, 4.5, 4}, {1, 5.5, 5}, {2, 6.5, 6}, {3, -1, -1}, {-1, -1, -1}};
    for (const Case& c : arrCases) {
        EXPECT_EQ(objF[c.intIndex], c.dblF) << c.intIndex;
        EXPECT_EQ(objI[c.intIndex], c.lngI) << c.intIndex;
    }
}

TEST(PointTest, Arithmetic)
{
    const KvPoint3DF a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(a + b, KvPoint3DF(5, 7, 9));
    EXPECT_EQ(b - a, KvPoint3DF(3, 3, 3));
    EXPECT_EQ(a * 2.0, KvPoint3DF(2, 4, 6));
    // Point times point is the dot product: 1*4 + 2*5 + 3*6 = 32.
    EXPECT_DOUBLE_EQ(a * b, 32.0);
    // The caret is the cross product, x cross y giving z. C++ binds it more loosely than + and ==,
    // so mixed expressions need parentheses.
    EXPECT_EQ(KvPoint3DF(1, 0, 0) ^ KvPoint3DF(0, 1, 0), KvPoint3DF(0, 0, 1));
    EXPECT_EQ(KvPoint3DI(1, 0, 0) ^ KvPoint3DI(0, 1, 0), KvPoint3DI(0, 0, 1));
    EXPECT_EQ(KvPoint3DI(1, 2, 3) * 3L, KvPoint3DI(3, 6, 9));
    EXPECT_DOUBLE_EQ(KvPoint3DI(1, 2, 3) * KvPoint3DI(4, 5, 6), 32.0);
}

TEST(PointTest, IntegerDivisionRoundsHalfAwayFromZero)
{
    // 7 / 2 = 3.5 becomes 4 and -3.5 becomes -4, where built-in integer division would give 3 and
    // -3. 10 / 4 = 2.5 becomes 3, so halves do not go to the even neighbour.
    struct Case {
        KvPoint3DI objIn;
        long lngDivisor;
        KvPoint3DI objOut;
    } arrCases[] = {
        {KvPoint3DI(7, -7, 5), 2, KvPoint3DI(4, -4, 3)},
        {KvPoint3DI(3, -3, 1), 2, KvPoint3DI(2, -2, 1)},
        {KvPoint3DI(5, 5, 5), 2, KvPoint3DI(3, 3, 3)},
        {KvPoint3DI(10, -10, 0), 4, KvPoint3DI(3, -3, 0)},
    };
    for (const Case& c : arrCases)
        EXPECT_EQ(c.objIn / c.lngDivisor, c.objOut) << c.objIn.x << "/" << c.lngDivisor;
}

TEST(PointTest, FloatDivisionHasNoGuard)
{
    // The three coordinates cover the three IEEE outcomes: 1 / 0.0 is +inf, -1 / 0.0 is -inf and 0
    // / 0.0 is NaN.
    KvPoint3DF objQ = KvPoint3DF(1, -1, 0) / 0.0;
    EXPECT_TRUE(std::isinf(objQ.x) && objQ.x > 0);
    EXPECT_TRUE(std::isinf(objQ.y) && objQ.y < 0);
    EXPECT_TRUE(std::isnan(objQ.z));
    EXPECT_EQ(KvPoint3DF(3, 6, 9) / 3.0, KvPoint3DF(1, 2, 3));
}

TEST(PointTest, PartialOrder)
{
    // Equal coordinates satisfy both operators, so a < a holds, and points such as p and q satisfy
    // neither. std::sort and std::map need a strict ordering and cannot use these operators.
    const KvPoint3DI a(1, 2, 3);
    EXPECT_TRUE(a < a);
    EXPECT_TRUE(a > a);
    EXPECT_TRUE(KvPoint3DI(0, 0, 0) < KvPoint3DI(0, 1, 0));
    const KvPoint3DF p(0, 1, 0), q(1, 0, 0);
    EXPECT_FALSE(p < q);
    EXPECT_FALSE(p > q);
    EXPECT_FALSE(q < p);
    EXPECT_FALSE(q > p);
}

TEST(PointTest, ValidityAndReset)
{
    KvPoint3DF objF(1, 2, 3);
    objF.Reset();
    EXPECT_FALSE(objF.IsPointValid());
    // Negative coordinates alone do not make a point invalid; the mark that Reset leaves is
    // something else.
    EXPECT_TRUE(KvPoint3DF(-1, -1, 0).IsPointValid());
    KvPoint3DI objI;
    objI.Reset();
    EXPECT_FALSE(objI.IsPointValid());
    objI.Zero();
    EXPECT_EQ(objI, KvPoint3DI(0, 0, 0));
    EXPECT_TRUE(KvPoint3DI(-1, -1, 0).IsPointValid());
}

TEST(PointTest, MagnitudeAndNormalize)
{
    EXPECT_DOUBLE_EQ(KvPoint3DF(3, 4, 0).Mag(), 5.0);
    EXPECT_DOUBLE_EQ(KvPoint3DI(3, 4, 0).Mag(), 5.0);

    // The non-const Normalize works in place and turns a vector as short as 0.000001 into zero
    // instead of stretching it to (1, 0, 0).
    KvPoint3DF objTiny(0.000001, 0, 0);
    objTiny.Normalize();
    EXPECT_EQ(objTiny, KvPoint3DF(0, 0, 0));

    KvPoint3DF objV(3, 4, 0);
    objV.Normalize();
    EXPECT_DOUBLE_EQ(objV.x, 0.6);
    EXPECT_DOUBLE_EQ(objV.y, 0.8);
    EXPECT_EQ(objV.z, 0);

    // The const form has no threshold: the zero vector gives NaN.
    const KvPoint3DF objZero;
    KvPoint3DF objN = objZero.Normalize();
    EXPECT_TRUE(std::isnan(objN.x));
    const KvPoint3DF objC(0, 0, 2);
    EXPECT_EQ(objC.Normalize(), KvPoint3DF(0, 0, 1));
}

TEST(PointTest, RoundToDecimals)
{
    KvPoint3DF objP(1.236, -1.236, 0);
    objP.Round(2);
    EXPECT_DOUBLE_EQ(objP.x, 1.24);
    EXPECT_DOUBLE_EQ(objP.y, -1.24);
    EXPECT_EQ(objP.z, 0);
}

TEST(PointTest, AssignmentCopiesCoordinates)
{
    KvPoint3DI a(1, 2, 3), b;
    b = a;
    EXPECT_EQ(b, a);
    b = b;
    EXPECT_EQ(b, a);
    EXPECT_NE(b, KvPoint3DI(1, 2, 4));
}

TEST(PointTest, ArchiveWritesLongAndDouble)
{
    KEL::KelElement objElemI;
    KvPoint3DI objI(5, -6, 2147483647);
    EXPECT_EQ(objI.Save(&objElemI, "pt", true), 1);
    EXPECT_EQ(objElemI.Get_strName(), "pt");
    EXPECT_EQ(kvcoretest::Attrib(&objElemI, "T"), "KvPoint3DI");
    EXPECT_EQ(kvcoretest::Attrib(&objElemI, "BT"), "KEL_BASE");
    EXPECT_EQ(Member(objElemI, "x"), "long/CPP_LONG=5");
    EXPECT_EQ(Member(objElemI, "y"), "long/CPP_LONG=-6");
    EXPECT_EQ(Member(objElemI, "z"), "long/CPP_LONG=2147483647");
    KvPoint3DI objBack;
    EXPECT_EQ(objBack.Load(&objElemI, "pt"), 1);
    EXPECT_EQ(objBack, objI);

    KEL::KelElement objElemF;
    KvPoint3DF objF(1.5, -2.25, 0);
    EXPECT_EQ(objF.Save(&objElemF, "pf", false), 1);
    // The prefix is 18 characters long. The digits after it are left out here, and the value is
    // checked by the reload below.
    EXPECT_EQ(Member(objElemF, "x").substr(0, 18), "double/CPP_DOUBLE=");
    KvPoint3DF objFBack;
    EXPECT_EQ(objFBack.Load(&objElemF, "pf"), 1);
    EXPECT_EQ(objFBack, objF);

    EXPECT_EQ(objF.Save(nullptr, "pf", true), 0);
    EXPECT_EQ(objF.Load(nullptr, "pf"), 0);
}

TEST(PointTest, LoadKeepsMissingCoordinate)
{
    KEL::KelElement objElem;
    KvPoint3DF(7, 8, 9).Save(&objElem, "p", true);
    ASSERT_EQ(objElem.DeleteSubElement(std::string("y")), 1);
    // Load is not all or nothing: it returns 0 for the missing y, yet x and z have been taken over
    // by then. The 42 differs from the saved 8, which shows that y was left alone.
    KvPoint3DF objP(0, 42, 0);
    EXPECT_EQ(objP.Load(&objElem, "p"), 0);
    EXPECT_EQ(objP, KvPoint3DF(7, 42, 9));
}
