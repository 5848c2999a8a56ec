/*
 * Checks the scales that map model values to view positions and back, their type names and their
 * XML form. The linear scale gives origin + factor * model; the logarithmic and power scales give
 * origin + factor * log10(model). A logarithmic scale can have factor and origin worked out from
 * two calibration points, but this happens in Initialize, which must follow the point setters.
 * Factor, origin and points are saved separately, so a load can restore some and leave the others
 * as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "XmlRoundTrip.h"
#include "kelbase/KelElement.h"
#include "kvchart/KvScaleBase.h"
#include "kvchart/KvScaleLogarithm.h"
#include "kvchart/KvScalePower.h"

using namespace KV::KvChart;
using KV::KvCore::KvPoint3DF;

namespace {

// The scale answers through a reference. The start value -1 is expected by no test here, so a call
// that wrote nothing would be noticed; ToModel does the same.
float ToView(KvScaleBase& objScale, float sngModel)
{
    float sngView = -1.0f;
    objScale.ModelToViewPt(sngModel, sngView);
    return sngView;
}

float ToModel(KvScaleBase& objScale, float sngView)
{
    float sngModel = -1.0f;
    objScale.ViewToModelPt(sngView, sngModel);
    return sngModel;
}

// The log-chart's calibration: 0.1 at 100, 1000 at 600.
void Calibrate(KvScaleLogarithm& objScale)
{
    // In a calibration point x is the model value and y the view position. From 0.1 to 1000 are
    // four decades over 500 units, so the factor is 125 per decade, and the origin, where model 1
    // lies, is 100 + 125 = 225.
    objScale.Set_pt0(KvPoint3DF(0.1, 100, 0));
    objScale.Set_pt1(KvPoint3DF(1000, 600, 0));
    objScale.Initialize();
}

} // namespace

TEST(Scale, NewLinearScaleMapsEveryValueToItself)
{
    KvScaleBase objScale;
    EXPECT_EQ(objScale.Get_objScaleType(), ScaleLinear);
    EXPECT_EQ(objScale.Get_strType(), "KvObject");
    // A new scale has factor 1 and origin 0. Neither step loses a bit, so exact comparison is
    // right here.
    for (float sngValue : {-3.5f, 0.0f, 2.25f, 1e6f}) {
        EXPECT_EQ(ToView(objScale, sngValue), sngValue);
        EXPECT_EQ(ToModel(objScale, sngValue), sngValue);
    }
}

TEST(Scale, LogarithmCalibratesFromTwoPointsBothWays)
{
    KvScaleLogarithm objScale;
    EXPECT_EQ(objScale.Get_objScaleType(), ScaleLogarithm);
    Calibrate(objScale);
    EXPECT_FLOAT_EQ(objScale.Get_sngScale(), 125.0f);
    EXPECT_FLOAT_EQ(objScale.Get_sngOrigin(), 225.0f);
    const struct {
        float sngModel;
        float sngView;
    } arrCases[] = {{0.1f, 100.0f}, {1.0f, 225.0f}, {10.0f, 350.0f}, {1000.0f, 600.0f}};
    // For 1000 the logarithm is 3, and 225 + 3 * 125 = 600. On the way back the tolerance grows
    // with the model value, since one fixed tolerance could not suit both 0.1 and 1000.
    for (const auto& objCase : arrCases) {
        EXPECT_NEAR(ToView(objScale, objCase.sngModel), objCase.sngView, 1e-3) << objCase.sngModel;
        EXPECT_NEAR(ToModel(objScale, objCase.sngView), objCase.sngModel, objCase.sngModel * 1e-5) << objCase.sngView;
    }
}

TEST(Scale, PowerScaleIsItsOwnKindAndMapsLogarithmically)
{
    KvScalePower objScale;
    EXPECT_EQ(objScale.Get_objScaleType(), ScalePower);
    // Factor and origin can be set directly, without points or Initialize. Model 10 then lands one
    // decade past the origin: 225 + 125 = 350.
    objScale.Set_sngScale(125.0f);
    objScale.Set_sngOrigin(225.0f);
    EXPECT_NEAR(ToView(objScale, 10.0f), 350.0f, 1e-3);
    EXPECT_NEAR(ToModel(objScale, 350.0f), 10.0f, 1e-4);
}

TEST(Scale, DegenerateInputsGiveNonFiniteResults)
{
    KvScaleLogarithm objLog;
    Calibrate(objLog);
    // The logarithm of 0 is infinite and that of a negative number is NaN. Both pass through to
    // the caller, who must test for them before making a pixel of the result.
    EXPECT_TRUE(std::isinf(ToView(objLog, 0.0f)));
    EXPECT_TRUE(std::isnan(ToView(objLog, -1.0f)));
    // Both points now have model value 0.1, so Initialize divides 500 by a difference of 0.
    objLog.Set_pt1(KvPoint3DF(0.1, 600, 0));
    objLog.Initialize();
    EXPECT_FALSE(std::isfinite(objLog.Get_sngScale()));
    KvScaleBase objFlat;
    // Going back to the model divides by the factor, so a factor of 0 has no finite answer.
    objFlat.Set_sngScale(0.0f);
    EXPECT_FALSE(std::isfinite(ToModel(objFlat, 5.0f)));
}

TEST(Scale, SettersMarkModifiedAndDoNotRecalibrate)
{
    KvScaleLogarithm objScale;
    // The flag is cleared first, so it can have come from nothing but the setter. The factor stays
    // at its initial 1 because Initialize was not called.
    objScale.SetModified(false);
    objScale.Set_pt0(KvPoint3DF(1, 2, 0));
    EXPECT_TRUE(objScale.IsModified());
    EXPECT_EQ(objScale.Get_sngScale(), 1.0f);
}

TEST(ScaleType, TextsRoundTripAndUnknownOnesReadLinear)
{
    const struct {
        KvScaleType objType;
        const char* szText;
    } arrNames[] = {{ScaleLinear, "ScaleLinear"},
                    {ScaleLogarithm, "ScaleLogarithm"},
                    {ScalePower, "ScalePower"},
                    {ScaleDate, "ScaleDate"},
                    {ScaleCustom, "ScaleCustom"}};
    for (const auto& objName : arrNames) {
        std::string strText;
        KEL::enumToString(objName.objType, strText);
        EXPECT_EQ(strText, objName.szText);
        KvScaleType objBack = ScaleCustom;
        KEL::stringToEnum(std::string(objName.szText), objBack);
        EXPECT_EQ(objBack, objName.objType);
    }
    for (const char* szOther : {"scalelinear", "", "ScaleLog"}) {
        // Starts at a value other than the expected one, which shows that unknown text overwrites
        // the target instead of leaving it. "ScaleLog" shows that the beginning of a name is not
        // enough for a match.
        KvScaleType objBack = ScalePower;
        KEL::stringToEnum(std::string(szOther), objBack);
        EXPECT_EQ(objBack, ScaleLinear) << szOther;
    }
    std::string strSeven;
    // A number with no name of its own is written as ScaleLinear too, so saved text stays readable
    // by stringToEnum.
    KEL::enumToString(static_cast<KvScaleType>(7), strSeven);
    EXPECT_EQ(strSeven, "ScaleLinear");
}

TEST(ScaleArchive, TypeIsAStringElementAndMissingTypeReadsLinear)
{
    KvScalePower objSaved;
    KEL::KelElement objElement;
    ASSERT_EQ(objSaved.Save(&objElement, "scale", true), 1);
    KEL::KelElement* ptrType = objElement.GetSubElement(std::string("m_objScaleType"));
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(ptrType, nullptr);
    EXPECT_EQ(ptrType->Get_strValue(), "ScalePower");
    EXPECT_EQ(ptrType->GetAttribute(std::string("T"))->Get_strValue(), "KelString");
    EXPECT_EQ(ptrType->GetAttribute(std::string("BT"))->Get_strValue(), "KEL_STRING");

    KvScaleLogarithm objLoaded;
    KEL::KelElement objEmpty;
    // Loading from an element without the type turns the reported type from logarithmic to linear,
    // although the object's class is unchanged. Code that relies on the reported type sees a
    // linear scale from then on.
    objLoaded.Load(&objEmpty, "scale");
    EXPECT_EQ(objLoaded.Get_objScaleType(), ScaleLinear);
    EXPECT_EQ(objSaved.Save(nullptr, "scale", true), 0);
    EXPECT_EQ(objLoaded.Load(nullptr, "scale"), 0);
}

TEST(ScaleArchive, LogarithmKeepsFactorOriginAndCalibrationPoints)
{
    KvScaleLogarithm objSaved;
    Calibrate(objSaved);
    KvScaleLogarithm objLoaded;
    EXPECT_EQ(kvcharttest::RoundTrip(objSaved, objLoaded, "scale"), 1);
    EXPECT_FLOAT_EQ(objLoaded.Get_sngScale(), 125.0f);
    EXPECT_FLOAT_EQ(objLoaded.Get_sngOrigin(), 225.0f);
    EXPECT_EQ(objLoaded.Get_pt0(), KvPoint3DF(0.1, 100, 0));
    EXPECT_EQ(objLoaded.Get_pt1(), KvPoint3DF(1000, 600, 0));
    // The points came back, so the scale calibrates again as before.
    objLoaded.Set_sngScale(1.0f);
    objLoaded.Initialize();
    EXPECT_FLOAT_EQ(objLoaded.Get_sngScale(), 125.0f);
}

TEST(ScaleArchive, PointsWithoutCoordinatesLeaveTheLoadedPointsAlone)
{
    // An older file: the points carry only their type attributes.
    KvScaleLogarithm objSaved;
    Calibrate(objSaved);
    KEL::KelElement objElement;
    objSaved.Save(&objElement, "scale", true);
    for (const char* szPoint : {"m_pt0", "m_pt1"}) {
        KEL::KelElement* ptrPoint = objElement.GetSubElement(std::string(szPoint));
        ASSERT_NE(ptrPoint, nullptr);
        ptrPoint->DeleteAllSubElements();
    }
    KvScaleLogarithm objLoaded;
    objLoaded.Set_pt0(KvPoint3DF(2, 3, 0));
    objLoaded.Load(&objElement, "scale");
    EXPECT_EQ(objLoaded.Get_pt0(), KvPoint3DF(2, 3, 0));
    // The factor has its own element and is still read, so it no longer belongs to the points
    // kept. Calling Initialize now would calibrate from the point (2, 3) and replace it.
    EXPECT_FLOAT_EQ(objLoaded.Get_sngScale(), 125.0f);
}
