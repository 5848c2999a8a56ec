// The painter-state keeper: whatever a widget sets while it paints is gone
// when its keeper goes, translation included, and the next drawing lands
// where it would have without the widget.

#include <gtest/gtest.h>

#include "kvcore/KvPainterState.h"
#include "kvtest/PixelCanvas.h"

using namespace KV::KvCore;

namespace {

KvPen RedPen() { return KvPen(KvColor(255, 0, 0), SolidLine, 1.0f); }
KvBrush BlueBrush() { return KvBrush(KvColor(0, 0, 255), SolidPattern); }

TEST(PainterState, GivesBackPenBrushFontAndTranslation)
{
    kvtest::PixelCanvas objCanvas(60, 40);
    KvPainterGDI& objPainter = objCanvas.Painter();
    KvPen objPen = RedPen();
    KvBrush objBrush = BlueBrush();
    KvFont objFont(L"Arial", KvColor(0, 0, 0), 12);
    objPainter.Set_objPen(objPen);
    objPainter.Set_objBrush(objBrush);
    objPainter.Set_objFont(objFont);
    objPainter.KvTranslate(3, 4);
    {
        KvPainterState objKeep(&objPainter);
        KvPen objGreen(KvColor(0, 255, 0), SolidLine, 3.0f);
        KvBrush objYellow(KvColor(255, 255, 0), SolidPattern);
        KvFont objOther(L"Courier", KvColor(255, 0, 0), 30);
        objPainter.Set_objPen(objGreen);
        objPainter.Set_objBrush(objYellow);
        objPainter.Set_objFont(objOther);
        objPainter.KvTranslate(10, 10);
        objPainter.KvTranslate(-2, 5);
    }
    EXPECT_TRUE(objPainter.Get_objPen() == objPen);
    KvBrush objNow = objPainter.Get_objBrush();
    EXPECT_TRUE(objNow == objBrush);
    EXPECT_TRUE(objPainter.Get_objFont() == objFont);
    EXPECT_EQ(objPainter.Get_ptOffset(), KvPoint3DI(3, 4, 0));

    // A 10 x 10 rectangle at (0, 0) in the kept translation.
    KvRectI objRect(0, 10, 0, 10);
    objPainter.KvDrawRect(objRect, false);
    objCanvas.Expect("rectangle after the keeper", {{3, 4, RGB(255, 0, 0)},
                                                     {8, 8, RGB(0, 0, 255)},
                                                     {2, 4, RGB(255, 255, 255)},
                                                     {14, 14, RGB(255, 255, 255)}});
}

TEST(PainterState, NullPainterKeepsNothing)
{
    KvPainterState objKeep(nullptr);
}

} // namespace
