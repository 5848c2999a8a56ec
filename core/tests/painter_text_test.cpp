// Text through the GDI painter: the once-made font, colours, background
// modes and the centred lines of KvDrawText.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PainterCanvas.h"

using namespace KV::KvCore;
using kvcoretest::kRed;
using kvcoretest::kWhite;

namespace {

// Declared here because the two colours imported from kvcoretest are only red and white.
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Both helpers scan the whole kSize by kSize surface through At, so they judge the rendered
// pixels, while Calls reports the recorded GDI calls. The tests use the two views to check each
// other.
class PainterText : public kvcoretest::PainterCanvas {
protected:
    // Counts exact matches only: a pixel blended between the text colour and the ground is not
    // counted. Tests therefore ask for more than zero or exactly zero, not for a glyph's full
    // area.
    int CountOf(COLORREF objColor)
    {
        int intCount = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                intCount += At(x, y) == objColor;
        return intCount;
    }

    // Rows holding any pixel other than white.
    std::vector<int> InkedRows()
    {
        std::vector<int> arrRows;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (At(x, y) != kWhite) {
                    arrRows.push_back(y);
                    // One inked pixel is enough, so a row enters the list once. The rows come out
                    // ascending, which makes front() the topmost and back() the lowest inked row.
                    break;
                }
        return arrRows;
    }
};

} // namespace

TEST_F(PainterText, FontIsMadeOnceAtTheFirstTextOperation)
{
    m_objPainter.KvDrawStaticText("x", 0, 0, false);
    HGDIOBJ ptrFont = GetCurrentObject(m_ptrDC, OBJ_FONT);
    EXPECT_EQ(kvp::testing::FontFamily(static_cast<HFONT>(ptrFont)), "Liberation Sans");
    TEXTMETRICA objMetrics{};
    GetTextMetricsA(m_ptrDC, &objMetrics);
    EXPECT_EQ(objMetrics.tmHeight, 20);

    // Setting another font changes what Get_objFont reports, here 36 points, but not the font
    // selected for drawing. The checks on the next context rely on that difference.
    KvFont objLater(L"Liberation Mono", KvColor(255, 0, 0), 0);
    objLater.Set_intPoint(36);
    m_objPainter.Set_objFont(objLater);
    EXPECT_EQ(m_objPainter.Get_objFont().m_intPoint, 36);

    // A fresh memory context still gets the first font.
    KvCanvas objNext;
    objNext.m_objSourceRect = KvRectI(0, 40, 0, 40);
    m_objPainter.KvStartCanvas(objNext);
    KvRectI objRect(0, 39, 0, 39);
    m_objPainter.KvDrawText("x\ny", objRect, 1, false);
    // Compares the handles, not the font's attributes, so a second font created with equal
    // settings would fail here.
    EXPECT_EQ(GetCurrentObject(objNext.m_ptrMemHDC, OBJ_FONT), ptrFont);
    GetTextMetricsA(objNext.m_ptrMemHDC, &objMetrics);
    EXPECT_EQ(objMetrics.tmHeight, 20);
    m_objPainter.KvEndCanvas();
    // The canvas memory is released only after KvEndCanvas, when the painter has finished with its
    // memory context.
    objNext.FreeMemory();
}

TEST_F(PainterText, CentredPiecesLandTwentyFivePixelsApart)
{
    KvRectI objRect(0, 39, 0, 39);
    m_objPainter.KvDrawText("A\nB", objRect, 1, false);
    std::vector<kvp::testing::GdiCall> arrTexts = Calls("ExtTextOutA");
    ASSERT_EQ(arrTexts.size(), 2u);
    EXPECT_EQ(arrTexts[0].text, "A");
    EXPECT_EQ(arrTexts[1].text, "B");
    EXPECT_EQ(arrTexts[0].args[0], arrTexts[1].args[0]);
    // The step between lines is 25 although the font is 20 high, so it is not the text height.
    EXPECT_EQ(arrTexts[1].args[1] - arrTexts[0].args[1], 25);
    // Clipped to the rectangle, in the pen's colour on a transparent ground.
    EXPECT_EQ(arrTexts[0].args[2], ETO_CLIPPED);
    // The recorded arguments are x, y and the options, then the clip rectangle as left, top,
    // right, bottom. That order differs from the KvRectI constructor, which takes left, right,
    // top, bottom.
    EXPECT_EQ(std::vector<int>(arrTexts[0].args.begin() + 3, arrTexts[0].args.end()),
              (std::vector<int>{0, 0, 39, 39}));
    EXPECT_EQ(arrTexts[0].textColor, RGB(0, 0, 0));
    EXPECT_EQ(arrTexts[0].bkMode, TRANSPARENT);

    // The two-line measure centres the block: 40 pixels high around y 19.
    EXPECT_EQ(arrTexts[0].args[1], 19 - 20);
    std::vector<int> arrRows = InkedRows();
    ASSERT_FALSE(arrRows.empty());
    // The two text cells span 25 + 20 = 45 rows, so first and last inked rows lie less than 45
    // apart. A distance under 25 would mean that the lines were drawn too close together.
    EXPECT_GE(arrRows.back() - arrRows.front(), 25);
    EXPECT_LT(arrRows.back() - arrRows.front(), 25 + 20);
}

