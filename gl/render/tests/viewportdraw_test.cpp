// The viewport's frames in a headless window: background gradient, grid,
// boxes in their render modes, the corner icon, a pass that throws, and the
// viewport on a dialog driven by real mouse messages.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "../../tests/ViewportProbe.h"
#include "GlWindow.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvMaterial.h"
#include "kvgl/GM_AABox.h"
#include "kvgl/KvOpenGLMath.h"
#include "kvgl/KvPartModel.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

using KV::KvCore::KvPoint3DF;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using namespace KV::KvOpenGL;
using kvgltest::Near;

namespace {

// Also reads the modelview stack depth each frame leaves.
class DrawProbe : public kvgltest::ViewportProbe {
public:
    using ViewportProbe::ViewportProbe;
    GLint m_intDepth = 0;

protected:
    void PaintGL() override
    {
        ViewportProbe::PaintGL();
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &m_intDepth);
    }
};

// Pushes, opens a primitive and throws in its surface pass.
class ThrowingItem : public KvCadObject {
protected:
    void DrawSurfaces() override
    {
        glPushMatrix();
        glPushAttrib(GL_ENABLE_BIT);
        glBegin(GL_QUADS);
        glVertex3f(0, 0, 0);
        throw std::runtime_error("an application's item failed");
    }
};

GM_AABox* DemoBox()
{
    auto* ptrBox = new GM_AABox(5, 10, 5, 10, 2, 4);
    KV::KvCore::KvMaterial objMaterial;
    objMaterial.m_objDiffuse.SetRGB(255, 0, 0, 255);
    ptrBox->Set_objSurfMaterial(objMaterial);
    ptrBox->Set_strName("Box 001");
    return ptrBox;
}

class ViewportDraw : public kvgltest::GlWindow {
protected:
    void Frame(DrawProbe& objView) { objView.Set_objFrame(KvRectI(50, 500, 50, 500)); }

    // The gradient along the frame's top and bottom rows (away from the
    // lower-left corner, where the corner icon may stand).
    void ExpectGradient(bool blnUniform = false)
    {
        for (int x : {200, 300, 490}) {
            EXPECT_TRUE(Near(Pixel(x, 500), 220, 220, 220)) << "bottom row at " << x;
            if (blnUniform)
                EXPECT_TRUE(Near(Pixel(x, 50), 220, 220, 220)) << "top row at " << x;
            else
                EXPECT_TRUE(Near(Pixel(x, 50), 0, 0, 255)) << "top row at " << x;
        }
        EXPECT_EQ(Pixel(49, 275), CANVAS);
        EXPECT_EQ(Pixel(501, 275), CANVAS);
    }

    // The window pixel of a world point in the view's last frame.
    KvPoint3DI Project(DrawProbe& objView, const KvPoint3DF& objWorld)
    {
        KvPoint3DI objPixel;
        WorldToViewportCoord(objView.Get_objCurrViewpoint(), objWorld, objPixel);
        return objPixel;
    }

    // True when a pixel within the radius passes the test.
    template <class F>
    bool AnyNear(const KvPoint3DI& objAt, int intRadius, F&& fnTest)
    {
        for (int dy = -intRadius; dy <= intRadius; ++dy)
            for (int dx = -intRadius; dx <= intRadius; ++dx)
                if (fnTest(Pixel(objAt.x + dx, objAt.y + dy)))
                    return true;
        return false;
    }
};

} // namespace

TEST_F(ViewportDraw, BackgroundGradientAndUniformBackground)
{
    GL_OR_SKIP();
    DrawProbe objView(nullptr, m_hwnd);
    Frame(objView);
    objView.m_ptrGridXY->Set_blnVisible(false);
    EXPECT_EQ(Paint(objView), 1);
    ExpectGradient();
    objView.Set_blnUniformBackground(true);
    Paint(objView);
    ExpectGradient(true);
}

