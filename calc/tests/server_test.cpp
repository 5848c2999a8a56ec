// The registry of sheets: lookups by name and identifier, its trace file,
// and views made and destroyed (their editors and actions go with them).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CalcTestSupport.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetServer.h"
#include "kvcalc/KvSheetView.h"

using namespace KV::KvCalc;
using kvcalctest::FreshDirectory;

namespace {

// Exercises the single registry that GetServerPtr returns. A view registers itself when it is
// constructed and leaves the registry when it is destroyed, so the tests steer the registry mostly
// through the lifetime of their views. Lookups go by identifier or by name, and formulas that name
// another sheet depend on the same names. The registry outlives each test, so a view left alive by
// one test would change the answers and trace lines seen by the next.
std::vector<std::string> TraceLines() { return kvcalctest::FileLines("KvSheetServer.txt"); }

// Formats the address with %p so that it can be compared with the address text in the trace.
std::string PointerText(const void* ptrValue)
{
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%p", ptrValue);
    return szText;
}

} // namespace

TEST(SheetServer, RegistrationsAndLookupsAreTraced)
{
    // Has to exist before the first view, because constructing a view already writes to the trace.
    FreshDirectory objDirectory;
    ASSERT_TRUE(objDirectory.Ready());
    KvSheetServer* ptrServer = KvSheetServer::GetServerPtr();
    auto ptrSheet = std::make_unique<KvSheetView>();
    const std::string strID = ptrSheet->Get_objGUID().toStdString();
    // These five lines come from the constructor alone; the test has not called RegisterSheet yet.
    EXPECT_EQ(TraceLines(), (std::vector<std::string>{"", "KvSheetServer::RegisterKvSheetView1", "placing KvSheetView",
                                                     "Search GUID: " + strID, "New GUID: " + strID}));
    EXPECT_EQ(ptrServer->RegisterSheet(ptrSheet.get()), 1);
    std::vector<std::string> vecLines = TraceLines();
    // Registering again adds six lines to the first five. The last two show that the identifier
    // was found this time, where the first registration only searched for it.
    ASSERT_EQ(vecLines.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(vecLines.begin() + 9, vecLines.end()),
              (std::vector<std::string>{"Found GUID: " + strID, "New GUID: " + strID}));

    EXPECT_EQ(ptrServer->GetSheetPtr(ptrSheet->Get_objGUID()), ptrSheet.get());
    vecLines = TraceLines();
    ASSERT_EQ(vecLines.size(), 15u);
    // The lookup adds four lines (11 + 4 = 15), among them the address of the view it found.
    EXPECT_EQ(std::vector<std::string>(vecLines.begin() + 11, vecLines.end()),
              (std::vector<std::string>{"KvSheetServer::GetKvSheetViewPtr", "Searching GUID: " + strID,
                                        "Iterator Found: " + PointerText(ptrSheet.get()), "Found GUID: " + strID}));
    EXPECT_TRUE(ptrServer->DoesSheetExist(ptrSheet->Get_objGUID()));

    // Copied, because the view that holds the identifier is destroyed on the next line.
    const KEL::KelGUID128 objGone = ptrSheet->Get_objGUID();
    ptrSheet.reset();
    EXPECT_FALSE(ptrServer->DoesSheetExist(objGone));
    EXPECT_EQ(ptrServer->GetSheetPtr(objGone), nullptr);
    // An empty registry writes the first line only.
    vecLines = TraceLines();
    // Only one line was added since the count of 15, so neither DoesSheetExist nor the view's
    // destruction writes to the trace.
    ASSERT_EQ(vecLines.size(), 16u);
    EXPECT_EQ(vecLines.back(), "KvSheetServer::GetKvSheetViewPtr");
}

