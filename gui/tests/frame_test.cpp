// Frame and label painting through a recording painter: background, the
// three border styles, bitmap, caption, sub-widgets and the kept painter state.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvLabel.h"
#include "kvtest/RecordingPainter.h"
#include "kvtest/TempDir.h"

using KV::KvCore::KvBrush;
using KV::KvCore::KvColor;
using KV::KvCore::KvPen;
using KV::KvCore::KvRectI;
using KV::KvGui::KvFrame;
using KV::KvGui::KvFrameStyle;
using KV::KvGui::KvLabel;
using kvtest::PaintCall;
using kvtest::RecordingPainter;

namespace {

const KvColor kPenColor(100, 0, 0);
const KvColor kBackColor(0, 0, 200);

unsigned long Rgb(const KvColor& objColor)
{
    return objColor.ToLongRGB();
}

// A frame at (10, 109, 20, 69) with a dark red pen, a blue back brush and a caption.
void Dress(KV::KvCore::KvWidget& objWidget, const std::string& strText)
{
    objWidget.Set_objFrame(KvRectI(10, 109, 20, 69));
    objWidget.Set_objPen(KvPen(kPenColor, KV::KvCore::SolidLine, 1.0f));
    objWidget.Set_objBackBrush(KvBrush(kBackColor, KV::KvCore::SolidPattern));
    objWidget.Set_strText(strText);
}

struct Outline {
    long lngInset;  // 0 the frame, 1 one pixel inside
    bool blnLight;  // the lighter pen
};

struct StyleCase {
    int intStyle;
    std::vector<Outline> arrOutlines;
};

// A 2 x 1 24-bit BMP file.
void WriteBmp(const std::string& strPath)
{
    const uint8_t arrFile[] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                               40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
                               0, 0, 255, 0, 255, 0, 0, 0};                     // one padded row
    FILE* ptrFile = std::fopen(strPath.c_str(), "wb");
    ASSERT_NE(ptrFile, nullptr);
    std::fwrite(arrFile, 1, sizeof(arrFile), ptrFile);
    std::fclose(ptrFile);
}

} // namespace

TEST(Frame, StartsWithTheDocumentedValues)
{
    KvFrame objFrame;
    EXPECT_EQ(objFrame.Get_strType(), "KvFrame");
    EXPECT_EQ(objFrame.Get_objFrameStyle(), 0);
    EXPECT_EQ(objFrame.Get_intFrameWidth(), 1);
    EXPECT_TRUE(objFrame.Get_blnDrawFrameText());
    EXPECT_FALSE(objFrame.Get_objBitmap().IsLoaded());
    KvRectI objView = objFrame.Get_objViewFrame();
    EXPECT_EQ(objView.xMin, 0);
    EXPECT_EQ(objView.xMax, 0);
    EXPECT_EQ(KvLabel().Get_strType(), "KvLabel");

    objFrame.SetModified(false);
    objFrame.Set_objViewFrame(KvRectI(1, 2, 3, 4));
    EXPECT_TRUE(objFrame.IsModified());
    EXPECT_EQ(objFrame.Get_objViewFrame().yMax, 4);
}

