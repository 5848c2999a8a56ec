// Copies of the value classes: a copy and an assignment of a value whose
// members are all set away from their defaults archive to the same text as
// the value itself, so no member is left behind or taken from elsewhere.

#include <gtest/gtest.h>

#include <string>

#include "kelbase/KelElement.h"
#include "kelbase/KelXMLWriter.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvLineF.h"
#include "kvcore/KvLineI.h"
#include "kvcore/KvMaterial.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvPlane.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectF.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvSizeF.h"
#include "kvcore/KvSizeI.h"

using namespace KV::KvCore;

namespace {

// Values with every member away from its default.
void Dress(KvPoint3DI& v)
{
    v = KvPoint3DI(3, -4, 5);
}
// Fractions such as 1.5 and -2.25 are exact in binary, and they would be cut off if a copy passed
// them through an integer.
void Dress(KvPoint3DF& v)
{
    v = KvPoint3DF(1.5, -2.25, 8);
}
void Dress(KvLineI& v)
{
    v = KvLineI(KvPoint3DI(1, 2, 3), KvPoint3DI(-4, 5, 6));
}
void Dress(KvLineF& v)
{
    v = KvLineF(KvPoint3DF(1.5, 2, 3), KvPoint3DF(-4, 5.5, 6));
}
void Dress(KvSizeI& v)
{
    v = KvSizeI(7, -9);
}
void Dress(KvSizeF& v)
{
    v = KvSizeF(7.5, -9.25);
}
// Four different numbers, so edges that were swapped or copied twice would change the archived
// text.
void Dress(KvRectI& v)
{
    v = KvRectI(1, 20, 3, 40);
}
void Dress(KvRectF& v)
{
    v = KvRectF(1.5, 3.5, 20.25, 40.75);
}
void Dress(KvColor& v)
{
    v = KvColor(10, 20, 30, 40);
}
void Dress(KvPen& v)
{
    v = KvPen(KvColor(1, 2, 3), DashLine, 3.0f);
}
void Dress(KvBrush& v)
{
    v = KvBrush(KvColor(4, 5, 6), SolidPattern);
}
void Dress(KvFont& v)
{
    v = KvFont(L"Courier", KvColor(7, 8, 9), 3);
}
// Appends to what is already there, so it needs an empty polyline to end up with exactly two
// points.
void Dress(KvPolylineI& v)
{
    v.PushBack(KvPoint3DI(1, 2, 0));
    v.PushBack(KvPoint3DI(-3, 4, 5));
}
void Dress(KvPlane& v)
{
    KvPlane objOther;
    objOther.m_objOrigin = KvPoint3DF(1, 2, 3);
    objOther.m_objNormal = KvPoint3DF(0, 0, 1);
    v = objOther;
}

// Saves with the flag true because some values, such as the pen's colour, are archived only then.
// A new root for each call and the fixed name "value" leave the object's content as the only
// source of differences. The check is an EXPECT because a fatal ASSERT can be used only in
// functions returning void.
template <class T>
std::string SavedText(T& objValue)
{
    KEL::KelElement objRoot;
    EXPECT_EQ(objValue.Save(&objRoot, "value", true), 1);
    std::string strText;
    KEL::KelXMLWriter objWriter;
    objWriter.SaveXMLTree(&objRoot, strText, false);
    return strText;
}

// Empty fixture; the typed tests need a class template to instantiate once for each type.
template <class T>
class ValueCopy : public ::testing::Test {
};

using ValueTypes = ::testing::Types<KvPoint3DI, KvPoint3DF, KvLineI, KvLineF, KvSizeI, KvSizeF, KvRectI, KvRectF,
                                    KvColor, KvPen, KvBrush, KvFont, KvPolylineI, KvPlane>;
// Has to come before the TYPED_TEST that uses it, as it ties the type list to the fixture.
TYPED_TEST_SUITE(ValueCopy, ValueTypes);

TYPED_TEST(ValueCopy, CopyAndAssignmentArchiveAsTheValue)
{
    TypeParam objValue;
    // Taken before Dress changes the object, to serve as the baseline for the check below.
    const std::string strDefault = SavedText(objValue);
    Dress(objValue);
    const std::string strDressed = SavedText(objValue);
    // If the sample archived like a default, a copy that took nothing would pass too, so the test
    // stops here.
    ASSERT_NE(strDressed, strDefault) << "the sample differs from a default value";

    TypeParam objCopy(objValue);
    EXPECT_EQ(SavedText(objCopy), strDressed);
    TypeParam objAssigned;
    objAssigned = objValue;
    EXPECT_EQ(SavedText(objAssigned), strDressed);
    // A class that holds a list could empty it before reading from it when source and target are
    // the same object.
    objAssigned = objAssigned;
    EXPECT_EQ(SavedText(objAssigned), strDressed) << "after assigning itself";
}

// The material and the canvas archive nothing of their own: their members
// are compared instead.
TEST(ValueCopy, MaterialAndCanvasTakeEveryMember)
{
    // A plain test can share the name ValueCopy because the typed suites are registered as
    // ValueCopy/0, ValueCopy/1 and so on.
    KvMaterial objMaterial;
    objMaterial.m_sngShininess = 9.5f;
    objMaterial.m_objDiffuse = KvColor(1, 2, 3, 4);
    objMaterial.m_objSpecular = KvColor(5, 6, 7, 8);
    KvMaterial objMaterialCopy(objMaterial);
    KvMaterial objMaterialAssigned;
    objMaterialAssigned = objMaterial;
    for (const KvMaterial* ptrCopy : {&objMaterialCopy, &objMaterialAssigned}) {
        EXPECT_EQ(ptrCopy->m_sngShininess, 9.5f);
        EXPECT_TRUE(ptrCopy->m_objDiffuse == objMaterial.m_objDiffuse);
        EXPECT_TRUE(ptrCopy->m_objSpecular == objMaterial.m_objSpecular);
    }

    KvCanvas objCanvas;
    objCanvas.m_objTargetRect = KvRectI(1, 2, 3, 4);
    objCanvas.m_objSourceRect = KvRectI(5, 6, 7, 8);
    objCanvas.m_ptTarget = KvPoint3DI(1, 1, 0);
    objCanvas.m_ptSource = KvPoint3DI(2, 2, 0);
    // Invented handle values, used here only for comparison. Both copies must hold the very same
    // numbers, so copying a canvas shares its handles and does not create new device contexts or
    // bitmaps.
    objCanvas.m_ptrParentHDC = reinterpret_cast<HDC>(0x10);
    objCanvas.m_ptrMemHDC = reinterpret_cast<HDC>(0x20);
    objCanvas.m_ptrBitmap = reinterpret_cast<HBITMAP>(0x30);
    KvCanvas objCanvasCopy(objCanvas);
    KvCanvas objCanvasAssigned;
    objCanvasAssigned = objCanvas;
    for (const KvCanvas* ptrCopy : {&objCanvasCopy, &objCanvasAssigned}) {
        // The second constructor argument of the rectangle is xMax and the fourth is yMax, hence 2
        // from (1, 2, 3, 4) and 8 from (5, 6, 7, 8).
        EXPECT_EQ(ptrCopy->m_objTargetRect.xMax, 2);
        EXPECT_EQ(ptrCopy->m_objSourceRect.yMax, 8);
        EXPECT_EQ(ptrCopy->m_ptTarget, KvPoint3DI(1, 1, 0));
        EXPECT_EQ(ptrCopy->m_ptSource, KvPoint3DI(2, 2, 0));
        EXPECT_EQ(ptrCopy->m_ptrParentHDC, objCanvas.m_ptrParentHDC);
        EXPECT_EQ(ptrCopy->m_ptrMemHDC, objCanvas.m_ptrMemHDC);
        EXPECT_EQ(ptrCopy->m_ptrBitmap, objCanvas.m_ptrBitmap);
    }
}

} // namespace
