// Frame and label painting: background, the three border styles and the
// caption on pixels; the bitmap's place in the order, sub-widgets and the
// kept painter state through the recording painter.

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
#include "kvtest/PixelCanvas.h"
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

// Paints a frame or label and checks the result two ways. A PixelCanvas gives real pixels for
// colours and borders, and a RecordingPainter lists the paint calls for order and coordinates.
// Dress gives widgets one geometry and one pair of colours, so the sample points and COLORREF
// constants below hold across the tests. The canvas is 120 x 80 and the frame spans x 10 to 109
// and y 20 to 69, which leaves a white margin where stray painting shows.
const KvColor kPenColor(100, 0, 0);
// Pen red, brush blue, caption black and canvas white are all different, so a pixel's colour tells
// which step painted it.
const KvColor kBackColor(0, 0, 200);

unsigned long Rgb(const KvColor& objColor)
{
    return objColor.ToLongRGB();
}

// A frame at (10, 109, 20, 69) with a dark red pen, a blue back brush and a caption.
void Dress(KV::KvCore::KvWidget& objWidget, const std::string& strText)
{
    // KvRectI takes xMin, xMax, yMin, yMax, not two corner points. The points (9, 19) and (110,
    // 70) sampled later lie just outside this rectangle.
    objWidget.Set_objFrame(KvRectI(10, 109, 20, 69));
    objWidget.Set_objPen(KvPen(kPenColor, KV::KvCore::SolidLine, 1.0f));
    objWidget.Set_objBackBrush(KvBrush(kBackColor, KV::KvCore::SolidPattern));
    objWidget.Set_strText(strText);
}

// The COLORREF twin of kPenColor, as kBack is of kBackColor. A change to one needs the same change
// to the other, or the pixel checks compare against a colour that Dress no longer sets.
constexpr COLORREF kPen = RGB(100, 0, 0);
// Red goes from 100 to 125 while green and blue stay 0, so lightening does not add one amount to
// all channels.
constexpr COLORREF kLightPen = RGB(125, 0, 0);  // the pen made lighter by 25
constexpr COLORREF kBack = RGB(0, 0, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The border a style paints: the frame's edge and one pixel inside (0 for
// a style without border: its fill is outlined in whatever pen the painter
// came with).
struct StyleCase {
    // A plain int, so the table can hold -1 as well; it is cast to KvFrameStyle only when the
    // style is set.
    int intStyle;
    COLORREF objEdge;
    COLORREF objOneIn;
};
// Equal to RGB(0, 0, 0), so it can mark "no border" only as long as no style is expected to paint
// a black edge.
constexpr COLORREF kNoBorder = 0;

// A 2 x 1 24-bit BMP file.
void WriteBmp(const std::string& strPath)
{
    // The headers state the picture's size and the file's length, so a different pixel row needs
    // them changed too.
    const uint8_t arrFile[] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                               40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
                               0, 0, 255, 0, 255, 0, 0, 0};                     // one padded row
    // Binary mode, because text mode on Windows would write an extra byte before a newline byte.
    FILE* ptrFile = std::fopen(strPath.c_str(), "wb");
    // A failed ASSERT returns from this helper only. The caller runs on and stops at its own check
    // that the bitmap loaded.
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

    // Clears the flag first, so that the setter on the next line must be what raises it.
    objFrame.SetModified(false);
    objFrame.Set_objViewFrame(KvRectI(1, 2, 3, 4));
    EXPECT_TRUE(objFrame.IsModified());
    EXPECT_EQ(objFrame.Get_objViewFrame().yMax, 4);
}

TEST(Frame, EachStylePaintsItsBorder)
{
    // Style 4 draws its light inner line first and the outer rectangle over
    // it, whose fill covers the inner line: only the outer line shows.
    const std::vector<StyleCase> arrCases = {
        {0, kPen, kBack},     {1, kNoBorder, kBack}, {2, kLightPen, kPen},  {3, kNoBorder, kBack},
        {4, kPen, kBack},     {5, kNoBorder, kBack}, {-1, kNoBorder, kBack},
    };
    for (const StyleCase& objCase : arrCases) {
        SCOPED_TRACE("style " + std::to_string(objCase.intStyle));
        // A new frame and canvas for each style, so nothing painted for the previous case can
        // satisfy this one.
        KvFrame objFrame;
        Dress(objFrame, "Caption");
        // The cast lets -1 through. It is expected to paint like styles 1, 3 and 5: blue fill with
        // no border colour of its own.
        objFrame.Set_objFrameStyle(static_cast<KvFrameStyle>(objCase.intStyle));
        kvtest::PixelCanvas objCanvas(120, 80);
        EXPECT_EQ(objCanvas.Paint(objFrame), 1);
        // Without a border the outline depends on the painter's pen, so no edge colour is
        // asserted. The far corner is expected at (108, 68), one pixel short of the maxima 109 and
        // 69.
        if (objCase.objEdge != kNoBorder)
            objCanvas.Expect("border", {{10, 20, objCase.objEdge}, {60, 20, objCase.objEdge}, {108, 68, objCase.objEdge}});
        // Two points one pixel inside the top edge, two in the fill, two outside. (12, 60) is two
        // pixels in from the left edge at 10, so a border thicker than two pixels would fail
        // there.
        objCanvas.Expect("frame", {{11, 21, objCase.objOneIn},
                                   {60, 21, objCase.objOneIn},
                                   {12, 60, kBack},
                                   {100, 60, kBack},
                                   {9, 19, kWhite},
                                   {110, 70, kWhite}});
        // The caption over the border, whatever the style.
        EXPECT_GT(objCanvas.Count(15, 22, 75, 40, kBlack), 0) << objCanvas.Picture();
    }
}

