// The cell and sheet property dialogs: their widgets, what they read from
// and write to the sheet, and modal runs closed by posted clicks. One sheet
// view serves the suite; each dialog is built where a case needs it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "kvcalc/KvCellData.h"
#include "kvcalc/KvCellProperties.h"
#include "kvcalc/KvSheetColumn.h"
#include "kvcalc/KvSheetProperties.h"
#include "kvcalc/KvSheetRow.h"
#include "kvcalc/KvSheetView.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCalc;
using KV::KvCore::KvRectI;

// A copy would delete the dialog's widgets a second time.
static_assert(!std::is_copy_constructible_v<KvCellProperties> && !std::is_copy_assignable_v<KvCellProperties>);
static_assert(!std::is_copy_constructible_v<KvSheetProperties> && !std::is_copy_assignable_v<KvSheetProperties>);

namespace {

// One vector lets a single comparison cover the four edges and print them all when it fails.
std::vector<long> Edges(const KvRectI& objRect) { return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax}; }

// What one child widget should look like; vecFrame holds the edges in the order Edges gives them.
struct WidgetWant {
    std::vector<long> vecFrame;
    const char* szText;
};

// Compares the children by position, so the order in which a dialog adds its widgets is part of
// what is checked. The index is printed with each mismatch.
void ExpectWidgets(KV::KvGui::KvDialog& objDialog, const std::vector<WidgetWant>& vecWant)
{
    // Stops before AtSubWidget or vecWant could be indexed past the shorter of the two. It leaves
    // only this helper; the calling case goes on.
    ASSERT_EQ(objDialog.CountSubWidgets(), vecWant.size());
    for (unsigned int i = 0; i < vecWant.size(); ++i) {
        KV::KvCore::KvWidget* ptrWidget = objDialog.AtSubWidget(i);
        EXPECT_EQ(Edges(ptrWidget->Get_objFrame()), vecWant[i].vecFrame) << i;
        EXPECT_EQ(ptrWidget->Get_strText(), vecWant[i].szText) << i;
        EXPECT_EQ(ptrWidget->Get_ptrParent(), &objDialog) << i;
    }
}

void ExpectDialogLook(KV::KvGui::KvDialog& objDialog, const char* szType)
{
    EXPECT_EQ(objDialog.Get_strType(), szType);
    EXPECT_FALSE(objDialog.Get_blnDrawFrameText());
    const KV::KvCore::KvColor objBack = objDialog.Get_objBackBrush().Get_objColor();
    EXPECT_EQ(std::vector<int>({objBack.m_intRed, objBack.m_intGreen, objBack.m_intBlue, objBack.m_intAlpha}),
              std::vector<int>({100, 150, 255, 255}));
    EXPECT_TRUE(objDialog.IsBuilt());
}

// Field texts are typed on the dialog's own thread.
void Type(KV::KvGui::KvDialog& objDialog, KV::KvGui::KvSimpleTextEdit* ptrField, const std::string& strText)
{
    // The text is captured by value, so the work does not depend on the caller's string.
    objDialog.GetEventManager()->SendWork([ptrField, strText] { ptrField->Set_strText(strText); });
}

std::string Read(KV::KvGui::KvDialog& objDialog, KV::KvGui::KvSimpleTextEdit* ptrField)
{
    std::string strText;
    // The result is written through a reference to a local and returned on the next line, which
    // relies on SendWork coming back only after the work has run.
    objDialog.GetEventManager()->SendWork([ptrField, &strText] { strText = ptrField->Get_strText(); });
    return strText;
}

// Polls up to 500 times with 10 ms between, so it gives up after roughly five seconds. The last
// call after the loop catches a condition that came true during the final sleep.
bool WaitFor(const std::function<bool()>& fnDone)
{
    for (int i = 0; i < 500; ++i) {
        if (fnDone())
            return true;
        Sleep(10);
    }
    return fnDone();
}

// Posting returns at once, without waiting for the dialog to handle the click. The point is in
// client coordinates, the same ones the widget frames are given in.
void PostClick(HWND hwnd, int intX, int intY)
{
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(intX, intY));
    PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(intX, intY));
}

