// The in-cell editor's own operations: its formula, evaluation and element
// form. One sheet view serves the suite as the editor's parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelbase/KelElement.h"
#include "kelbase/KelHasSlots.h"
#include "kvcalc/KvCalcCell.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetRow.h"
#include "kvcalc/KvSheetView.h"

using namespace KV::KvCalc;
using KEL::KelElement;

namespace {

// Writes down each signal as it arrives, so a test can compare the number and the order of signals
// at once.
struct EditCounter : public KEL::KelHasSlots {
    std::vector<std::string> vecSeen;
    void OnStarted() { vecSeen.push_back("started"); }
    void OnFinished() { vecSeen.push_back("finished"); }
};

// The sheet object outlives the single tests, so a test should set the cells it depends on instead
// of expecting blank ones.
class CalcCell : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ptrSheet = new KvSheetView(); }
    static void TearDownTestSuite()
    {
        delete s_ptrSheet;
        s_ptrSheet = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running on a sheet of the wrong size.
    void SetUp() override { ASSERT_EQ(s_ptrSheet->Resize(5, 5), 1); }
    static KvSheetView* s_ptrSheet;
};

KvSheetView* CalcCell::s_ptrSheet = nullptr;

} // namespace

TEST_F(CalcCell, NewEditorAndItsRecords)
{
    KvCalcCell objEditor(s_ptrSheet);
    EXPECT_EQ(objEditor.Get_strType(), "KvCalcCell");
    EXPECT_TRUE(objEditor.Get_objBackBrush().Get_objColor().IsWhite());
    EXPECT_TRUE(objEditor.Get_blnEditable());
    EXPECT_EQ(objEditor.GetCalculatorPtr()->Get_ptrSheet(), s_ptrSheet);
    objEditor.Set_lngRow(3);
    EXPECT_EQ(objEditor.GetRowPtr(), s_ptrSheet->GetRowPtr(3));
    // Column 9 lies outside the five columns, so there is no record to point to.
    objEditor.Set_lngColumn(9);
    EXPECT_EQ(objEditor.GetColumnPtr(), nullptr);
    KvCalcCell objAlone;
    EXPECT_EQ(objAlone.GetRowPtr(), nullptr);
    // The number at the start of the text counts and the rest is dropped; a text without one reads
    // as 0.
    objAlone.Set_strText("2.5x");
    EXPECT_EQ(objAlone.Get_dblValue(), 2.5);
    objAlone.Set_strText("x");
    EXPECT_EQ(objAlone.Get_dblValue(), 0.0);
}

TEST_F(CalcCell, FormulaTakesTheTypedTextUnlessItIsAFormula)
{
    // This formula has nothing to do with the editor's text; its result appearing in R1C1 shows
    // that finishing an edit evaluates the parent sheet.
    s_ptrSheet->GetCellPtr(1, 1)->m_strFormula = "=2+3";
    KvCalcCell objEditor(s_ptrSheet);
    EditCounter objCounter;
    objEditor.m_sigEditingStarted.SlotConnect(&objCounter, &EditCounter::OnStarted);
    objEditor.m_sigEditingFinished.SlotConnect(&objCounter, &EditCounter::OnFinished);
    objEditor.Set_strText("typed");
    // "plain" does not begin with "=", so the text typed before it becomes the formula and the
    // argument is dropped.
    objEditor.Set_strFormula("plain");
    EXPECT_EQ(objEditor.Get_strFormula(), "typed");
    EXPECT_FALSE(objEditor.Get_blnModifying());
    EXPECT_EQ(objCounter.vecSeen, (std::vector<std::string>{"started", "finished", "finished"}));
    // The parent sheet was evaluated.
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), " 5.000");
    // An argument that begins with "=" is taken as it stands, although the editor's text was set
    // before.
    objEditor.Set_strFormula("=1/3");
    EXPECT_EQ(objEditor.Get_strFormula(), "=1/3");
}

TEST_F(CalcCell, EvaluateOncePerPass)
{
    KvCalcCell objEditor(s_ptrSheet);
    // Without a formula there is nothing to evaluate, and the result is 0.
    EXPECT_EQ(objEditor.Evaluate(1), 0);
    objEditor.Set_strFormula("=1/3");
    EXPECT_EQ(objEditor.Evaluate(2), 1);
    EXPECT_EQ(objEditor.Get_strText(), " 0.333");
    // Pass 2 is already recorded, so the same number is refused with -2; a new number is needed to
    // evaluate again.
    EXPECT_EQ(objEditor.Evaluate(2), -2);
    objEditor.Set_strText("abc");
    // Again the typed text wins over the argument, and as plain text it comes through pass 3
    // unchanged.
    objEditor.Set_strFormula("ignored");
    EXPECT_EQ(objEditor.Evaluate(3), 1);
    EXPECT_EQ(objEditor.Get_strText(), "abc");
}

TEST_F(CalcCell, ElementFormWritesFiveKeysAndDecodesOnce)
{
    KvCalcCell objEditor(s_ptrSheet);
    KelElement objEmpty;
    // An editor with nothing set writes no keys at all and says so with 0.
    EXPECT_EQ(objEditor.Save(&objEmpty, "", true), 0);
    EXPECT_EQ(objEmpty.CountSubElements(), 0);
    // The brush alone makes the editor worth saving, and then all five keys are written, the empty
    // texts too.
    objEditor.Set_objBackBrush(KV::KvCore::KvBrush(KV::KvCore::KvColor(255, 0, 0, 255), KV::KvCore::SolidPattern));
    KelElement objRed;
    EXPECT_EQ(objEditor.Save(&objRed, "", true), 1);
    std::vector<std::string> vecNames;
    for (long i = 0; i < objRed.CountSubElements(); ++i)
        vecNames.push_back(objRed.GetSubElement(static_cast<unsigned int>(i))->Get_strName());
    EXPECT_EQ(vecNames,
              (std::vector<std::string>{"m_lngRow", "m_lngColumn", "m_strFormula", "m_strText", "m_objBackBrush"}));

    const struct {
        // "&amp;lt;" must come back as "&lt;"; a second decoding would turn it into "<". A typed
        // "&lt;" is not encoded again on saving and therefore comes back as "<".
        const char *szTyped, *szRead;
    } arrCases[] = {{"=R1C1<2&x", "=R1C1<2&x"}, {"&amp;lt;", "&lt;"}, {"&lt;", "<"}};
    for (const auto& objCase : arrCases) {
        KvCalcCell objSource(s_ptrSheet);
        objSource.Set_lngRow(2);
        objSource.Set_strText(objCase.szTyped);
        KelElement objElement;
        ASSERT_EQ(objSource.Save(&objElement, "", true), 1);
        KvCalcCell objLoaded(s_ptrSheet);
        EXPECT_EQ(objLoaded.Load(&objElement, ""), 0);
        EXPECT_EQ(objLoaded.Get_strText(), objCase.szRead) << objCase.szTyped;
        EXPECT_EQ(objLoaded.Get_lngRow(), 2);
    }
}