TEST(Frame, CaptionOnlyWithTextAndFlag)
{
    struct {
        std::string strText;
        bool blnFlag;
        bool blnCaption;
    } arrCases[] = {{"Caption", true, true}, {"Caption", false, false}, {"", true, false}};
    for (const auto& objCase : arrCases) {
        KvFrame objFrame;
        Dress(objFrame, objCase.strText);
        objFrame.Set_blnDrawFrameText(objCase.blnFlag);
        kvtest::PixelCanvas objCanvas(120, 80);
        objCanvas.Paint(objFrame);
        // Comparing two bools checks presence and absence with one line: a caption that should not
        // be there fails as well.
        EXPECT_EQ(objCanvas.Count(15, 22, 75, 40, kBlack) > 0, objCase.blnCaption)
            << objCase.strText << objCase.blnFlag << "\n"
            << objCanvas.Picture();
    }
}

TEST(Frame, BitmapBetweenBorderAndCaption)
{
    // Created before the file is written, because "tiny.bmp" is a relative name.
    kvtest::TempDir objDir(true);
    WriteBmp("tiny.bmp");
    KV::KvCore::KvBitmap objBitmap;
    // Load takes no argument and reads the name from this member, so it has to be set first.
    objBitmap.m_strFileName = "tiny.bmp";
    objBitmap.Load();
    ASSERT_TRUE(objBitmap.IsLoaded());

    KvFrame objFrame;
    Dress(objFrame, "Caption");
    objFrame.Set_objBitmap(objBitmap);
    // The getter and a copy share the picture.
    EXPECT_TRUE(objFrame.Get_objBitmap().IsLoaded());
    // Painting the copy instead of the original shows that copying carries the bitmap along with
    // pen, brush and text.
    KvFrame objCopy(objFrame);
    RecordingPainter objPainter;
    objCopy.OnPaint(&objPainter);
    // Fill, border, bitmap, caption: later calls cover earlier ones. The two translations appear
    // even though this frame has no sub-widgets.
    std::vector<std::string> arrWant = {"FillRect", "DrawRect", "Bitmap", "Text", "Translate", "Translate"};
    EXPECT_EQ(objPainter.Ops(), arrWant);
    std::vector<PaintCall> arrBitmaps = objPainter.Calls("Bitmap");
    ASSERT_EQ(arrBitmaps.size(), 1u);
    // The bitmap call gets the frame's full width, 10 to 109, although the picture is two pixels
    // wide.
    EXPECT_EQ(arrBitmaps[0].lngXMin, 10);
    EXPECT_EQ(arrBitmaps[0].lngXMax, 109);
}

TEST(Frame, FrameWidthChangesNothingPainted)
{
    KvFrame objThin;
    KvFrame objWide;
    Dress(objThin, "Caption");
    Dress(objWide, "Caption");
    // Seven against the default of 1 would be plain to see if the width had a say in the border.
    objWide.Set_intFrameWidth(7);
    EXPECT_EQ(objWide.Get_intFrameWidth(), 7);
    kvtest::PixelCanvas objThinCanvas(120, 80);
    kvtest::PixelCanvas objWideCanvas(120, 80);
    objThinCanvas.Paint(objThin);
    objWideCanvas.Paint(objWide);
    EXPECT_EQ(objWideCanvas.Picture(), objThinCanvas.Picture());
}