TEST(SheetServer, NamesAnswerWithTheFirstRegistered)
{
    KvSheetServer* ptrServer = KvSheetServer::GetServerPtr();
    // A null sheet is refused with 0 in both directions.
    EXPECT_EQ(ptrServer->RegisterSheet(nullptr), 0);
    EXPECT_EQ(ptrServer->UnRegisterSheet(nullptr), 0);
    auto ptrFirst = std::make_unique<KvSheetView>();
    auto ptrSecond = std::make_unique<KvSheetView>();
    ptrFirst->Set_strName("NewSheet");
    ptrSecond->Set_strName("NewSheet");
    // Both views carry the same name, and the one constructed first answers.
    EXPECT_EQ(ptrServer->GetSheetPtr("NewSheet"), ptrFirst.get());
    EXPECT_TRUE(ptrServer->DoesSheetExist("NewSheet"));
    // Names are compared with regard to case, and an empty name finds neither view.
    EXPECT_FALSE(ptrServer->DoesSheetExist("newsheet"));
    EXPECT_FALSE(ptrServer->DoesSheetExist(""));
    // Registering again keeps one entry in its place.
    EXPECT_EQ(ptrServer->RegisterSheet(ptrFirst.get()), 1);
    EXPECT_EQ(ptrServer->RegisterSheet(ptrSecond.get()), 1);
    EXPECT_EQ(ptrServer->GetSheetPtr("NewSheet"), ptrFirst.get());
    EXPECT_EQ(ptrServer->UnRegisterSheet(ptrFirst.get()), 1);
    EXPECT_EQ(ptrServer->GetSheetPtr("NewSheet"), ptrSecond.get());
    // A sheet that is not registered is no error.
    EXPECT_EQ(ptrServer->UnRegisterSheet(ptrFirst.get()), 1);
    // A sheet that registers after leaving goes to the end, so the second view still answers to
    // the shared name.
    EXPECT_EQ(ptrServer->RegisterSheet(ptrFirst.get()), 1);
    EXPECT_EQ(ptrServer->GetSheetPtr("NewSheet"), ptrSecond.get());
    ptrSecond.reset();
    EXPECT_EQ(ptrServer->GetSheetPtr("NewSheet"), ptrFirst.get());
    ptrFirst.reset();
    EXPECT_FALSE(ptrServer->DoesSheetExist("NewSheet"));
    EXPECT_EQ(ptrServer->GetSheetPtr("NewSheet"), nullptr);
}

// A changed sheet name changes the stamp formulas are compiled under, so a
// formula naming the sheet is compiled again.
TEST(SheetServer, RenamedSheetIsRecognisedInFormulas)
{
    auto ptrSheet = std::make_unique<KvSheetView>();
    auto ptrOther = std::make_unique<KvSheetView>();
    ptrSheet->Resize(5, 5);
    ptrOther->Resize(5, 5);
    ptrOther->Set_strName("Before");
    ptrOther->SetText(1, 1, "4");
    // The formula sums the one-cell range R1C1 of a sheet called Other. No view has that name yet,
    // so the first evaluation gives an error.
    ptrSheet->GetCellPtr(1, 1)->m_strFormula = "=SUM(Other:R1C1:R1C1)";
    ptrSheet->EvaluateSheet();
    EXPECT_EQ(ptrSheet->GetText(1, 1), "#ERR");
    ptrOther->Set_strName("Other");
    // The formula text has not changed; the rename alone turns the error into the 4 stored in the
    // other sheet.
    ptrSheet->EvaluateSheet();
    EXPECT_EQ(ptrSheet->GetText(1, 1), " 4.000");
    ptrOther.reset();
    // With the named sheet destroyed, the next evaluation goes back to the error instead of
    // keeping the earlier 4.
    ptrSheet->EvaluateSheet();
    EXPECT_EQ(ptrSheet->GetText(1, 1), "#ERR");
}

// Run under the leak checker: each view releases its editor with itself.
TEST(SheetServer, ViewsComeAndGo)
{
    for (int i = 0; i < 3; ++i) {
        auto ptrSheet = std::make_unique<KvSheetView>();
        ptrSheet->Resize(6, 6);
        ptrSheet->GetCellPtr(1, 1)->m_strFormula = "=1+1";
        // Evaluating a formula puts each view to real use before it is destroyed at the end of the
        // round.
        ptrSheet->EvaluateSheet();
        EXPECT_EQ(ptrSheet->GetText(1, 1), " 2.000");
    }
}