TEST(Frame, EachStylePaintsItsBorder)
{
    const std::vector<StyleCase> arrCases = {
        {0, {{0, false}}},
        {1, {}},
        {2, {{0, true}, {1, false}}},
        {3, {}},
        {4, {{1, true}, {0, false}}},
        {5, {}},
        {-1, {}},
    };
    for (const StyleCase& objCase : arrCases) {
        SCOPED_TRACE("style " + std::to_string(objCase.intStyle));
        KvFrame objFrame;
        Dress(objFrame, "Caption");
        objFrame.Set_objFrameStyle(static_cast<KvFrameStyle>(objCase.intStyle));
        RecordingPainter objPainter;
        EXPECT_EQ(objFrame.OnPaint(&objPainter), 1);

        // The background first, in the back brush, over the whole frame.
        ASSERT_FALSE(objPainter.m_arrCalls.empty());
        const PaintCall& objFill = objPainter.m_arrCalls.front();
        EXPECT_EQ(objFill.strOp, "FillRect");
        EXPECT_EQ(objFill.ulngBrush, Rgb(kBackColor));
        EXPECT_EQ(objFill.lngXMin, 10);
        EXPECT_EQ(objFill.lngYMax, 69);

        std::vector<PaintCall> arrRects = objPainter.Calls("DrawRect");
        ASSERT_EQ(arrRects.size(), objCase.arrOutlines.size());
        for (size_t i = 0; i < arrRects.size(); ++i) {
            const Outline& objWant = objCase.arrOutlines[i];
            EXPECT_EQ(arrRects[i].lngXMin, 10 + objWant.lngInset);
            EXPECT_EQ(arrRects[i].lngXMax, 109 - objWant.lngInset);
            EXPECT_EQ(arrRects[i].lngYMin, 20 + objWant.lngInset);
            EXPECT_EQ(arrRects[i].lngYMax, 69 - objWant.lngInset);
            EXPECT_EQ(arrRects[i].ulngPen, Rgb(objWant.blnLight ? kPenColor.Lighter(25) : kPenColor));
            // The back brush stays selected while the border is drawn.
            EXPECT_EQ(arrRects[i].ulngBrush, Rgb(kBackColor));
        }

        // The caption last, whatever the style.
        std::vector<PaintCall> arrTexts = objPainter.Calls("Text");
        ASSERT_EQ(arrTexts.size(), 1u);
        EXPECT_EQ(arrTexts[0].strText, "Caption");
        EXPECT_EQ(arrTexts[0].lngXMin, 15);
        EXPECT_EQ(arrTexts[0].lngYMin, 22);
        for (const PaintCall& objCall : objPainter.m_arrCalls)
            EXPECT_FALSE(objCall.blnAddOffset) << objCall.strOp;
    }
}

TEST(Frame, CaptionOnlyWithTextAndFlag)
{
    struct {
        std::string strText;
        bool blnFlag;
        size_t uintTexts;
    } arrCases[] = {{"Caption", true, 1}, {"Caption", false, 0}, {"", true, 0}};
    for (const auto& objCase : arrCases) {
        KvFrame objFrame;
        Dress(objFrame, objCase.strText);
        objFrame.Set_blnDrawFrameText(objCase.blnFlag);
        RecordingPainter objPainter;
        objFrame.OnPaint(&objPainter);
        EXPECT_EQ(objPainter.Calls("Text").size(), objCase.uintTexts) << objCase.strText << objCase.blnFlag;
    }
}

TEST(Frame, BitmapBetweenBorderAndCaption)
{
    kvtest::TempDir objDir(true);
    WriteBmp("tiny.bmp");
    KV::KvCore::KvBitmap objBitmap;
    objBitmap.m_strFileName = "tiny.bmp";
    objBitmap.Load();
    ASSERT_TRUE(objBitmap.IsLoaded());

    KvFrame objFrame;
    Dress(objFrame, "Caption");
    objFrame.Set_objBitmap(objBitmap);
    // The getter and a copy share the picture.
    EXPECT_TRUE(objFrame.Get_objBitmap().IsLoaded());
    KvFrame objCopy(objFrame);
    RecordingPainter objPainter;
    objCopy.OnPaint(&objPainter);
    std::vector<std::string> arrWant = {"FillRect", "DrawRect", "Bitmap", "Text", "Translate", "Translate"};
    EXPECT_EQ(objPainter.Ops(), arrWant);
    std::vector<PaintCall> arrBitmaps = objPainter.Calls("Bitmap");
    ASSERT_EQ(arrBitmaps.size(), 1u);
    EXPECT_EQ(arrBitmaps[0].lngXMin, 10);
    EXPECT_EQ(arrBitmaps[0].lngXMax, 109);
}

TEST(Frame, FrameWidthChangesNothingPainted)
{
    KvFrame objThin;
    KvFrame objWide;
    Dress(objThin, "Caption");
    Dress(objWide, "Caption");
    objWide.Set_intFrameWidth(7);
    EXPECT_EQ(objWide.Get_intFrameWidth(), 7);
    RecordingPainter objThinPainter;
    RecordingPainter objWidePainter;
    objThin.OnPaint(&objThinPainter);
    objWide.OnPaint(&objWidePainter);
    ASSERT_EQ(objThinPainter.m_arrCalls.size(), objWidePainter.m_arrCalls.size());
    for (size_t i = 0; i < objThinPainter.m_arrCalls.size(); ++i) {
        EXPECT_EQ(objThinPainter.m_arrCalls[i].strOp, objWidePainter.m_arrCalls[i].strOp);
        EXPECT_EQ(objThinPainter.m_arrCalls[i].lngXMin, objWidePainter.m_arrCalls[i].lngXMin);
        EXPECT_EQ(objThinPainter.m_arrCalls[i].ulngPen, objWidePainter.m_arrCalls[i].ulngPen);
    }
}