// Runs the dialog modally on a thread of its own, posts a click at the
// point once it shows, and answers what Exec returned.
int ExecClickedAt(KV::KvGui::KvDialog& objDialog, int intX, int intY)
{
    // The start value differs from both results the cases expect, 1 and 0, so a run that never
    // stored an answer shows. It is atomic because the runner thread writes it.
    std::atomic<int> intResult{-1};
    kvtest::RunWithWatchdog([&] {
        objDialog.Set_blnModal(true);
        // Exec blocks until the dialog closes, so it runs on another thread and leaves this one
        // free to wait and click.
        std::thread objRunner([&] { intResult = objDialog.Exec(); });
        HWND hwnd = objDialog.Get_winID();
        // This must not become an ASSERT: leaving the lambda here would destroy a thread that is
        // still joinable, which terminates the program. After a failure the click is still posted
        // and the thread joined.
        EXPECT_TRUE(WaitFor([&] { return objDialog.Get_blnRunning() && IsWindowVisible(hwnd); }));
        PostClick(hwnd, intX, intY);
        // If the click closes nothing, this join would wait without end; the watchdog around it
        // sets the limit.
        objRunner.join();
    });
    return intResult.load();
}

// Cases leave the shared sheet resized, recoloured or with an empty name, so SetUp gives it a 6 by
// 6 grid and the name "Props" again before each one.
class Properties : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ptrSheet = new KvSheetView(); }
    static void TearDownTestSuite()
    {
        delete s_ptrSheet;
        s_ptrSheet = nullptr;
    }
    void SetUp() override
    {
        ASSERT_EQ(s_ptrSheet->Resize(6, 6), 1);
        s_ptrSheet->Set_strName("Props");
    }
    static KvSheetView* s_ptrSheet;
};

KvSheetView* Properties::s_ptrSheet = nullptr;

} // namespace

TEST_F(Properties, CellDialogWidgetsAndFreshValues)
{
    KvCellProperties objDialog;
    ExpectDialogLook(objDialog, "KvCellProperties");
    // These are the values before any sheet is set: 25 and 50 are the dialog's own defaults. The
    // fifth widget, without text, is the colour preview.
    ExpectWidgets(objDialog, {{{25, 100, 25, 50}, "Row Height"},
                              {{125, 200, 25, 50}, "25"},
                              {{25, 100, 75, 100}, "Col Width"},
                              {{125, 200, 75, 100}, "50"},
                              {{25, 100, 125, 150}, ""},
                              {{125, 200, 125, 150}, "Color"},
                              {{25, 100, 175, 200}, "OK"},
                              {{125, 200, 175, 200}, "CANCEL"}});
    EXPECT_FALSE(objDialog.GetColorPreview()->Get_blnDrawFrameText());

    // Without a cell and a sheet nothing is read and OK does nothing.
    objDialog.OnUpdateData();
    objDialog.OnOK_Clicked();
    EXPECT_FALSE(objDialog.Get_blnAccepted());

    // A height of 40 differs from the default 25, so reading "40" shows that the field was filled
    // from the sheet. Cell (2, 3) has unequal indices, so a swapped row and column would show too:
    // row 3 is not 40 high.
    ASSERT_EQ(s_ptrSheet->SetRowHeight(2, 40), 1);
    objDialog.Set_ptrSheet(s_ptrSheet);
    objDialog.Set_ptrCell(s_ptrSheet->GetCellPtr(2, 3));
    objDialog.OnUpdateData();
    EXPECT_EQ(Read(objDialog, objDialog.GetRowHeightField()), "40");
    EXPECT_EQ(Read(objDialog, objDialog.GetColWidthField()), "50");
    EXPECT_TRUE(objDialog.GetColorPreview()->Get_objBackBrush().Get_objColor().IsWhite());
}

// Sizes are read like atoi without its overflow; a negative or huge size
// keeps what there was, a non-number stores 0.
TEST_F(Properties, CellDialogStoresOnlySensibleSizes)
{
    // "abc" gives 0 and "12abc" gives 12, the leading digits. "-30" is refused and "99999999999"
    // does not fit 32 bits, so both keep the width 50. 10000 is the largest size stored and 10001
    // is already refused.
    const struct {
        const char *szHeight, *szWidth;
        int intHeight, intWidth;
    } arrCases[] = {{"abc", "-30", 0, 50}, {"12abc", "99999999999", 12, 50}, {"10000", "10001", 10000, 50}};
    for (const auto& objCase : arrCases) {
        // Each round starts from a new grid, so a size stored by the round before is not mistaken
        // for one that was kept.
        ASSERT_EQ(s_ptrSheet->Resize(6, 6), 1);
        KvCellProperties objDialog;
        objDialog.Set_ptrSheet(s_ptrSheet);
        objDialog.Set_ptrCell(s_ptrSheet->GetCellPtr(2, 3));
        objDialog.OnUpdateData();
        Type(objDialog, objDialog.GetRowHeightField(), objCase.szHeight);
        Type(objDialog, objDialog.GetColWidthField(), objCase.szWidth);
        objDialog.OnOK_Clicked();
        EXPECT_EQ(s_ptrSheet->GetRowHeight(2), objCase.intHeight) << objCase.szHeight;
        EXPECT_EQ(s_ptrSheet->GetColumnWidth(3), objCase.intWidth) << objCase.szWidth;
        // A refused size does not hold the dialog open: OK still accepts and ends it, even in the
        // round with "-30".
        EXPECT_TRUE(objDialog.Get_blnAccepted());
        EXPECT_FALSE(objDialog.Get_blnRunning());
    }
}

