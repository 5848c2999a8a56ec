/*
 * Checks lines and polylines in integer and floating-point form, the plane and the axis-aligned
 * box, first for value behaviour such as null, valid, equality and copying, then for archiving.
 * The archive tests share one path: Save writes a filled object into an element under a name,
 * Attrib and Member read the stored types and values, and Load fills a second object from the same
 * element and name. That second object must equal the source, so a member missing from either
 * direction shows up as inequality.
 */
#include <gtest/gtest.h>

#include "ValueArchive.h"
#include "kvcore/KvAABox.h"
#include "kvcore/KvLineF.h"
#include "kvcore/KvLineI.h"
#include "kvcore/KvPlane.h"
#include "kvcore/KvPolylineF.h"
#include "kvcore/KvPolylineI.h"

using KV::KvCore::KvAABox;
using KV::KvCore::KvLineF;
using KV::KvCore::KvLineI;
using KV::KvCore::KvPlane;
using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvPolylineF;
using KV::KvCore::KvPolylineI;
using kvcoretest::Attrib;
using kvcoretest::Member;

TEST(LineTest, NullValidAndEquality)
{
    const KvLineF objDefault;
    EXPECT_TRUE(objDefault.IsNull());
    EXPECT_FALSE(objDefault.IsValid());
    // Null and valid are separate states: two equal ends away from the origin make a line that is
    // not null, yet still not valid.
    const KvLineF objPoint(KvPoint3DF(1, 1, 0), KvPoint3DF(1, 1, 0));
    EXPECT_FALSE(objPoint.IsNull());
    EXPECT_FALSE(objPoint.IsValid());

    const KvLineI a(KvPoint3DI(1, 2), KvPoint3DI(3, 4));
    // These are the same end points as in a but swapped. Equality respects direction, so the two
    // lines differ.
    const KvLineI b(KvPoint3DI(3, 4), KvPoint3DI(1, 2));
    EXPECT_TRUE(a.IsValid());
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    KvLineI c;
    c = a;
    EXPECT_TRUE(c == a);
    EXPECT_EQ(c.Get_strType(), "KvLineI");
    c.Zero();
    EXPECT_TRUE(c.IsNull());
}

TEST(LineTest, ArchiveNestsThePoints)
{
    KEL::KelElement objElem;
    KvLineI objLine(KvPoint3DI(1, 2, 3), KvPoint3DI(-4, 5, 6));
    EXPECT_EQ(objLine.Save(&objElem, "line", false), 1);
    // Each end point becomes a nested element named after its member. The assertion stops the test
    // here if it is absent, before the pointer is used.
    KEL::KelElement* ptrP0 = objElem.GetSubElement(std::string("m_P0"));
    ASSERT_NE(ptrP0, nullptr);
    EXPECT_EQ(Attrib(ptrP0, "T"), "KvPoint3DI");
    EXPECT_EQ(Attrib(ptrP0, "BT"), "KEL_BASE");
    EXPECT_EQ(Member(*ptrP0, "x"), "long/CPP_LONG=1");
    EXPECT_EQ(Member(*ptrP0, "z"), "long/CPP_LONG=3");
    KEL::KelElement* ptrP1 = objElem.GetSubElement(std::string("m_P1"));
    ASSERT_NE(ptrP1, nullptr);
    EXPECT_EQ(Member(*ptrP1, "x"), "long/CPP_LONG=-4");

    KvLineI objBack;
    EXPECT_EQ(objBack.Load(&objElem, "line"), 1);
    EXPECT_TRUE(objBack == objLine);

    KEL::KelElement objElemF;
    // 0.5 and 0.25 have exact binary forms, so the exact comparison after loading does not hinge
    // on rounding.
    KvLineF objLineF(KvPoint3DF(0.5, 0, 0), KvPoint3DF(0, 0.25, 0));
    objLineF.Save(&objElemF, "lf", true);
    KvLineF objBackF;
    EXPECT_EQ(objBackF.Load(&objElemF, "lf"), 1);
    EXPECT_TRUE(objBackF == objLineF);
}