TEST_F(PainterText, TextWithoutBreaksIsDrawnOnceCentred)
{
    KvPen objPen(KvColor(255, 0, 0), SolidLine, 1.0f);
    m_objPainter.Set_objPen(objPen);
    KvRectF objRect(0.0, 0.0, 39.0, 39.0);
    m_objPainter.KvDrawText("AB", objRect, 1, false);
    std::vector<kvp::testing::GdiCall> arrTexts = Calls("ExtTextOutA");
    ASSERT_EQ(arrTexts.size(), 1u);
    EXPECT_EQ(arrTexts[0].text, "AB");
    SIZE objExtent{};
    GetTextExtentPoint32A(m_ptrDC, "AB", 2, &objExtent);
    // The centre is 39 / 2 = 19 in whole numbers. Half the measured width is taken off for x and
    // half the 20 pixel height for y, which gives y = 9.
    EXPECT_EQ(arrTexts[0].args[0], 19 - objExtent.cx / 2);
    EXPECT_EQ(arrTexts[0].args[1], 19 - 10);
    EXPECT_EQ(arrTexts[0].textColor, kRed);
    EXPECT_GT(CountOf(kRed), 0);
    // Afterwards: opaque ground and black text again.
    EXPECT_EQ(GetBkMode(m_ptrDC), OPAQUE);
    EXPECT_EQ(GetTextColor(m_ptrDC), RGB(0, 0, 0));
}

TEST_F(PainterText, UncentredTextStartsAtTheCornerAndIsClipped)
{
    // Left 5, right 12, top 6, bottom 30: seven columns are far too few for the six wide letters,
    // so clipping must cut the text.
    KvRectI objRect(5, 12, 6, 30);
    m_objPainter.KvDrawText("WWWWWW\nW", objRect, 0, false);
    std::vector<kvp::testing::GdiCall> arrTexts = Calls("ExtTextOutA");
    ASSERT_EQ(arrTexts.size(), 1u);
    // Without centring the string goes out in one call with its newline still inside; splitting
    // into lines belongs to the centred form.
    EXPECT_EQ(arrTexts[0].text, "WWWWWW\nW");
    EXPECT_EQ(arrTexts[0].args[0], 5);
    EXPECT_EQ(arrTexts[0].args[1], 6);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (x < 5 || x >= 12 || y < 6) {
                EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
            }
        }
    }
}

TEST_F(PainterText, StaticTextAtXYPaintsTheBackground)
{
    SetBkColor(m_ptrDC, kGreen);
    SetTextColor(m_ptrDC, kRed);
    // The explicit length 8 keeps the NUL and the letters after it in the string. Built from the
    // literal alone, it would already end at "Hi" and the test would prove nothing.
    m_objPainter.KvDrawStaticText(std::string("Hi\0there", 8), 2, 2, false);
    std::vector<kvp::testing::GdiCall> arrTexts = Calls("TextOutA");
    ASSERT_EQ(arrTexts.size(), 1u);
    // Up to the first NUL, in the context's colours.
    EXPECT_EQ(arrTexts[0].text, "Hi");
    EXPECT_GT(CountOf(kGreen), 0);
    EXPECT_GT(CountOf(kRed), 0);

    // The point forms draw on a transparent ground and leave it opaque.
    Paint(kWhite);
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    KvPoint3DF objAt(2.5, 2.4, 0);
    m_objPainter.KvDrawStaticText("Hi", objAt, false);
    KvPoint3DI objAtI(2, 20, 0);
    m_objPainter.KvDrawText("Hi", objAtI, false);
    EXPECT_EQ(CountOf(kGreen), 0);
    EXPECT_GT(CountOf(kRed), 0);
    EXPECT_EQ(GetBkMode(m_ptrDC), OPAQUE);
    std::vector<kvp::testing::GdiCall> arrStatic = Calls("TextOutA");
    ASSERT_EQ(arrStatic.size(), 1u);
    // Fractional positions go to the nearest pixel: 2.5 becomes 3 and 2.4 becomes 2.
    EXPECT_EQ(arrStatic[0].args, (std::vector<int>{3, 2}));
    EXPECT_EQ(arrStatic[0].bkMode, TRANSPARENT);
    std::vector<kvp::testing::GdiCall> arrExt = Calls("ExtTextOutA");
    ASSERT_EQ(arrExt.size(), 1u);
    // The point form has no rectangle, so the recorded arguments end after the options.
    EXPECT_EQ(arrExt[0].args, (std::vector<int>{2, 20, ETO_CLIPPED}));
}

TEST_F(PainterText, TextPointFormsTakeTheOffsetWhenAsked)
{
    KvPoint3DI objOffset(4, 6, 0);
    m_objPainter.Set_ptOffset(objOffset);
    m_objPainter.KvDrawStaticText("a", 1, 1, true);
    KvPoint3DF objAt(1.5, 1.5, 0);
    m_objPainter.KvDrawText("a", objAt, true);
    // The rectangle form does not use the flag.
    KvRectI objRect(1, 30, 1, 30);
    m_objPainter.KvDrawText("a", objRect, 0, true);
    // The offset (4, 6) moves (1, 1) to (5, 7). For the floating point (1.5, 1.5) the sum is (5.5,
    // 7.5), which rounds to the (6, 8) expected below.
    EXPECT_EQ(Calls("TextOutA")[0].args, (std::vector<int>{5, 7}));
    std::vector<kvp::testing::GdiCall> arrExt = Calls("ExtTextOutA");
    ASSERT_EQ(arrExt.size(), 2u);
    EXPECT_EQ(arrExt[0].args[0], 6);
    EXPECT_EQ(arrExt[0].args[1], 8);
    EXPECT_EQ(arrExt[1].args[0], 1);
    EXPECT_EQ(arrExt[1].args[1], 1);
}