TEST(Frame, PaintsChildrenTranslatedAndRestoresThePainter)
{
    KvFrame objFrame;
    // No caption, so the single Text call expected below must come from the child.
    Dress(objFrame, "");
    // Allocated with new because the frame's DeleteAllSubWidgets at the end of the test deletes
    // it.
    auto* ptrLabel = new KvLabel;
    ptrLabel->Set_objFrame(KvRectI(3, 50, 4, 20));
    ptrLabel->Set_strText("Child");
    ASSERT_EQ(objFrame.AddSubWidget(ptrLabel), 1);

    RecordingPainter objPainter;
    KvPen objPen(KvColor(1, 2, 3), KV::KvCore::SolidLine, 1.0f);
    KvBrush objBrush(KvColor(4, 5, 6), KV::KvCore::SolidPattern);
    // These colours differ from the frame's own pen and brush, so a painter left in the frame's
    // state would be noticed.
    objPainter.Set_objPen(objPen);
    objPainter.Set_objBrush(objBrush);
    EXPECT_EQ(objFrame.OnPaint(&objPainter), 1);

    // The child's text lands in the frame's coordinates, after a translation
    // to the frame's corner that is undone afterwards.
    std::vector<PaintCall> arrTexts = objPainter.Calls("Text");
    ASSERT_EQ(arrTexts.size(), 1u);
    EXPECT_EQ(arrTexts[0].strText, "Child");
    // The label's corner (3, 4) plus the text inset (5, 2) gives (8, 6). The frame's corner is not
    // part of it; the translation by (10, 20) supplies that.
    EXPECT_EQ(arrTexts[0].lngXMin, 8);
    EXPECT_EQ(arrTexts[0].lngYMin, 6);
    std::vector<PaintCall> arrMoves = objPainter.Calls("Translate");
    ASSERT_EQ(arrMoves.size(), 2u);
    EXPECT_EQ(arrMoves[0].lngXMin, 10);
    EXPECT_EQ(arrMoves[0].lngYMin, 20);
    // The second translation's amount is not compared; an offset back at zero shows that it undid
    // the first.
    EXPECT_EQ(objPainter.Get_ptOffset().x, 0);
    EXPECT_EQ(objPainter.Get_ptOffset().y, 0);
    EXPECT_EQ(objPainter.Get_objPen().Get_objColor().ToLongRGB(), Rgb(KvColor(1, 2, 3)));
    EXPECT_EQ(objPainter.Get_objBrush().Get_objColor().ToLongRGB(), Rgb(KvColor(4, 5, 6)));

    // An invisible frame still paints itself, but not its children.
    objFrame.SetVisible(false);
    // A new recorder, so the counts below hold calls from this paint alone.
    RecordingPainter objHidden;
    EXPECT_EQ(objFrame.OnPaint(&objHidden), 1);
    EXPECT_EQ(objHidden.Calls("FillRect").size(), 1u);
    EXPECT_TRUE(objHidden.Calls("Text").empty());
    EXPECT_EQ(objFrame.OnPaint(nullptr), 0);
    objFrame.DeleteAllSubWidgets();
}

TEST(Label, PaintsOnlyItsText)
{
    KvLabel objLabel;
    // The label gets the red pen and blue brush too, so finding neither colour shows that it
    // ignores them.
    Dress(objLabel, "Hello");
    kvtest::PixelCanvas objCanvas(120, 80);
    EXPECT_EQ(objCanvas.Paint(objLabel), 1);
    // No background and no border: black text from (15, 22), white around.
    const int intText = objCanvas.Count(15, 22, 75, 40, kBlack);
    EXPECT_GT(intText, 0) << objCanvas.Picture();
    // The white count stands on both sides and cancels out. What remains compares black inside the
    // caption area with black on the whole canvas, so no black pixel may lie outside that area.
    EXPECT_EQ(objCanvas.Count(0, 0, 120, 80, kWhite) + intText, objCanvas.Count(0, 0, 120, 80, kWhite) +
                                                                  objCanvas.Count(0, 0, 120, 80, kBlack))
        << "only black text on white";
    EXPECT_EQ(objCanvas.Count(0, 0, 120, 80, kBack), 0);
    EXPECT_EQ(objCanvas.Count(0, 0, 120, 80, kPen), 0);

    objLabel.SetVisible(false);
    kvtest::PixelCanvas objHidden(120, 80);
    // Unlike a hidden frame, which still fills itself, a hidden label paints nothing and returns
    // 0.
    EXPECT_EQ(objHidden.Paint(objLabel), 0);
    EXPECT_EQ(objHidden.Count(0, 0, 120, 80, kWhite), 120 * 80);
    EXPECT_EQ(objLabel.OnPaint(nullptr), 0);
}

TEST(FrameAndLabel, TakeNoEvent)
{
    KvFrame objFrame;
    KvLabel objLabel;
    KV::KvCore::KvEvent objEvent;
    for (int intType : {3, 4, 30, 54}) {
        objEvent.m_objType = static_cast<KV::KvCore::KvEventType>(intType);
        // A return of 0 means the event was not taken. One event object serves all four types,
        // with only its type changed.
        EXPECT_EQ(objFrame.HandleEvent(&objEvent), 0);
        EXPECT_EQ(objLabel.HandleEvent(&objEvent), 0);
    }
}