TEST_F(ViewportDraw, WithoutAModelTheGridShows)
{
    GL_OR_SKIP();
    DrawProbe objView(nullptr, m_hwnd);
    Frame(objView);
    Paint(objView);
    const KvPoint3DI objPixel = Project(objView, KvPoint3DF(5, 0, 0));
    EXPECT_TRUE(AnyNear(objPixel, 1, [](COLORREF c) { return Near(c, 50, 50, 50, 3); }))
        << "grid at (" << objPixel.x << ", " << objPixel.y << ")";
    // The world point kept under the mouse projects back to the mouse.
    objView.m_objMousePos = KvPoint3DI(275, 100, 0);
    Paint(objView);
    const KvPoint3DI objMouse = Project(objView, objView.Get_objCurrViewpoint().m_objMouseLocation);
    EXPECT_NEAR(objMouse.x, 275, 1);
    EXPECT_NEAR(objMouse.y, 100, 1);
    // The icon's red x arrow head, one unit along x.
    const KvPoint3DI objHead = Project(objView, KvPoint3DF(1.03, 0, 0));
    EXPECT_TRUE(AnyNear(objHead, 2, [](COLORREF c) {
        return GetRValue(c) > 120 && GetGValue(c) < 80 && GetBValue(c) < 80;
    }));
}

TEST_F(ViewportDraw, BoxShowsItsColourSelectionAndEdges)
{
    GL_OR_SKIP();
    DrawProbe objView(nullptr, m_hwnd);
    KvPartModel objModel;
    GM_AABox* ptrBox = DemoBox();
    objModel.AddModelItem(ptrBox);
    objView.Set_ptrPartModel(&objModel);
    Frame(objView);
    Paint(objView);
    const KvPoint3DI objCentre = Project(objView, ptrBox->GetCentroid());
    const COLORREF uintFace = Pixel(objCentre.x, objCentre.y);
    EXPECT_GT(GetRValue(uintFace), 120);
    EXPECT_LT(GetGValue(uintFace) * 2, GetRValue(uintFace));
    EXPECT_LT(GetBValue(uintFace) * 2, GetRValue(uintFace));

    objModel.SelectModelItem(0, false);
    Paint(objView);
    const COLORREF uintSelected = Pixel(objCentre.x, objCentre.y);
    EXPECT_GT(GetRValue(uintSelected), 120);
    EXPECT_GT(GetGValue(uintSelected), 120);
    EXPECT_LT(GetBValue(uintSelected) * 2, GetGValue(uintSelected));

    objModel.ClearSelection();
    objView.Set_objRenderMode(CurvesOnly);
    Paint(objView);
    const COLORREF uintInside = Pixel(objCentre.x, objCentre.y);
    EXPECT_FALSE(GetRValue(uintInside) > 120 && GetGValue(uintInside) < 60) << "no face";
    // The nearest vertical edge, in the curve material's white.
    const KvPoint3DI objEdge = Project(objView, KvPoint3DF(10, 10, 3));
    EXPECT_TRUE(AnyNear(objEdge, 2, [](COLORREF c) {
        return GetRValue(c) > 235 && GetGValue(c) > 235 && GetBValue(c) > 235;
    }));
}

TEST_F(ViewportDraw, CornerIconKeepsTheViewportOrigin)
{
    GL_OR_SKIP();
    DrawProbe objView(nullptr, m_hwnd);
    Frame(objView);
    objView.m_ptrGridXY->Set_blnVisible(false);
    objView.Set_blnDrawWCSAtOrigin(false);
    Paint(objView);
    Paint(objView);
    const KvViewpoint objViewpoint = objView.Get_objCurrViewpoint();
    EXPECT_EQ(objViewpoint.m_arrViewport[0], 50);
    EXPECT_EQ(objViewpoint.m_arrViewport[1], 50);
    EXPECT_EQ(objViewpoint.m_arrViewport[2], 451);
    EXPECT_EQ(objViewpoint.m_arrViewport[3], 451);
    ExpectGradient();
}

TEST_F(ViewportDraw, APassThatThrowsLeavesTheStacksAsTheyWere)
{
    GL_OR_SKIP();
    DrawProbe objView(nullptr, m_hwnd);
    KvPartModel objModel;
    objModel.AddModelItem(new ThrowingItem());
    objView.Set_ptrPartModel(&objModel);
    Frame(objView);
    objView.m_ptrGridXY->Set_blnVisible(false);
    for (int i = 0; i < 40; ++i)
        Paint(objView);
    EXPECT_EQ(objView.m_intDepth, 1);
    ExpectGradient();
}

