/*
 * Checks rectangles and sizes in their integer and floating forms: edges, validity, comparison,
 * scaling and archiving. Both rectangle types count their edges as inside, so an extent is max -
 * min + 1. They differ in the order of their constructor arguments and in what IsNull means, and
 * the tests pin down both differences. The size types differ in their validity rule and in how
 * they treat tiny divisors and near-equal values.
 */
#include <gtest/gtest.h>

#include "ValueArchive.h"
#include "kvcore/KvRectF.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvSizeF.h"
#include "kvcore/KvSizeI.h"

using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectF;
using KV::KvCore::KvRectI;
using KV::KvCore::KvSizeF;
using KV::KvCore::KvSizeI;
using kvcoretest::Member;

TEST(RectITest, InclusiveEdges)
{
    // The arguments run xMin, xMax, yMin, yMax. With both edges inside, the width is 19 - 10 + 1 =
    // 10 and the height is 14 - 5 + 1 = 10.
    const KvRectI objR(10, 19, 5, 14);
    EXPECT_EQ(objR.Width(), 10);
    EXPECT_EQ(objR.Height(), 10);
    EXPECT_EQ(objR.Size(), KvSizeI(10, 10));
    // (10 + 19) / 2 = 14.5 and (5 + 14) / 2 = 9.5 lose their fractions.
    EXPECT_EQ(objR.Center(), KvPoint3DI(14, 9, 0));
    EXPECT_TRUE(objR.Contains(KvPoint3DI(19, 14)));
    // The z coordinate plays no part in the test.
    EXPECT_TRUE(objR.Contains(KvPoint3DI(10, 5, 99)));
    EXPECT_FALSE(objR.Contains(KvPoint3DI(20, 14)));
    EXPECT_FALSE(objR.Contains(KvPoint3DI(9, 5)));
    EXPECT_EQ(objR.GetTopLeft(), KvPoint3DI(10, 5));
    EXPECT_EQ(objR.GetTopRight(), KvPoint3DI(19, 5));
    EXPECT_EQ(objR.GetBottomLeft(), KvPoint3DI(10, 14));
    EXPECT_EQ(objR.GetBottomRight(), KvPoint3DI(19, 14));
    EXPECT_EQ(objR.GetLeft(), 10);
    EXPECT_EQ(objR.GetRight(), 19);
    EXPECT_EQ(objR.GetTop(), 5);
    EXPECT_EQ(objR.GetBottom(), 14);
}

TEST(RectITest, Constructors)
{
    // The far edge is origin + extent - 1: 2 + 4 - 1 = 5 and 3 + 5 - 1 = 7.
    const KvRectI objWH(KvPoint3DI(2, 3), 4, 5);
    EXPECT_EQ(objWH.xMin, 2);
    EXPECT_EQ(objWH.xMax, 5);
    EXPECT_EQ(objWH.yMin, 3);
    EXPECT_EQ(objWH.yMax, 7);
    const KvRectI objCorners(KvPoint3DI(1, 2), KvPoint3DI(3, 4));
    EXPECT_EQ(objCorners.xMin, 1);
    EXPECT_EQ(objCorners.xMax, 3);
    EXPECT_EQ(objCorners.yMin, 2);
    EXPECT_EQ(objCorners.yMax, 4);
    EXPECT_EQ(KvRectI(objCorners).Get_strType(), "KvRectI");
}

TEST(RectITest, NullAndValid)
{
    // Null means that width and height are both 0: (5, 4, 7, 6) gives 4 - 5 + 1 = 0 and 6 - 7 + 1
    // = 0. With yMax at 7 the height is 1, so the rectangle is no longer null, but its zero width
    // still makes it invalid. A default rectangle has a width of 1 and is valid.
    struct Case {
        KvRectI objR;
        bool blnNull;
        bool blnValid;
    } arrCases[] = {
        {KvRectI(), false, true},
        {KvRectI(5, 4, 7, 6), true, false},
        {KvRectI(5, 4, 7, 7), false, false},
        {KvRectI(0, 9, 0, 9), false, true},
    };
    for (const Case& c : arrCases) {
        EXPECT_EQ(c.objR.IsNull(), c.blnNull) << c.objR.xMin << "," << c.objR.xMax;
        EXPECT_EQ(c.objR.IsValid(), c.blnValid) << c.objR.xMin << "," << c.objR.xMax;
    }
    EXPECT_EQ(KvRectI().Width(), 1);
}