TEST_F(Properties, CellColourChangesOnOkOnly)
{
    KvCellData* ptrCell = s_ptrSheet->GetCellPtr(2, 2);
    const KV::KvCore::KvBrush objRed(KV::KvCore::KvColor(255, 0, 0, 255), KV::KvCore::SolidPattern);
    // Cancel comes first because both rounds use the same cell, which must still be white when the
    // cancelled change is checked.
    for (const bool blnOK : {false, true}) {
        KvCellProperties objDialog;
        objDialog.Set_ptrSheet(s_ptrSheet);
        objDialog.Set_ptrCell(ptrCell);
        objDialog.OnUpdateData();
        // Puts the colour straight into the preview, on the dialog's thread, so no colour dialog
        // has to open. OK then copies it from there to the cell.
        objDialog.GetEventManager()->SendWork([&] { objDialog.GetColorPreview()->Set_objBackBrush(objRed); });
        if (blnOK)
            objDialog.OnOK_Clicked();
        else
            objDialog.OnCancel_Clicked();
        // Green tells the two colours apart, 255 in white and 0 in red; the red channel is 255 in
        // both.
        EXPECT_EQ(ptrCell->m_objColor.m_intGreen, blnOK ? 0 : 255);
        EXPECT_EQ(objDialog.Get_blnAccepted(), blnOK);
    }
}

// Without a cell no colour dialog opens: the call returns at once.
TEST_F(Properties, NoColourDialogWithoutACell)
{
    KvCellProperties objDialog;
    objDialog.Set_ptrSheet(s_ptrSheet);
    const KV::KvCore::KvColor objBefore = objDialog.GetColorPreview()->Get_objBackBrush().Get_objColor();
    // An open colour dialog would block this call, so the ten-second limit turns such a wait into
    // a failure.
    kvtest::RunWithWatchdog([&] { objDialog.OnChangeColor_Clicked(); }, std::chrono::seconds(10));
    const KV::KvCore::KvColor objAfter = objDialog.GetColorPreview()->Get_objBackBrush().Get_objColor();
    EXPECT_EQ(std::vector<int>({objAfter.m_intRed, objAfter.m_intGreen, objAfter.m_intBlue}),
              std::vector<int>({objBefore.m_intRed, objBefore.m_intGreen, objBefore.m_intBlue}));
}

TEST_F(Properties, SheetDialogRenamesAndResizes)
{
    KvSheetProperties objDialog;
    ExpectDialogLook(objDialog, "KvSheetProperties");
    ExpectWidgets(objDialog, {{{25, 100, 25, 50}, "Sheet Name"},
                              {{125, 250, 25, 50}, "nil"},
                              {{25, 100, 75, 100}, "Row Count"},
                              {{125, 200, 75, 100}, "25"},
                              {{25, 100, 125, 150}, "Col Count"},
                              {{125, 200, 125, 150}, "50"},
                              {{125, 200, 175, 200}, "Resize"},
                              {{25, 100, 225, 250}, "OK"},
                              {{125, 200, 225, 250}, "CANCEL"}});
    objDialog.OnUpdateData();
    // With no sheet set, both the update and the resize leave the dialog as it was, and the name
    // field keeps its default "nil".
    objDialog.OnResize_Clicked();
    EXPECT_EQ(Read(objDialog, objDialog.GetNameField()), "nil");

    objDialog.Set_ptrSheet(s_ptrSheet);
    objDialog.OnUpdateData();
    EXPECT_EQ(Read(objDialog, objDialog.GetNameField()), "Props");
    EXPECT_EQ(Read(objDialog, objDialog.GetRowCountField()), "6");
    EXPECT_EQ(Read(objDialog, objDialog.GetColCountField()), "6");

    // A marker in a cell that exists before and after the resize: its text must be gone, because a
    // resize builds new cells rather than keeping those that still fit.
    s_ptrSheet->SetText(1, 1, "gone");
    Type(objDialog, objDialog.GetRowCountField(), "3");
    Type(objDialog, objDialog.GetColCountField(), "100");
    objDialog.OnResize_Clicked();
    // Three rows were asked for, but the sheet does not go below 5; the 100 columns are taken as
    // typed. The fields go on showing "3" and "100", since the dialog does not read the sheet
    // back.
    EXPECT_EQ(s_ptrSheet->CountRows(), 5);
    EXPECT_EQ(s_ptrSheet->CountColumns(), 100);
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), "");
    EXPECT_EQ(Read(objDialog, objDialog.GetRowCountField()), "3");
    EXPECT_EQ(Read(objDialog, objDialog.GetColCountField()), "100");
    // Resize acts at once and is separate from OK, so the dialog does not count as accepted yet.
    EXPECT_FALSE(objDialog.Get_blnAccepted());

    // Beyond the sheet's bound nothing changes.
    for (const char* szCount : {"100000", "99999999999"}) {
        // "100000" is a valid int above the bound, while "99999999999" does not even fit 32 bits.
        // Both must leave the 5 by 100 grid alone.
        Type(objDialog, objDialog.GetRowCountField(), szCount);
        Type(objDialog, objDialog.GetColCountField(), szCount);
        objDialog.OnResize_Clicked();
        EXPECT_EQ(s_ptrSheet->CountRows(), 5) << szCount;
        EXPECT_EQ(s_ptrSheet->CountColumns(), 100) << szCount;
    }

    // An empty name is a valid one and replaces "Props".
    Type(objDialog, objDialog.GetNameField(), "");
    objDialog.OnOK_Clicked();
    EXPECT_EQ(s_ptrSheet->Get_strName(), "");
    EXPECT_TRUE(objDialog.Get_blnAccepted());
}

