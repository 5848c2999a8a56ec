// The colour dialog on the headless display: its palette resource, its
// widgets, a pick on the palette, edits and their conversion, and the
// outcome of OK, Cancel and the close box.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "KvPaletteResource.h"
#include "WindowRoot.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvColorDialog.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvSimpleTextEdit.h"

using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvCore::KvWidget;
using KV::KvGui::KvColorDialog;
using kvguitest::ClickAt;
using kvguitest::ExecRun;
using kvguitest::OnDialogThread;
using kvguitest::RunOnDialogThread;

namespace {

// The initialiser runs before main, so the environment is registered before RUN_ALL_TESTS sets it
// up ahead of the first test. GoogleTest takes ownership of the object and deletes it; nothing
// here may.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

// Reaches the dialog's protected parts without deriving an object: a
// derived dialog would still be constructing while the dialog's thread
// already paints the built base.
struct ColorProbe : KvColorDialog {
    // Returns a reference to the dialog's own pointer member, not a copy, so a test can also set
    // that pointer to null. Index 0 is red, 1 green, 2 blue; there is no bounds check.
    static KV::KvGui::KvSimpleTextEdit*& Edit(KvColorDialog& objDialog, int intIndex)
    {
        // The members are named through ColorProbe because protected access is refused when a
        // pointer to member is formed through the base. The resulting pointers still apply to a
        // plain KvColorDialog, so no ColorProbe object is needed.
        KV::KvGui::KvSimpleTextEdit* KvColorDialog::*const arrEdits[] = {
            &ColorProbe::m_ptrRedEdit, &ColorProbe::m_ptrGreenEdit, &ColorProbe::m_ptrBlueEdit};
        return objDialog.*arrEdits[intIndex];
    }
    // Gives the stored int itself, before it is turned into a colour, so a value outside 0 to 255
    // stays visible to the test. The index runs as in Edit.
    static int Component(KvColorDialog& objDialog, int intIndex)
    {
        int KvColorDialog::*const arrComponents[] = {&ColorProbe::m_intRed, &ColorProbe::m_intGreen,
                                                     &ColorProbe::m_intBlue};
        return objDialog.*arrComponents[intIndex];
    }
    // Runs the conversion directly, with no key or click. Callers invoke it on the dialog's
    // thread, in the same job that sets the edit's text, so no event can come between the two.
    static void UpdateColor(KvColorDialog& objDialog) { (objDialog.*(&ColorProbe::OnUpdateColor))(); }
};

// Reads the three texts in one job on the dialog's thread and hands back copies, in the order red,
// green, blue. A caller can compare them later without touching the widgets again.
std::vector<std::string> EditTexts(KvColorDialog& objDialog)
{
    return OnDialogThread(objDialog, [&] {
        return std::vector<std::string>{ColorProbe::Edit(objDialog, 0)->GetTextString(),
                                        ColorProbe::Edit(objDialog, 1)->GetTextString(),
                                        ColorProbe::Edit(objDialog, 2)->GetTextString()};
    });
}

// Used while the dialog's thread may still change the colour. Once ExecRun::Result has returned,
// the tests call the getter directly instead.
KvColor SelColor(KvColorDialog& objDialog)
{
    return OnDialogThread(objDialog, [&] { return objDialog.Get_objSelColor(); });
}

// A vector compares in one step, and GoogleTest prints all its elements on a mismatch. The
// components stay ints, so 300 is not narrowed to a byte on the way.
std::vector<int> Components(const KvColor& objColor)
{
    return {objColor.m_intRed, objColor.m_intGreen, objColor.m_intBlue, objColor.m_intAlpha};
}

// The order is red, green, blue, without alpha. A GetPixel that fails returns CLR_INVALID, which
// unpacks as 255, 255, 255; no colour expected in this file's pixel checks is white, so such a
// failure can't pass for a match.
std::vector<int> PixelOf(COLORREF objColor)
{
    return {GetRValue(objColor), GetGValue(objColor), GetBValue(objColor)};
}

class ColorDialogTest : public ::testing::Test {
protected:
    // Runs after the test body has ended, also when an ASSERT left it early, so the dialogs local
    // to the test are already destroyed and no input state carries over to the next test.
    void TearDown() override { kvp::testing::ResetInput(); }
};

} // namespace