TEST(RectITest, CentreTruncatesTowardZero)
{
    // (-3 + 0) / 2 = -1.5 becomes -1; rounding down would give -2.
    EXPECT_EQ(KvRectI(-3, 0, -3, 0).Center(), KvPoint3DI(-1, -1, 0));
}

TEST(RectITest, SettersMoveSingleEdges)
{
    KvRectI objR(0, 9, 0, 9);
    // The setter moves the left edge alone, so the width shrinks from 10 to 5. Translate is the
    // call that keeps the extent.
    objR.SetOriginX(5);
    EXPECT_EQ(objR.xMin, 5);
    EXPECT_EQ(objR.xMax, 9);
    EXPECT_EQ(objR.Width(), 5);
    objR.SetBottomRight(KvPoint3DI(20, 30));
    EXPECT_EQ(objR.xMax, 20);
    EXPECT_EQ(objR.yMax, 30);
    objR.Translate(KvPoint3DI(1, 2));
    objR.Translate(-1, -2);
    EXPECT_EQ(objR.xMin, 5);
    EXPECT_EQ(objR.yMax, 30);
    // Zero does not make the rectangle null; it still spans one unit, as a default one does.
    objR.Zero();
    EXPECT_EQ(objR.Width(), 1);
}

TEST(RectITest, AssignmentKeepsTypeName)
{
    KvRectI objTarget;
    // The name is changed beforehand so that a copied name would show. Assignment takes over the
    // edges and leaves the target's name.
    objTarget.Set_strType("Other");
    objTarget = KvRectI(1, 2, 3, 4);
    EXPECT_EQ(objTarget.Get_strType(), "Other");
    EXPECT_EQ(objTarget.xMax, 2);
    EXPECT_EQ(objTarget.yMin, 3);
}

TEST(RectFTest, ArgumentOrderDiffersFromIntegerRect)
{
    // Here the arguments run xMin, yMin, xMax, yMax. The extent is still 19 - 10 + 1 = 10, but the
    // centre keeps its halves.
    const KvRectF objR(10, 5, 19, 14);
    EXPECT_EQ(objR.xMin, 10);
    EXPECT_EQ(objR.yMin, 5);
    EXPECT_EQ(objR.xMax, 19);
    EXPECT_EQ(objR.yMax, 14);
    EXPECT_DOUBLE_EQ(objR.Width(), 10);
    EXPECT_DOUBLE_EQ(objR.Height(), 10);
    EXPECT_EQ(objR.Center(), KvPoint3DF(14.5, 9.5, 0));
    EXPECT_TRUE(objR.Contains(KvPoint3DF(19, 14)));
    // The integer order read as the floating one is another rectangle.
    const KvRectF objOther(10, 19, 5, 14);
    EXPECT_EQ(objOther.yMin, 19);
    // Read this way, xMax 5 lies below xMin 10 and yMax 14 below yMin 19.
    EXPECT_FALSE(objOther.IsValid());

    const KvRectF objWH(KvPoint3DF(2, 3), 4.0, 5.0);
    EXPECT_EQ(objWH.xMax, 5);
    EXPECT_EQ(objWH.yMax, 7);
    EXPECT_EQ(KvRectF(objWH).Get_strType(), "KvRectF");
}

TEST(RectFTest, NullMeansAllZero)
{
    // A default rectangle is null here, while the default integer one is not. A single edge other
    // than 0 is enough to end it, as the next two cases show.
    EXPECT_TRUE(KvRectF().IsNull());
    EXPECT_FALSE(KvRectF(0, 0, 0, 0.5).IsNull());
    EXPECT_FALSE(KvRectF(-1, 0, 0, 0).IsNull());
    KvRectF objR(1, 2, 3, 4);
    objR.Translate(0.5f, -0.5f);
    EXPECT_DOUBLE_EQ(objR.xMin, 1.5);
    EXPECT_DOUBLE_EQ(objR.yMax, 3.5);
    objR.Zero();
    EXPECT_TRUE(objR.IsNull());
}