// A resize from the dialog's thread leaves no pointer to the old cells.
TEST_F(Properties, ResizeThroughTheDialogThenPaint)
{
    s_ptrSheet->Set_objFrame(KvRectI(0, 499, 0, 299));
    KvCellData* ptrCell = s_ptrSheet->GetCellPtr(2, 2);
    // Selection and visualizer both hold a pointer to a cell that the resize is about to replace.
    s_ptrSheet->GetSelection()->Set_ptrTopLeft(ptrCell);
    s_ptrSheet->GetSelection()->AddSelIndex(ptrCell);
    s_ptrSheet->GetVisualizer()->Set_ptrCell(ptrCell);
    KvSheetProperties objDialog;
    objDialog.Set_ptrSheet(s_ptrSheet);
    Type(objDialog, objDialog.GetRowCountField(), "3");
    Type(objDialog, objDialog.GetColCountField(), "100");
    objDialog.OnResize_Clicked();
    // 5 rows, the least the sheet takes, times 100 columns.
    EXPECT_EQ(s_ptrSheet->CountCells(), 500);
    EXPECT_EQ(s_ptrSheet->GetSelection()->CountCells(), 0);
    EXPECT_EQ(s_ptrSheet->GetVisualizer()->Get_ptrCell(), nullptr);
    // Painting reaches the selection, so a pointer left over from the old grid would be followed
    // here.
    kvtest::PixelCanvas objCanvas(600, 400);
    EXPECT_EQ(objCanvas.Paint(*s_ptrSheet), 1);
}

TEST_F(Properties, ModalRunsEndWithTheButtonClicked)
{
    {
        KvCellProperties objDialog;
        objDialog.Set_ptrSheet(s_ptrSheet);
        objDialog.Set_ptrCell(s_ptrSheet->GetCellPtr(1, 1));
        objDialog.OnUpdateData();
        // (62, 187) is the middle of the OK button, which spans 25 to 100 and 175 to 200.
        // Accepting makes Exec return 1.
        EXPECT_EQ(ExecClickedAt(objDialog, 62, 187), 1);
    }
    {
        KvSheetProperties objDialog;
        objDialog.Set_ptrSheet(s_ptrSheet);
        objDialog.OnUpdateData();
        // (162, 237) is the middle of this dialog's CANCEL button, 125 to 200 and 225 to 250.
        // Cancelling makes Exec return 0.
        EXPECT_EQ(ExecClickedAt(objDialog, 162, 237), 0);
    }
}

// Destroyed right after a click: the loop ends before the widgets go.
TEST_F(Properties, DestroyedAtOnceAfterAClick)
{
    // Whether the delete comes before, during or after the handling of the click depends on
    // timing, so the case is repeated.
    for (int i = 0; i < 5; ++i) {
        kvtest::RunWithWatchdog([&] {
            auto* ptrDialog = new KvCellProperties();
            ptrDialog->Set_ptrSheet(s_ptrSheet);
            ptrDialog->Set_ptrCell(s_ptrSheet->GetCellPtr(1, 1));
            ptrDialog->Show();
            PostClick(ptrDialog->Get_winID(), 62, 187);
            // Runs on this thread while the dialog's own thread may be busy with the OK click. A
            // destructor that waited for a loop that never ends would be caught by the watchdog.
            delete ptrDialog;
        });
    }
}
