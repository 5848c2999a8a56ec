// The grid's lines and the box's faces and edges as GL emits them, caught
// in feedback mode on a context of a headless window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FeedbackWindow.h"
#include "kvgl/GM_AABox.h"
#include "kvgl/GM_Grid.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

using namespace KV::KvOpenGL;

namespace {

struct FeedbackLine {
    float arrFrom[3];
    float arrTo[3];
    float arrColor[4];
};

class PrimitiveFeedback : public kvgltest::FeedbackWindow {
protected:
    // The lines one draw emits, in window coordinates mapped back to the
    // cube (x, y, z in [-20, 20]).
    std::vector<FeedbackLine> Draw(GM_Grid& objGrid)
    {
        return Lines([&] { objGrid.RenderModelItem(KvViewpoint(), ShadedWithCurves); });
    }

    template <class F>
    std::vector<FeedbackLine> Lines(F&& fnDraw)
    {
        std::vector<FeedbackLine> arrLines;
        for (const kvgltest::FeedbackItem& objItem : Items(fnDraw)) {
            if (objItem.fltKind != GL_LINE_TOKEN) {
                ADD_FAILURE() << "unexpected token " << objItem.fltKind;
                break;
            }
            FeedbackLine objLine{};
            std::copy(objItem.arrVertices[0].begin(), objItem.arrVertices[0].begin() + 3, objLine.arrFrom);
            std::copy(objItem.arrVertices[1].begin(), objItem.arrVertices[1].begin() + 3, objLine.arrTo);
            std::copy(objItem.arrVertices[1].begin() + 3, objItem.arrVertices[1].end(), objLine.arrColor);
            arrLines.push_back(objLine);
        }
        return arrLines;
    }

    // The largest |coordinate| along an axis over all line ends.
    static float Extent(const std::vector<FeedbackLine>& arrLines, int intAxis)
    {
        float fltMax = 0;
        for (const FeedbackLine& objLine : arrLines)
            fltMax = std::max({fltMax, std::fabs(objLine.arrFrom[intAxis]), std::fabs(objLine.arrTo[intAxis])});
        return fltMax;
    }
};

} // namespace