TEST(PlaneTest, KeepsEmptyTypeNameAndRoundTrips)
{
    KvPlane objPlane;
    EXPECT_EQ(objPlane.Get_strType(), "");
    objPlane.m_objOrigin.Set(1, 2, 3);
    objPlane.m_objNormal.Set(0, 0, 1);
    KvPlane objCopy(objPlane);
    EXPECT_EQ(objCopy.m_objOrigin, KvPoint3DF(1, 2, 3));
    KEL::KelElement objElem;
    EXPECT_EQ(objPlane.Save(&objElem, "plane", true), 1);
    // The nested point keeps its own type name in the archive, independent of the plane's.
    EXPECT_EQ(Attrib(objElem.GetSubElement(std::string("m_objNormal")), "T"), "KvPoint3DF");
    KvPlane objBack;
    EXPECT_EQ(objBack.Load(&objElem, "plane"), 1);
    EXPECT_EQ(objBack.m_objOrigin, KvPoint3DF(1, 2, 3));
    EXPECT_EQ(objBack.m_objNormal, KvPoint3DF(0, 0, 1));
}

TEST(BoxTest, MeasuresUseAbsoluteExtents)
{
    // The bounds come in pairs per axis: x 0 to 2, y 0 to 3, z 0 to 4. The volume is 2 * 3 * 4 =
    // 24 and the base area 2 * 3 = 6.
    const KvAABox objBox(0, 2, 0, 3, 0, 4);
    EXPECT_DOUBLE_EQ(objBox.GetVolume(), 24);
    EXPECT_DOUBLE_EQ(objBox.GetBaseArea(), 6);
    EXPECT_EQ(objBox.GetCentroid(), KvPoint3DF(1, 1.5, 2));
    // The base centroid takes the lower z bound, 0, where the centroid above takes the middle, 2.
    EXPECT_EQ(objBox.GetBaseCentroid(), KvPoint3DF(1, 1.5, 0));
    EXPECT_TRUE(objBox.IsBoxValid());
    EXPECT_TRUE(objBox.IsBoxValidXY());
    EXPECT_TRUE(objBox.IsBoxValidXZ());
    EXPECT_TRUE(objBox.IsBoxValidYZ());
    EXPECT_EQ(objBox.GetXMaxYMinZMax(), KvPoint3DF(2, 0, 4));
    EXPECT_EQ(objBox.GetXMinYMaxZMin(), KvPoint3DF(0, 3, 0));

    // The z extent is 1 to 1, so each check that involves z fails and only the XY check passes.
    const KvAABox objFlat(0, 2, 0, 3, 1, 1);
    EXPECT_FALSE(objFlat.IsBoxValid());
    EXPECT_TRUE(objFlat.IsBoxValidXY());
    EXPECT_FALSE(objFlat.IsBoxValidXZ());
    EXPECT_FALSE(objFlat.IsBoxValidYZ());

    // The x bounds are reversed here. The extent of -2 counts as 2, so the volume is 24 again and
    // not -24.
    EXPECT_DOUBLE_EQ(KvAABox(2, 0, 0, 3, 0, 4).GetVolume(), 24);

    KvAABox objReset(objBox);
    objReset.Reset();
    // Reset leaves -1 in the upper z bound, and the box must then read as invalid with a volume of
    // exactly 0.
    EXPECT_EQ(objReset.m_dblZMax, -1);
    EXPECT_EQ(objReset.GetVolume(), 0);
    EXPECT_FALSE(objReset.IsBoxValid());
    EXPECT_TRUE(objReset != objBox);
}

TEST(BoxTest, ArchiveRoundTrip)
{
    KEL::KelElement objElem;
    KvAABox objBox(-1, 1, -2, 2, -3, 3);
    EXPECT_EQ(objBox.Save(&objElem, "box", true), 1);
    // Only the 18 characters of the type prefix are compared, which leaves the text format of the
    // number open.
    EXPECT_EQ(Member(objElem, "m_dblZMin").substr(0, 18), "double/CPP_DOUBLE=");
    KvAABox objBack;
    EXPECT_EQ(objBack.Load(&objElem, "box"), 1);
    EXPECT_TRUE(objBack == objBox);
}

TEST(PolylineTest, AtBeyondEndGivesSparePoint)
{
    KvPolylineF objLine;
    objLine.PushBack(KvPoint3DF(1, 1, 0));
    objLine.PushBack(KvPoint3DF(2, 2, 0));
    EXPECT_EQ(objLine.Size(), 2u);
    EXPECT_EQ(objLine.At(1), KvPoint3DF(2, 2, 0));
    // An index past the end yields a spare point outside the list, zero at first.
    EXPECT_EQ(objLine.At(2), KvPoint3DF(0, 0, 0));
    // All indexes past the end used here share that one point: a write through index 7 is read
    // back through index 2, and the size stays 2. Callers must check Size first, or such a write
    // is lost to the list.
    objLine.At(7).Set(9, 9, 9);
    EXPECT_EQ(objLine.At(2), KvPoint3DF(9, 9, 9));
    EXPECT_EQ(objLine.Size(), 2u);
}