TEST(SizeITest, ComparisonsAndArithmetic)
{
    // Both extents must be smaller, or both larger: (3, 4) < (4, 4) fails on the equal second one.
    // Two different sizes can therefore be neither less nor greater.
    EXPECT_TRUE(KvSizeI(3, 4) < KvSizeI(4, 5));
    EXPECT_FALSE(KvSizeI(3, 4) < KvSizeI(4, 4));
    EXPECT_TRUE(KvSizeI(4, 5) > KvSizeI(3, 4));
    EXPECT_FALSE(KvSizeI(5, 3) > KvSizeI(4, 4));

    KvSizeI objS(7, 9);
    // 3.5 and 4.5 are cut to 3 and 4.
    objS *= 0.5;
    EXPECT_EQ(objS, KvSizeI(3, 4));
    objS = KvSizeI(7, 9);
    // Dividing by zero is ignored and leaves the size as it was.
    objS /= 0;
    EXPECT_EQ(objS, KvSizeI(7, 9));
    objS /= 2;
    EXPECT_EQ(objS, KvSizeI(3, 4));
    objS = KvSizeI(-7, 9);
    // -7 / 2 = -3.5 goes toward zero to -3, unlike the integer point, whose division would give
    // -4.
    objS /= 2;
    EXPECT_EQ(objS, KvSizeI(-3, 4));

    objS += KvSizeI(10, 10);
    objS -= KvSizeI(1, 2);
    EXPECT_EQ(objS, KvSizeI(6, 12));
    objS.Transpose();
    EXPECT_EQ(objS, KvSizeI(12, 6));
    EXPECT_FALSE(objS.IsNull());
    objS.Zero();
    EXPECT_TRUE(objS.IsNull());
}

TEST(SizeITest, ValidWhenAreaFits32Bits)
{
    // The magnitude of the product may reach 2147483647. 46340 * 46340 = 2147395600 passes and
    // 46341 * 46341 = 2147488281 does not. 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits
    // and look harmless, so the product needs a wider type. The lowest 32-bit value passes with 0
    // but not with 1.
    struct Case {
        long lngX, lngY;
        bool blnValid;
    } arrCases[] = {
        {0, 0, true},
        {46340, 46340, true},
        {-46340, 46340, true},
        {2147483647, 1, true},
        {-2147483647 - 1, 0, true},
        {65536, 32768, false},
        {65536, 65536, false},
        {-65536, -65536, false},
        {46341, 46341, false},
        {-2147483647 - 1, 1, false},
    };
    for (const Case& c : arrCases)
        EXPECT_EQ(KvSizeI(c.lngX, c.lngY).IsValid(), c.blnValid) << c.lngX << " x " << c.lngY;
}

TEST(SizeFTest, ToleranceAndValidity)
{
    // A difference of 0.00005 counts as equal and one of 0.001 does not. Equality with a tolerance
    // is not transitive, since small steps add up.
    EXPECT_TRUE(KvSizeF(1, 1) == KvSizeF(1.00005, 0.99995));
    EXPECT_FALSE(KvSizeF(1, 1) != KvSizeF(1.00005, 0.99995));
    EXPECT_TRUE(KvSizeF(1, 1) != KvSizeF(1.001, 1));
    EXPECT_TRUE(KvSizeF(0.00005, -0.00005).IsNull());
    EXPECT_FALSE(KvSizeF(0.001, 0).IsNull());

    // The area decides: 0.08 and 0.1 are too small, 0.125 is enough. (-1, -1) passes because its
    // product is 1.
    struct Case {
        double dblX, dblY;
        bool blnValid;
    } arrCases[] = {
        {0.2, 0.4, false},
        {0.5, 0.2, false},
        {0.5, 0.25, true},
        {-1, -1, true},
        {0, 100, false},
    };
    for (const Case& c : arrCases)
        EXPECT_EQ(KvSizeF(c.dblX, c.dblY).IsValid(), c.blnValid) << c.dblX << " x " << c.dblY;
}