// The viewport on a dialog of its own thread, driven through the window's
// messages: a left press picks (the front box first in the menu), a right
// drag orbits and repaints.
TEST_F(ViewportDraw, DialogPicksAndOrbitsThroughMessages)
{
    GL_OR_SKIP();
    auto ptrDialog = std::make_unique<KV::KvGui::KvDialog>();
    const HWND hwnd = ptrDialog->Get_winID();
    ASSERT_NE(hwnd, nullptr);
    ptrDialog->Set_blnModal(false);
    ptrDialog->Set_objFrame(KvRectI(0, 599, 0, 599));
    KvPartModel objModel;
    auto* ptrBack = new GM_AABox(-1, 1, -1, 1, -1, 1);
    ptrBack->Set_strName("back");
    auto* ptrFront = new GM_AABox(2.5, 3.5, 2.5, 3.5, 1, 2);
    ptrFront->Set_strName("front");
    objModel.AddModelItem(ptrBack);
    objModel.AddModelItem(ptrFront);
    auto ptrView = std::make_unique<DrawProbe>(ptrDialog.get(), hwnd);
    ptrView->Set_objFrame(KvRectI(50, 500, 50, 500));
    ptrView->Set_ptrPartModel(&objModel);
    ptrDialog->AddSubWidget(ptrView.get());
    ptrDialog->Show();
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));

    auto fnAt = [&](UINT uintMessage, int x, int y) {
        POINT objPoint{x, y};
        ClientToScreen(hwnd, &objPoint);
        EXPECT_TRUE(kvp::testing::InjectMouse(uintMessage, objPoint.x, objPoint.y));
        EXPECT_TRUE(kvp::testing::WaitForIdle(hwnd));
    };
    fnAt(WM_LBUTTONDOWN, 275, 275);
    fnAt(WM_LBUTTONUP, 275, 275);
    KvSelItemMenu* ptrMenu = ptrView->m_ptrSelItemMenu;
    ASSERT_TRUE(ptrMenu->GetVisible());
    // The dialog's thread is idle: open the list and hover its first row.
    const KvRectI objTitle = ptrMenu->Get_objFrame();
    KV::KvCore::KvEvent objEvent;
    objEvent.m_objType = KV::KvCore::MouseLeftPress;
    objEvent.m_objPos = KvPoint3DF(objTitle.xMin + 55, objTitle.yMin + 62, 0);
    ptrMenu->HandleEvent(&objEvent);
    objEvent.m_objType = KV::KvCore::MouseMove;
    objEvent.m_objPos.y = objTitle.yMax + 62;
    ptrMenu->HandleEvent(&objEvent);
    EXPECT_EQ(objModel.GetSelectedModelItems(), std::vector<KvCadObject*>({ptrFront}));
    ptrMenu->Close();
    ptrMenu->HideSelMenu();
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));

    std::vector<uint32_t> arrBefore;
    std::vector<uint32_t> arrAfter;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(kvp::testing::ReadWindowPixels(hwnd, &arrBefore, &w, &h));
    const KvPoint3DF objEyeBefore = ptrView->Get_objCurrViewpoint().m_objEye;
    fnAt(WM_RBUTTONDOWN, 200, 200);
    fnAt(WM_MOUSEMOVE, 230, 215);
    fnAt(WM_MOUSEMOVE, 260, 230);
    fnAt(WM_RBUTTONUP, 260, 230);
    const KvPoint3DF objEyeAfter = ptrView->Get_objCurrViewpoint().m_objEye;
    EXPECT_GT((objEyeAfter - objEyeBefore).Mag(), 0.5);
    ASSERT_TRUE(kvp::testing::ReadWindowPixels(hwnd, &arrAfter, &w, &h));
    EXPECT_NE(arrBefore, arrAfter) << "the window repainted the orbited view";
    KV::KvCore::KvWidget::SetTopWidget(nullptr);
    ptrDialog.reset();
}