// The registered bytes are a whole 24-bit BI_RGB BMP file of 234 x 220.
TEST(PaletteResource, IsAWhole24BitBmpFile)
{
    const unsigned char* p = KV::KvGui::g_arrPaletteBmp;
    // BMP fields are little-endian and are put together byte by byte, which also avoids unaligned
    // reads. The shift binds tighter than the or: bytes 0x42, 0x4D give 0x4D42, the "BM"
    // signature.
    auto fnU16 = [p](size_t i) { return p[i] | p[i + 1] << 8; };
    auto fnU32 = [&](size_t i) { return static_cast<uint32_t>(fnU16(i) | fnU16(i + 2) << 16); };
    // A row takes 234 * 3 = 702 bytes and is padded to a multiple of four, 704. With 14 bytes of
    // file header and 40 of info header the size is 54 + 154880 = 154934. The check is an ASSERT
    // because the reads below rely on the header being there.
    ASSERT_EQ(KV::KvGui::g_lngPaletteBmpSize, 54u + 704u * 220u);
    EXPECT_EQ(fnU16(0), 0x4D42);
    EXPECT_EQ(fnU32(2), KV::KvGui::g_lngPaletteBmpSize);
    EXPECT_EQ(fnU32(10), 54u);
    EXPECT_EQ(fnU32(14), 40u);
    EXPECT_EQ(fnU32(18), 234u);
    // A positive height means the rows are stored bottom-up: the first row in the file is the
    // lowest one of the picture.
    EXPECT_EQ(fnU32(22), 220u);
    EXPECT_EQ(fnU16(26), 1);
    EXPECT_EQ(fnU16(28), 24);
    EXPECT_EQ(fnU32(30), 0u) << "BI_RGB";
}