TEST_F(PrimitiveFeedback, DefaultGridIs44LinesInItsColour)
{
    CURRENT_OR_SKIP();
    GM_Grid objGrid;
    const std::vector<FeedbackLine> arrLines = Draw(objGrid);
    ASSERT_EQ(arrLines.size(), 44u);
    EXPECT_NEAR(Extent(arrLines, 0), 10, 0.05);
    EXPECT_NEAR(Extent(arrLines, 1), 10, 0.05);
    EXPECT_NEAR(Extent(arrLines, 2), 0, 0.05);
    for (const FeedbackLine& objLine : arrLines) {
        EXPECT_NEAR(objLine.arrColor[0], 50 / 255.0, 0.01);
        EXPECT_NEAR(objLine.arrColor[1], 50 / 255.0, 0.01);
        EXPECT_NEAR(objLine.arrColor[2], 50 / 255.0, 0.01);
    }
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(PrimitiveFeedback, SpacingDecidesTheOutermostLines)
{
    CURRENT_OR_SKIP();
    struct Case {
        double dblSize;
        double dblDelta;
        size_t uintLines;
        float fltOuter;
    };
    for (const Case& objCase : {Case{10, 3, 20, 12}, Case{9, 3, 16, 9}, Case{10, 2.5, 20, 10}}) {
        SCOPED_TRACE(objCase.dblDelta);
        GM_Grid objGrid;
        objGrid.Set_dblSize(objCase.dblSize);
        objGrid.Set_dblDelta(objCase.dblDelta);
        const std::vector<FeedbackLine> arrLines = Draw(objGrid);
        EXPECT_EQ(arrLines.size(), objCase.uintLines);
        EXPECT_NEAR(Extent(arrLines, 0), objCase.fltOuter, 0.05);
        EXPECT_NEAR(Extent(arrLines, 1), objCase.fltOuter, 0.05);
        // Every line is still twice the size long.
        for (const FeedbackLine& objLine : arrLines) {
            const float dx = objLine.arrTo[0] - objLine.arrFrom[0];
            const float dy = objLine.arrTo[1] - objLine.arrFrom[1];
            EXPECT_NEAR(std::hypot(dx, dy), 2 * objCase.dblSize, 0.1);
        }
    }
}

TEST_F(PrimitiveFeedback, PlanesPutTheLinesInTheirAxes)
{
    CURRENT_OR_SKIP();
    struct Case {
        int intPlane;
        float arrExtent[3];
    };
    for (const Case& objCase : {Case{XZPLANE, {10, 0, 10}}, Case{YZPLANE, {0, 10, 10}}, Case{3, {10, 10, 0}},
                                Case{9, {10, 10, 0}}}) {
        SCOPED_TRACE(objCase.intPlane);
        GM_Grid objGrid;
        objGrid.Set_objPlane(static_cast<KvPlaneType>(objCase.intPlane));
        const std::vector<FeedbackLine> arrLines = Draw(objGrid);
        EXPECT_EQ(arrLines.size(), 44u);
        for (int intAxis = 0; intAxis < 3; ++intAxis)
            EXPECT_NEAR(Extent(arrLines, intAxis), objCase.arrExtent[intAxis], 0.05) << intAxis;
    }

    // The default custom plane has no normal: the first family collapses
    // to points on y, the second is the y axis 22 times.
    GM_Grid objCustom;
    objCustom.Set_objPlane(CUSTOMPLANE);
    const std::vector<FeedbackLine> arrLines = Draw(objCustom);
    ASSERT_EQ(arrLines.size(), 44u);
    for (size_t i = 22; i < arrLines.size(); ++i) {
        EXPECT_NEAR(arrLines[i].arrFrom[0], 0, 0.05);
        EXPECT_NEAR(std::fabs(arrLines[i].arrFrom[1]), 10, 0.05);
        EXPECT_NEAR(arrLines[i].arrFrom[1], -arrLines[i].arrTo[1], 0.05);
    }
}

// Tokens of one box pass: polygons with their vertex counts, lines, and
// how many lines start a strip (do not go on from the previous line's end).
// Mesa's feedback hands each quad back as two triangles.
TEST_F(PrimitiveFeedback, BoxDrawsSixQuadsAndSixThreeSegmentStrips)
{
    CURRENT_OR_SKIP();
    glDisable(GL_CULL_FACE);
    GM_AABox objBox(-2, 2, -3, 3, -1, 1);
    struct Tokens {
        std::vector<int> arrPolygons;
        int intLines = 0;
        int intStrips = 0;
    };
    auto fnTokens = [&](KvRenderMode objMode) {
        const std::vector<GLfloat> arrBuffer = Feedback([&] { objBox.RenderItem(KvViewpoint(), objMode); });
        Tokens objTokens;
        std::vector<GLfloat> arrLastEnd;
        for (size_t i = 0; i < arrBuffer.size();) {
            const GLfloat fltToken = arrBuffer[i];
            if (fltToken == GL_POLYGON_TOKEN) {
                const int intCount = static_cast<int>(arrBuffer[i + 1]);
                objTokens.arrPolygons.push_back(intCount);
                i += 2 + 7 * static_cast<size_t>(intCount);
            } else if (fltToken == GL_LINE_TOKEN || fltToken == GL_LINE_RESET_TOKEN) {
                const std::vector<GLfloat> arrFrom(&arrBuffer[i + 1], &arrBuffer[i + 4]);
                objTokens.intStrips += arrFrom != arrLastEnd;
                arrLastEnd.assign(&arrBuffer[i + 8], &arrBuffer[i + 11]);
                ++objTokens.intLines;
                i += 15;
            } else {
                ADD_FAILURE() << "unexpected token " << fltToken;
                break;
            }
        }
        return objTokens;
    };
    const Tokens objSurfaces = fnTokens(Shaded);
    EXPECT_EQ(objSurfaces.arrPolygons, std::vector<int>(12, 3));
    EXPECT_EQ(objSurfaces.intLines, 0);
    const Tokens objEdges = fnTokens(CurvesOnly);
    EXPECT_TRUE(objEdges.arrPolygons.empty());
    EXPECT_EQ(objEdges.intLines, 18);
    EXPECT_EQ(objEdges.intStrips, 6);
    // Both passes leave lighting on.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}