TEST(SizeFTest, DivisionThreshold)
{
    KvSizeF objS(3, 6);
    // A divisor of magnitude 0.0001 or less is ignored, whatever its sign, so deltaX stays 3 until
    // the division by 2.
    objS /= 0.0001;
    EXPECT_EQ(objS.deltaX, 3);
    objS /= -0.00005;
    EXPECT_EQ(objS.deltaX, 3);
    objS /= 2;
    EXPECT_DOUBLE_EQ(objS.deltaX, 1.5);
    objS *= 4;
    EXPECT_DOUBLE_EQ(objS.deltaY, 12);
    EXPECT_TRUE(KvSizeF(1, 2) < KvSizeF(1.5, 2.5));
    EXPECT_FALSE(KvSizeF(1, 3) < KvSizeF(1.5, 2.5));
}

TEST(RectSizeArchiveTest, IntegerMembersWriteLong)
{
    KEL::KelElement objElem;
    KvRectI objR(-1, 2, 3, 2147483647);
    EXPECT_EQ(objR.Save(&objElem, "r", true), 1);
    EXPECT_EQ(Member(objElem, "xMin"), "long/CPP_LONG=-1");
    EXPECT_EQ(Member(objElem, "xMax"), "long/CPP_LONG=2");
    EXPECT_EQ(Member(objElem, "yMin"), "long/CPP_LONG=3");
    EXPECT_EQ(Member(objElem, "yMax"), "long/CPP_LONG=2147483647");
    // The nines would show through if Load left an edge unset.
    KvRectI objBack(9, 9, 9, 9);
    EXPECT_EQ(objBack.Load(&objElem, "r"), 1);
    EXPECT_EQ(objBack.xMin, -1);
    EXPECT_EQ(objBack.yMax, 2147483647);

    KEL::KelElement objSizeElem;
    KvSizeI objS(640, -480);
    EXPECT_EQ(objS.Save(&objSizeElem, "s", true), 1);
    EXPECT_EQ(Member(objSizeElem, "deltaX"), "long/CPP_LONG=640");
    EXPECT_EQ(Member(objSizeElem, "deltaY"), "long/CPP_LONG=-480");
    KvSizeI objSBack;
    EXPECT_EQ(objSBack.Load(&objSizeElem, "s"), 1);
    EXPECT_EQ(objSBack, objS);
}

TEST(RectSizeArchiveTest, FloatingMembersWriteDouble)
{
    KEL::KelElement objElem;
    // Four different values, so that a mix-up between the constructor's order and the member names
    // would show.
    KvRectF objR(0.5, 1.5, 2.5, 3.5);
    EXPECT_EQ(objR.Save(&objElem, "r", true), 1);
    EXPECT_EQ(Member(objElem, "yMin").substr(0, 18), "double/CPP_DOUBLE=");
    KvRectF objBack;
    EXPECT_EQ(objBack.Load(&objElem, "r"), 1);
    EXPECT_EQ(objBack.xMin, 0.5);
    EXPECT_EQ(objBack.yMin, 1.5);
    EXPECT_EQ(objBack.xMax, 2.5);
    EXPECT_EQ(objBack.yMax, 3.5);

    KEL::KelElement objSizeElem;
    KvSizeF(0.25, 8).Save(&objSizeElem, "s", true);
    // Without deltaY, Load returns 0 but has still taken over deltaX; deltaY keeps the 2 it had
    // before.
    ASSERT_EQ(objSizeElem.DeleteSubElement(std::string("deltaY")), 1);
    KvSizeF objS(1, 2);
    EXPECT_EQ(objS.Load(&objSizeElem, "s"), 0);
    EXPECT_EQ(objS.deltaX, 0.25);
    EXPECT_EQ(objS.deltaY, 2);
}