TEST(PaletteResource, LoadsAsTheHueAndSaturationField)
{
    // GetModuleHandleA neither loads the library nor adds a reference, so kvgui.dll must already
    // be in the process and the handle must not be freed.
    HMODULE ptrModule = GetModuleHandleA("kvgui.dll");
    ASSERT_NE(ptrModule, nullptr);
    // With both sizes 0 and no LR_DEFAULTSIZE the bitmap keeps the size of the resource, which is
    // what the checks on bmWidth and bmHeight depend on.
    HBITMAP ptrBitmap =
        static_cast<HBITMAP>(LoadImageA(ptrModule, MAKEINTRESOURCEA(10001), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    ASSERT_NE(ptrBitmap, nullptr);
    BITMAP objInfo{};
    ASSERT_EQ(GetObjectA(ptrBitmap, sizeof objInfo, &objInfo), static_cast<int>(sizeof objInfo));
    EXPECT_EQ(objInfo.bmWidth, 234);
    EXPECT_EQ(objInfo.bmHeight, 220);

    HDC ptrDC = CreateCompatibleDC(nullptr);
    HGDIOBJ ptrOld = SelectObject(ptrDC, ptrBitmap);
    // The hue runs once round the circle over 234 columns, so each sixth of it takes 39: yellow at
    // 39, green at 78, and so on to magenta at 195.
    const struct {
        int x;
        std::vector<int> arrRGB;
    } arrPrimaries[] = {{0, {255, 0, 0}},   {39, {255, 255, 0}}, {78, {0, 255, 0}},
                        {117, {0, 255, 255}}, {156, {0, 0, 255}}, {195, {255, 0, 255}}};
    for (const auto& objCase : arrPrimaries)
        EXPECT_EQ(PixelOf(GetPixel(ptrDC, objCase.x, 0)), objCase.arrRGB) << "row 0, x " << objCase.x;
    // In the bottom row the saturation is zero, so each hue ends in the same grey. A step of 13
    // samples 18 columns, among them the six primaries above.
    for (int x = 0; x < 234; x += 13)
        EXPECT_EQ(PixelOf(GetPixel(ptrDC, x, 219)), (std::vector<int>{128, 128, 128})) << "row 219, x " << x;
    // Half way down, red is half way to grey: round(128 + (1 - 110/219) * 127).
    EXPECT_EQ(PixelOf(GetPixel(ptrDC, 0, 110)), (std::vector<int>{191, 64, 64}));
    // A bitmap can't be deleted while it is selected into a device context, so the old object goes
    // back first.
    SelectObject(ptrDC, ptrOld);
    DeleteDC(ptrDC);
    DeleteObject(ptrBitmap);
}

TEST_F(ColorDialogTest, WidgetsFollowTheTableInPaintOrder)
{
    KvColorDialog objDialog;
    EXPECT_EQ(objDialog.Get_strType(), "KvColorDialog");
    EXPECT_EQ(objDialog.Get_strText(), "KvColorDialog");
    EXPECT_TRUE(objDialog.IsBuilt());
    // One expected widget. The rectangle is in the order xMin, xMax, yMin, yMax, the same order in
    // which the frames are flattened below.
    struct Row {
        std::string strClass;
        std::vector<long> arrRect;
        std::vector<int> arrBrush;  // empty: the widget's default brush
        std::string strText;
    };
    // The position in this table is the sub-widget index. The checks at the end rely on it: 0 is
    // the palette and 7 the swatch, so a widget added before them shifts both.
    const std::vector<Row> arrExpected = {
        {"KvFrame", {25, 300, 25, 250}, {200, 200, 200, 255}, ""},
        {"KvLabel", {25, 100, 275, 300}, {255, 0, 0, 255}, "Red"},
        {"KvLabel", {125, 200, 275, 300}, {255, 0, 0, 255}, "Green"},
        {"KvLabel", {225, 325, 275, 300}, {255, 0, 0, 255}, "Blue"},
        {"KvSimpleTextEdit", {25, 100, 300, 325}, {}, "255"},
        {"KvSimpleTextEdit", {125, 200, 300, 325}, {}, "255"},
        {"KvSimpleTextEdit", {225, 300, 300, 325}, {}, "255"},
        {"KvFrame", {300, 350, 350, 375}, {}, ""},
        {"KvButton", {25, 100, 350, 400}, {0, 255, 0, 255}, "OK"},
        {"KvButton", {150, 250, 350, 400}, {200, 200, 200, 255}, "Cancel"},
    };
    // What each class starts with where the table gives no brush.
    const std::map<std::string, KvColor> mapDefaults = {
        {"KvFrame", KV::KvGui::KvFrame().Get_objBackBrush().Get_objColor()},
        {"KvSimpleTextEdit", KV::KvGui::KvSimpleTextEdit().Get_objBackBrush().Get_objColor()}};
    // An ASSERT inside this lambda leaves only the lambda, not the test. That is enough here,
    // since nothing follows it.
    RunOnDialogThread(objDialog, [&] {
        EXPECT_EQ(Components(objDialog.Get_objBackBrush().Get_objColor()), (std::vector<int>{200, 200, 200, 255}));
        const KvRectI objFrame = objDialog.Get_objFrame();
        EXPECT_EQ((std::vector<long>{objFrame.xMin, objFrame.xMax, objFrame.yMin, objFrame.yMax}),
                  (std::vector<long>{0, 400, 0, 450}));
        // Must hold before the loop, which uses the table's indexes on the dialog's own list.
        ASSERT_EQ(objDialog.CountSubWidgets(), arrExpected.size());
        for (unsigned i = 0; i < arrExpected.size(); ++i) {
            KvWidget* ptrWidget = objDialog.AtSubWidget(i);
            const Row& objRow = arrExpected[i];
            EXPECT_EQ(ptrWidget->Get_strType(), objRow.strClass) << i;
            const KvRectI objRect = ptrWidget->Get_objFrame();
            EXPECT_EQ((std::vector<long>{objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax}), objRow.arrRect)
                << i;
            // An empty brush column falls back to the default for the class. The map knows only
            // KvFrame and KvSimpleTextEdit, so a label or button row without a brush would make
            // at() throw.
            EXPECT_EQ(Components(ptrWidget->Get_objBackBrush().Get_objColor()),
                      objRow.arrBrush.empty() ? Components(mapDefaults.at(objRow.strClass)) : objRow.arrBrush)
                << i;
            EXPECT_EQ(ptrWidget->Get_strText(), objRow.strText) << i;
            EXPECT_EQ(ptrWidget->Get_ptrParent(), &objDialog) << i;
        }
        auto* ptrPalette = dynamic_cast<KV::KvGui::KvFrame*>(objDialog.AtSubWidget(0u));
        ASSERT_NE(ptrPalette, nullptr);
        EXPECT_TRUE(ptrPalette->Get_objBitmap().IsLoaded());
        auto* ptrSwatch = dynamic_cast<KV::KvGui::KvFrame*>(objDialog.AtSubWidget(7u));
        ASSERT_NE(ptrSwatch, nullptr);
        EXPECT_FALSE(ptrSwatch->Get_blnDrawFrameText());
    });
}

TEST_F(ColorDialogTest, APressOnRedPicksItRepaintsTheSwatchAndOkAccepts)
{
    KvColorDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    ExecRun objRun(objDialog);
    // The palette has to be painted before the click, because the pick takes its colour from the
    // window's surface. Red at the palette's corner shows that the paint has happened.
    ASSERT_TRUE(kvguitest::WaitFor([&] { return kvp::testing::WindowPixel(hwnd, 25, 25) == RGB(255, 0, 0); }));
    // The scaled palette: one pure red pixel, at its corner; beside it the
    // hue and below it the saturation have moved on.
    EXPECT_EQ(PixelOf(kvp::testing::WindowPixel(hwnd, 26, 25)), (std::vector<int>{255, 5, 0}));
    EXPECT_EQ(PixelOf(kvp::testing::WindowPixel(hwnd, 25, 26)), (std::vector<int>{254, 0, 0}));
    std::vector<uint32_t> arrPixels;
    int intWidth = 0;
    int intHeight = 0;
    ASSERT_TRUE(kvp::testing::ReadWindowPixels(hwnd, &arrPixels, &intWidth, &intHeight));
    // These bounds keep the loop below inside the buffer: its largest indexes are x 300 and y 250.
    ASSERT_GE(intWidth, 301);
    ASSERT_GE(intHeight, 251);
    int intPureRed = 0;
    // Both ends of the frame are included, 276 by 226 pixels. The buffer is row by row and holds
    // red in the high byte, so pure red is 0xFF0000 here, while the COLORREF of the same colour is
    // 0x0000FF.
    for (int y = 25; y <= 250; ++y)
        for (int x = 25; x <= 300; ++x)
            intPureRed += arrPixels[static_cast<size_t>(y) * intWidth + x] == 0xFF0000u;
    EXPECT_EQ(intPureRed, 1);
    // Taken before the click, so that red at the same point afterwards can only come from a
    // repaint. The point lies inside the swatch, 300-350 by 350-375.
    const COLORREF objSwatchBefore = kvp::testing::WindowPixel(hwnd, 325, 362);
    EXPECT_NE(objSwatchBefore, RGB(255, 0, 0));

    ClickAt(hwnd, 25, 25);
    EXPECT_EQ(EditTexts(objDialog), (std::vector<std::string>{"255", "0", "0"}));
    EXPECT_EQ(Components(SelColor(objDialog)), (std::vector<int>{255, 0, 0, 255}));
    // No further input: the pick itself repainted the swatch.
    kvguitest::Settle(objDialog);
    EXPECT_EQ(PixelOf(kvp::testing::WindowPixel(hwnd, 325, 362)), (std::vector<int>{255, 0, 0}));

    // The point (60, 375) lies in the OK button, 25-100 by 350-400. A run ended by OK gives 1;
    // Cancel and the close box give 0 in the tests below.
    kvguitest::ClickToClose(hwnd, 60, 375);
    EXPECT_EQ(objRun.Result(), 1);
    EXPECT_EQ(Components(objDialog.Get_objSelColor()), (std::vector<int>{255, 0, 0, 255}));
    // OK sets the dialog's flag, not the class's own.
    EXPECT_FALSE(objDialog.Get_blnAccepted());
    EXPECT_TRUE(objDialog.KvDialog::Get_blnAccepted());
}

TEST_F(ColorDialogTest, EnterInAnEditRecomputesFromAllThree)
{
    KvColorDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    ExecRun objRun(objDialog);
    kvguitest::Settle(objDialog);
    ClickAt(hwnd, 60, 310);
    // Red and blue are changed without a Return, so the colour has not followed them yet. The
    // single Return in the green edit must then read all three texts, not just its own.
    RunOnDialogThread(objDialog, [&] {
        ColorProbe::Edit(objDialog, 0)->SetTextString("10");
        ColorProbe::Edit(objDialog, 2)->SetTextString("30");
    });
    ClickAt(hwnd, 160, 310);
    RunOnDialogThread(objDialog, [&] { ColorProbe::Edit(objDialog, 1)->SetTextString("128"); });
    kvguitest::TypeKey(hwnd, VK_RETURN);
    EXPECT_EQ(OnDialogThread(objDialog, [&] { return ColorProbe::Component(objDialog, 1); }), 128);
    EXPECT_EQ(Components(SelColor(objDialog)), (std::vector<int>{10, 128, 30, 255}));
    kvguitest::Settle(objDialog);
    EXPECT_EQ(PixelOf(kvp::testing::WindowPixel(hwnd, 325, 362)), (std::vector<int>{10, 128, 30}));
    // The close box ends the run with 0 but does not undo the edit: the colour is still 10, 128,
    // 30 afterwards.
    ASSERT_TRUE(kvp::testing::PressCloseBox(hwnd));
    EXPECT_EQ(objRun.Result(), 0);
    EXPECT_EQ(Components(objDialog.Get_objSelColor()), (std::vector<int>{10, 128, 30, 255}));
}

// Whatever the text, the conversion is defined: NaN is 0, values past the
// int range stop at its ends, the rest is truncated and left unclamped.
TEST_F(ColorDialogTest, EditTextsConvertWithoutUndefinedCasts)
{
    KvColorDialog objDialog;
    // "-0.5" shows truncation towards zero and "abc" and the empty text show that unreadable input
    // counts as 0. Keep "300" last: the colour check after the loop looks at what the final case
    // left behind.
    const struct {
        const char* szText;
        int intValue;
    } arrCases[] = {{"1e10", INT_MAX}, {"-1e10", INT_MIN}, {"inf", INT_MAX}, {"-inf", INT_MIN}, {"nan", 0},
                    {"abc", 0},        {"", 0},            {"12.9", 12},    {"-0.5", 0},       {"300", 300}};
    for (const auto& objCase : arrCases) {
        RunOnDialogThread(objDialog, [&] {
            ColorProbe::Edit(objDialog, 0)->SetTextString(objCase.szText);
            ColorProbe::UpdateColor(objDialog);
        });
        EXPECT_EQ(OnDialogThread(objDialog, [&] { return ColorProbe::Component(objDialog, 0); }), objCase.intValue) << objCase.szText;
    }
    // Not clamped: 300 is stored, and shows as its low byte.
    EXPECT_EQ(Components(SelColor(objDialog)), (std::vector<int>{300, 255, 255, 255}));
    // Nulls the dialog's pointer through the reference from Edit. A component without an edit
    // becomes 255, replacing the 300 stored before, so the result is not just a leftover.
    RunOnDialogThread(objDialog, [&] {
        ColorProbe::Edit(objDialog, 0) = nullptr;
        ColorProbe::UpdateColor(objDialog);
    });
    EXPECT_EQ(OnDialogThread(objDialog, [&] { return ColorProbe::Component(objDialog, 0); }), 255) << "a missing edit";
}

TEST_F(ColorDialogTest, HitTestGivesButtonsTheirPressesAndThePaletteToTheDialog)
{
    KvColorDialog objDialog;
    RunOnDialogThread(objDialog, [&] {
        // A point on the palette gives the dialog, not the frame lying there, so the press reaches
        // the dialog's own handler, which makes the pick.
        EXPECT_EQ(objDialog.SetFocusWidget(KvPoint3DI(100, 100, 0)), &objDialog);
        KvWidget* ptrOk = objDialog.SetFocusWidget(KvPoint3DI(60, 375, 0));
        ASSERT_NE(ptrOk, nullptr);
        EXPECT_EQ(ptrOk->Get_strText(), "OK");
        // Both points miss the dialog's 400 by 450 area, one to the right and one below, and the
        // hit test answers with null.
        EXPECT_EQ(objDialog.SetFocusWidget(KvPoint3DI(420, 20, 0)), nullptr);
        EXPECT_EQ(objDialog.SetFocusWidget(KvPoint3DI(20, 460, 0)), nullptr);
        // A press outside the palette changes nothing.
        KV::KvCore::KvEvent objPress = kvguitest::MouseEvent(KV::KvCore::MouseLeftPress, 360, 100);
        EXPECT_EQ(objDialog.HandleEvent(&objPress), 0);
        EXPECT_EQ(objDialog.HandleEvent(nullptr), 0);
    });
    EXPECT_EQ(EditTexts(objDialog), (std::vector<std::string>{"255", "255", "255"}));
    EXPECT_EQ(Components(SelColor(objDialog)), (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(ColorDialogTest, CancelKeepsTheColourAndTheSetterLeavesTheEdits)
{
    KvColorDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    // Set before the run starts. The setter marks the dialog as modified but writes neither the
    // edits nor the swatch, which is why both are checked after the first paint.
    objDialog.Set_objSelColor(KvColor(1, 2, 3, 255));
    EXPECT_TRUE(objDialog.IsModified());
    ExecRun objRun(objDialog);
    kvguitest::Settle(objDialog);
    EXPECT_EQ(EditTexts(objDialog), (std::vector<std::string>{"255", "255", "255"}));
    const COLORREF objSwatch = kvp::testing::WindowPixel(hwnd, 325, 362);
    EXPECT_NE(objSwatch, RGB(1, 2, 3));
    kvguitest::ClickToClose(hwnd, 200, 375);
    EXPECT_EQ(objRun.Result(), 0);
    // Cancel brings back no earlier colour: what the setter stored before the run is what remains.
    EXPECT_EQ(Components(objDialog.Get_objSelColor()), (std::vector<int>{1, 2, 3, 255}));
}

// The pick reads the window's own surface, not the screen: a palette under
// another window still gives its colour.
TEST_F(ColorDialogTest, ACoveredPaletteStillGivesItsColour)
{
    KvColorDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    ExecRun objRun(objDialog);
    kvguitest::Settle(objDialog);
    RECT objWindow{};
    ASSERT_TRUE(GetWindowRect(hwnd, &objWindow));
    kvguitest::WindowRoot objCover(KvRectI(0, 400, 0, 450));
    // Puts the second window exactly over the dialog and on top, 401 by 451 pixels to cover both
    // edges of the 0-400 by 0-450 frame.
    ASSERT_TRUE(SetWindowPos(objCover.Get_winID(), HWND_TOP, objWindow.left, objWindow.top, 401, 451, SWP_SHOWWINDOW));
    // Posted straight to the dialog, since a click at that place on the screen would belong to the
    // covering window.
    objDialog.PostEvent(kvguitest::MouseEvent(KV::KvCore::MouseLeftPress, 25, 25));
    // The posted press is handled later, on the dialog's thread. Green starts as "255" and red
    // picks "0", so this text tells that the pick is done; red's own text would be "255" before
    // and after.
    ASSERT_TRUE(kvguitest::WaitFor([&] { return EditTexts(objDialog)[1] == "0"; }));
    EXPECT_EQ(EditTexts(objDialog), (std::vector<std::string>{"255", "0", "0"}));
    ASSERT_TRUE(kvp::testing::PressCloseBox(hwnd));
    EXPECT_EQ(objRun.Result(), 0);
}