TEST(PolylineTest, EqualityAndIndependentCopies)
{
    KvPolylineI a, b;
    // The loop goes over pointers because a list of the objects themselves would hold copies,
    // leaving a and b empty.
    for (KvPolylineI* ptrLine : {&a, &b}) {
        ptrLine->PushBack(KvPoint3DI(1, 2));
        ptrLine->PushBack(KvPoint3DI(3, 4));
    }
    EXPECT_TRUE(a == b);
    b.PushBack(KvPoint3DI(5, 6));
    EXPECT_TRUE(a != b);

    // The same points in reverse order must compare unequal, since order is part of a polyline's
    // value.
    KvPolylineI objReversed;
    objReversed.PushBack(KvPoint3DI(3, 4));
    objReversed.PushBack(KvPoint3DI(1, 2));
    EXPECT_FALSE(a == objReversed);

    KvPolylineI objCopy(a);
    objCopy.PushBack(KvPoint3DI(7, 8));
    EXPECT_EQ(a.Size(), 2u);
    EXPECT_EQ(objCopy.Size(), 3u);
    objCopy = a;
    EXPECT_TRUE(objCopy == a);
    // Self-assignment must keep both points; an assignment that cleared the target before copying
    // would leave none.
    objCopy = objCopy;
    EXPECT_EQ(objCopy.Size(), 2u);
    objCopy.Clear();
    EXPECT_EQ(objCopy.Size(), 0u);
}

TEST(PolylineTest, RoundEveryPoint)
{
    KvPolylineF objLine;
    objLine.PushBack(KvPoint3DF(1.236, -1.236, 0));
    objLine.PushBack(KvPoint3DF(0.004, 2.5, 0));
    objLine.Round(2);
    EXPECT_DOUBLE_EQ(objLine.At(0).x, 1.24);
    EXPECT_DOUBLE_EQ(objLine.At(0).y, -1.24);
    EXPECT_DOUBLE_EQ(objLine.At(1).x, 0);
}

TEST(PolylineTest, ArchiveRoundTripReplacesPoints)
{
    KvPolylineI objLine;
    objLine.PushBack(KvPoint3DI(1, 2, 3));
    // 2147483647 is the largest 32-bit signed value and must survive the archive without wrapping.
    objLine.PushBack(KvPoint3DI(-4, 5, 2147483647));
    KEL::KelElement objElem;
    EXPECT_EQ(objLine.Save(&objElem, "poly", true), 1);
    KEL::KelElement* ptrList = objElem.GetSubElement(std::string("m_arrObjPoints"));
    ASSERT_NE(ptrList, nullptr);
    EXPECT_EQ(Attrib(ptrList, "BT"), "STL_CONTAINER");
    // Items are named IT_ plus a zero-based index, so IT_1 is the second point, (-4, 5,
    // 2147483647).
    KEL::KelElement* ptrItem = ptrList->GetSubElement(std::string("IT_1"));
    ASSERT_NE(ptrItem, nullptr);
    EXPECT_EQ(Attrib(ptrItem, "T"), "KvPoint3DI");
    EXPECT_EQ(Member(*ptrItem, "x"), "long/CPP_LONG=-4");
    EXPECT_EQ(Member(*ptrItem, "z"), "long/CPP_LONG=2147483647");

    KvPolylineI objBack;
    // This point must be gone after Load. If loading appended, the result would hold three points
    // and differ from the saved two.
    objBack.PushBack(KvPoint3DI(99, 99, 99));
    EXPECT_EQ(objBack.Load(&objElem, "poly"), 1);
    EXPECT_TRUE(objBack == objLine);

    KvPolylineF objLineF;
    objLineF.PushBack(KvPoint3DF(0.5, 1.5, 2.5));
    KEL::KelElement objElemF;
    objLineF.Save(&objElemF, "pf", true);
    KvPolylineF objBackF;
    EXPECT_EQ(objBackF.Load(&objElemF, "pf"), 1);
    EXPECT_TRUE(objBackF == objLineF);
}