TEST(Frame, PaintsChildrenTranslatedAndRestoresThePainter)
{
    KvFrame objFrame;
    Dress(objFrame, "");
    auto* ptrLabel = new KvLabel;
    ptrLabel->Set_objFrame(KvRectI(3, 50, 4, 20));
    ptrLabel->Set_strText("Child");
    ASSERT_EQ(objFrame.AddSubWidget(ptrLabel), 1);

    RecordingPainter objPainter;
    KvPen objPen(KvColor(1, 2, 3), KV::KvCore::SolidLine, 1.0f);
    KvBrush objBrush(KvColor(4, 5, 6), KV::KvCore::SolidPattern);
    objPainter.Set_objPen(objPen);
    objPainter.Set_objBrush(objBrush);
    EXPECT_EQ(objFrame.OnPaint(&objPainter), 1);

    // The child's text lands in the frame's coordinates, after a translation
    // to the frame's corner that is undone afterwards.
    std::vector<PaintCall> arrTexts = objPainter.Calls("Text");
    ASSERT_EQ(arrTexts.size(), 1u);
    EXPECT_EQ(arrTexts[0].strText, "Child");
    EXPECT_EQ(arrTexts[0].lngXMin, 8);
    EXPECT_EQ(arrTexts[0].lngYMin, 6);
    std::vector<PaintCall> arrMoves = objPainter.Calls("Translate");
    ASSERT_EQ(arrMoves.size(), 2u);
    EXPECT_EQ(arrMoves[0].lngXMin, 10);
    EXPECT_EQ(arrMoves[0].lngYMin, 20);
    EXPECT_EQ(objPainter.Get_ptOffset().x, 0);
    EXPECT_EQ(objPainter.Get_ptOffset().y, 0);
    EXPECT_EQ(objPainter.Get_objPen().Get_objColor().ToLongRGB(), Rgb(KvColor(1, 2, 3)));
    EXPECT_EQ(objPainter.Get_objBrush().Get_objColor().ToLongRGB(), Rgb(KvColor(4, 5, 6)));

    // An invisible frame still paints itself, but not its children.
    objFrame.SetVisible(false);
    RecordingPainter objHidden;
    EXPECT_EQ(objFrame.OnPaint(&objHidden), 1);
    EXPECT_EQ(objHidden.Calls("FillRect").size(), 1u);
    EXPECT_TRUE(objHidden.Calls("Text").empty());
    EXPECT_EQ(objFrame.OnPaint(nullptr), 0);
    objFrame.DeleteAllSubWidgets();
}

TEST(Label, PaintsOnlyItsTextInTheWidgetPen)
{
    KvLabel objLabel;
    Dress(objLabel, "Hello");
    RecordingPainter objPainter;
    EXPECT_EQ(objLabel.OnPaint(&objPainter), 1);
    ASSERT_EQ(objPainter.m_arrCalls.size(), 1u);
    const PaintCall& objText = objPainter.m_arrCalls[0];
    EXPECT_EQ(objText.strOp, "Text");
    EXPECT_EQ(objText.strText, "Hello");
    EXPECT_EQ(objText.lngXMin, 15);
    EXPECT_EQ(objText.lngYMin, 22);
    EXPECT_EQ(objText.ulngPen, Rgb(kPenColor));
    EXPECT_EQ(objText.ulngBrush, Rgb(kBackColor));
    EXPECT_FALSE(objText.blnAddOffset);

    objLabel.SetVisible(false);
    RecordingPainter objHidden;
    EXPECT_EQ(objLabel.OnPaint(&objHidden), 0);
    EXPECT_TRUE(objHidden.m_arrCalls.empty());
    EXPECT_EQ(objLabel.OnPaint(nullptr), 0);
}

TEST(FrameAndLabel, TakeNoEvent)
{
    KvFrame objFrame;
    KvLabel objLabel;
    KV::KvCore::KvEvent objEvent;
    for (int intType : {3, 4, 30, 54}) {
        objEvent.m_objType = static_cast<KV::KvCore::KvEventType>(intType);
        EXPECT_EQ(objFrame.HandleEvent(&objEvent), 0);
        EXPECT_EQ(objLabel.HandleEvent(&objEvent), 0);
    }
}
