// Workbook documents: the element tree the workbook writes and reads, and
// the file commands New, Open, Save and Save As with scripted dialogs. Each
// sheet starts a visualiser thread, so the tests keep their sheet counts
// small.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../gui/tests/WindowRoot.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelXDLWriter.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetServer.h"
#include "kvcalc/KvSheetView.h"
#include "kvcalc/KvWorkbookView.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"
#include "kvplatform/testing.h"
#include "kvplatform/testing_services.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/TempDir.h"
#include "kvtest/Watchdog.h"

namespace {

using namespace KV::KvCalc;
using KEL::KelElement;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvGui::KvTabBar;

// Checks workbook persistence at two levels: Save and Load called directly on element trees, and
// the file commands whose dialogs take their answers from a script. The fixture gives each of its
// tests a new workbook and a temporary folder, and its helpers queue a dialog answer before they
// run the command that needs it. Message boxes and dialog records pile up in shared lists until a
// test takes them, so taking them also resets the count for the next step. The last test does
// without the fixture and drives a real dialog with injected mouse messages, reading widget state
// through the dialog's event manager.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string, the same as an empty file.
std::string ReadFile(const std::string& strPath)
{
    std::ifstream objIn(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(objIn), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before a test resizes or opens it.
void WriteFile(const std::string& strPath, const std::string& strText)
{
    std::ofstream(strPath, std::ios::binary) << strText;
}

// Keeps the order of the sub-elements, so comparing the result also checks the order of writing. A
// null element gives an empty list, which turns a missing branch into a failed comparison instead
// of a crash.
std::vector<std::string> SubNames(KelElement* ptrElement)
{
    std::vector<std::string> vecNames;
    for (long i = 0; ptrElement && i < ptrElement->CountSubElements(); ++i)
        vecNames.push_back(ptrElement->GetSubElement(static_cast<unsigned int>(i))->Get_strName());
    return vecNames;
}

// The "<missing>" result tells an absent element from one that is there with an empty value. A
// null parent counts as absent too, so lookups can be nested without checks.
std::string Value(KelElement* ptrElement, const std::string& strName)
{
    KelElement* ptrSub = ptrElement ? ptrElement->GetSubElement(strName) : nullptr;
    return ptrSub ? ptrSub->Get_strValue() : "<missing>";
}

// An empty value is not set at all, which is how the tests make pure containers such as
// m_mapSheets. The returned element stays part of the parent's tree, so callers add to it but
// don't delete it.
KelElement* AddValue(KelElement* ptrParent, const std::string& strName, const std::string& strValue)
{
    KelElement* ptrElement = ptrParent->AddSubElement();
    ptrElement->Set_strName(strName);
    if (!strValue.empty())
        ptrElement->Set_strValue(strValue);
    return ptrElement;
}

class WorkbookDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog script is shared by the whole process, not held by the fixture. Clearing it
        // before and after each test keeps an unused answer from reaching the next test's dialog.
        kvp::testing::ClearDialogScript();
        m_ptrBook = std::make_unique<KvWorkbookView>();
    }
    void TearDown() override { kvp::testing::ClearDialogScript(); }

    // Alpha 6 x 7 and Beta 8 x 5 with a text, a formula shown with its
    // saved data and a coloured cell.
    void MakeAlphaBeta(KvWorkbookView& objBook)
    {
        KvSheetView* ptrAlpha = objBook.CreateSheet();
        KvSheetView* ptrBeta = objBook.CreateSheet();
        ptrAlpha->Set_strName("Alpha");
        ptrAlpha->Resize(6, 7);
        ptrAlpha->SetText(1, 1, "a<b&c");
        // Formula and data are set directly on the cell, so the data to expect is this very string
        // with its leading blank, whatever an evaluation of the formula would give.
        KvCellData* ptrFormula = ptrAlpha->GetCellPtr(2, 3);
        ptrFormula->m_strFormula = "=R1C1+1";
        ptrFormula->m_strData = " 3.000";
        ptrBeta->Set_strName("Beta");
        ptrBeta->Resize(8, 5);
        // Row 7 and column 4 are the last indices of an 8 x 5 sheet counted from zero, so a save
        // or load that stops one short loses this text.
        ptrBeta->SetText(7, 4, "last");
        ptrBeta->GetCellPtr(3, 3)->m_objColor = KV::KvCore::KvColor(255, 0, 0, 255);
    }
    // The index of the first sheet is a parameter so that the same check serves a pair appended
    // behind others. A failing ASSERT_ here leaves only this helper; the calling test goes on.
    static void ExpectAlphaBeta(KvWorkbookView& objBook, unsigned int uintFirst)
    {
        KvSheetView* ptrAlpha = objBook.GetSheetPtr(uintFirst);
        KvSheetView* ptrBeta = objBook.GetSheetPtr(uintFirst + 1);
        ASSERT_NE(ptrAlpha, nullptr);
        ASSERT_NE(ptrBeta, nullptr);
        EXPECT_EQ(ptrAlpha->Get_strName(), "Alpha");
        EXPECT_EQ(ptrAlpha->CountRows(), 6);
        EXPECT_EQ(ptrAlpha->CountColumns(), 7);
        EXPECT_EQ(ptrAlpha->GetText(1, 1), "a<b&c");
        EXPECT_EQ(ptrAlpha->GetCellPtr(2, 3)->m_strFormula, "=R1C1+1");
        EXPECT_EQ(ptrAlpha->GetCellPtr(2, 3)->m_strData, " 3.000");
        EXPECT_EQ(ptrBeta->Get_strName(), "Beta");
        EXPECT_EQ(ptrBeta->CountRows(), 8);
        EXPECT_EQ(ptrBeta->CountColumns(), 5);
        EXPECT_EQ(ptrBeta->GetText(7, 4), "last");
        // The components 255, 0, 0, 255 take one byte each: FF 00 00 FF. The value reads the same
        // from both ends, so it does not show the byte order.
        EXPECT_EQ(ptrBeta->GetCellPtr(3, 3)->m_objColor.ToLongRGBA(), 0xFF0000FFul);
    }
    // Tab captions after a paint.
    static std::vector<std::string> Captions(KvWorkbookView& objBook)
    {
        // The canvas is only there to make the workbook paint. Its pixels are not looked at, so a
        // small one will do.
        kvtest::PixelCanvas objCanvas(20, 20);
        objCanvas.Paint(objBook);
        std::vector<std::string> vecCaptions;
        for (int i = 0; i < objBook.GetSheetBar()->CountTabs(); ++i)
            vecCaptions.push_back(objBook.GetSheetBar()->AtTabPage(i)->Get_strText());
        return vecCaptions;
    }
    // Save As through a scripted dialog.
    void SaveAs(KvWorkbookView& objBook, const std::string& strPath)
    {
        // The command opens its dialog and finishes before the click handler returns, so the
        // answer must be in the queue first and the result can be checked straight after.
        kvp::testing::QueueFileDialogAnswer(strPath);
        objBook.OnFileSaveAs_Click();
    }
    void Open(KvWorkbookView& objBook, const std::string& strPath)
    {
        kvp::testing::QueueFileDialogAnswer(strPath);
        objBook.OnFileOpen_Click();
    }

    // Members are destroyed in reverse order, so the workbook goes before the folder its files are
    // in. Keep this order when adding members.
    kvtest::TempDir m_objDir;
    std::unique_ptr<KvWorkbookView> m_ptrBook;
};

TEST_F(WorkbookDocument, ElementsItemsAndKeys)
{
    m_ptrBook->Set_strName("Book");
    MakeAlphaBeta(*m_ptrBook);
    KelElement objRoot;
    // The name passed in does not name the root: saving as "whatever" still gives m_objWorkbook.
    EXPECT_EQ(m_ptrBook->Save(&objRoot, "whatever", true), 1);
    EXPECT_EQ(objRoot.Get_strName(), "m_objWorkbook");
    EXPECT_EQ(SubNames(&objRoot), (std::vector<std::string>{"m_strName", "m_intNumSheets", "m_mapSheets"}));
    EXPECT_EQ(Value(&objRoot, "m_strName"), "Book");
    EXPECT_EQ(Value(&objRoot, "m_intNumSheets"), "0") << "CountSheets was never called";
    KelElement* ptrMap = objRoot.GetSubElement("m_mapSheets");
    // The map starts with a type entry, so the items begin at the second sub-element. It is better
    // to find them by their IT_ name than by position.
    ASSERT_EQ(SubNames(ptrMap), (std::vector<std::string>{"m_objType", "IT_0", "IT_1"}));
    const char* arrNames[] = {"Alpha", "Beta"};
    for (unsigned int i = 0; i < 2; ++i) {
        KelElement* ptrItem = ptrMap->GetSubElement("IT_" + std::to_string(i));
        EXPECT_EQ(SubNames(ptrItem), (std::vector<std::string>{"m_objKey", "m_objSheet"}));
        EXPECT_EQ(Value(ptrItem->GetSubElement("m_objKey"), "m_lngX"), std::to_string(i));
        EXPECT_EQ(Value(ptrItem->GetSubElement("m_objSheet"), "m_strName"), arrNames[i]);
    }
    // The count is the one last taken, not the one at saving time.
    EXPECT_EQ(m_ptrBook->CountSheets(), 2);
    // A third sheet after the last count makes the two numbers differ: the tree now holds three
    // items while m_intNumSheets still says 2. The items, not that value, tell how many sheets
    // were saved.
    m_ptrBook->CreateSheet();
    KelElement objLater;
    m_ptrBook->Save(&objLater, "m_objWorkbook", true);
    EXPECT_EQ(Value(&objLater, "m_intNumSheets"), "2");
    // Four entries are the type entry and three items.
    EXPECT_EQ(SubNames(objLater.GetSubElement("m_mapSheets")).size(), 4u);
    // A null element gives 0, which differs from the 1 of a success and the -1 of a refused tree.
    EXPECT_EQ(m_ptrBook->Save(nullptr, "m_objWorkbook", true), 0);
    EXPECT_EQ(m_ptrBook->Load(nullptr, "m_objWorkbook"), 0);
}

// Through the file commands: Save As, then Open in a new view, twice.
TEST_F(WorkbookDocument, AlphaBetaRoundTripThroughTheFileCommands)
{
    const std::string strPath = m_objDir.file("book.xml");
    // The ampersand, quotes and angle brackets all have a meaning in markup, so the name comes
    // back intact only if writing and reading agree on how to escape them.
    m_ptrBook->Set_strName("R&D \"<x>\"");
    MakeAlphaBeta(*m_ptrBook);
    SaveAs(*m_ptrBook, strPath);
    EXPECT_EQ(m_ptrBook->Get_strFilePath(), strPath);
    const std::string strText = ReadFile(strPath);
    std::string strExpected;
    {
        KelElement objRoot;
        // The expected text comes from a second save of the same workbook, so it must be made
        // before anything changes there. This compares the file with the writer, not with a fixed
        // format.
        m_ptrBook->Save(&objRoot, "m_objWorkbook", true);
        KEL::KelXDLWriter().SaveXDLTree(&objRoot, strExpected, true);
    }
    EXPECT_EQ(strText, strExpected) << "the file holds the writer's text as it is";

    // The first workbook stays alive with its own Alpha and Beta, so the load has to keep these
    // names even though other sheets already bear them.
    KvWorkbookView objOther;
    Open(objOther, strPath);
    EXPECT_EQ(objOther.Get_strFilePath(), strPath);
    EXPECT_EQ(objOther.Get_strName(), "R&D \"<x>\"");
    EXPECT_EQ(Captions(objOther), (std::vector<std::string>{"Alpha", "Beta"}));
    ExpectAlphaBeta(objOther, 0);
    // Open appends and never asks.
    Open(objOther, strPath);
    // Two sheets plus two from the second Open make four, and the new pair starts at index 2.
    EXPECT_EQ(objOther.CountSheets(), 4);
    EXPECT_EQ(Captions(objOther), (std::vector<std::string>{"Alpha", "Beta", "Alpha", "Beta"}));
    ExpectAlphaBeta(objOther, 2);
    EXPECT_TRUE(kvp::testing::TakeMessageBoxes().empty());

    const std::vector<kvp::testing::FileDialogRecord> vecDialogs = kvp::testing::TakeFileDialogRecords();
    ASSERT_EQ(vecDialogs.size(), 3u);
    // The records come in the order of the commands: one Save As, then two Opens.
    const std::vector<bool> vecSave{true, false, false};
    for (size_t i = 0; i < vecDialogs.size(); ++i) {
        EXPECT_EQ(vecDialogs[i].save, vecSave[i]);
        ASSERT_EQ(vecDialogs[i].filters.size(), 2u);
        EXPECT_EQ(vecDialogs[i].filters[0].first, "All");
        EXPECT_EQ(vecDialogs[i].filters[1].first, "KvWorkbook");
    }
}

TEST_F(WorkbookDocument, CancelledSaveAsLeavesThePathEmpty)
{
    m_ptrBook->CreateSheet();
    kvp::testing::QueueFileDialogCancel();
    m_ptrBook->OnFileSaveAs_Click();
    EXPECT_EQ(m_ptrBook->Get_strFilePath(), "");
    // Save without a path opens a dialog as Save As does, so it needs an answer of its own. The
    // two cancels match the two records counted below.
    kvp::testing::QueueFileDialogCancel();
    m_ptrBook->OnFileSave_Click();
    EXPECT_EQ(kvp::testing::TakeFileDialogRecords().size(), 2u) << "the next Save asks again";
    EXPECT_EQ(m_ptrBook->Get_strFilePath(), "");
    EXPECT_TRUE(std::filesystem::is_empty(m_objDir.path()));
    EXPECT_TRUE(kvp::testing::TakeMessageBoxes().empty());
}

// New forgets the file, so Save asks; deleting all sheets alone keeps it.
TEST_F(WorkbookDocument, NewForgetsTheFileDeleteAllKeepsIt)
{
    const std::string strPath = m_objDir.file("kept.xml");
    m_ptrBook->Set_strName("Kept");
    for (int i = 0; i < 4; ++i)
        m_ptrBook->CreateSheet();
    SaveAs(*m_ptrBook, strPath);
    const std::string strSaved = ReadFile(strPath);
    m_ptrBook->DeleteAllSheets();
    EXPECT_EQ(m_ptrBook->GetSheetBar()->CountTabs(), 0);
    EXPECT_EQ(m_ptrBook->CountSheets(), 0);
    EXPECT_EQ(m_ptrBook->Get_strFilePath(), strPath);
    EXPECT_EQ(m_ptrBook->Get_strName(), "Kept");

    m_ptrBook->CreateSheet();
    // New drops the sheets and the path but not the workbook's name, which is still "Kept"
    // afterwards.
    m_ptrBook->OnFileNew_Click();
    EXPECT_EQ(m_ptrBook->CountSheets(), 0);
    EXPECT_EQ(m_ptrBook->Get_strFilePath(), "");
    EXPECT_EQ(m_ptrBook->Get_strName(), "Kept");
    // Throws away the record of the first Save As, so that the count of one below belongs to Save
    // alone.
    kvp::testing::TakeFileDialogRecords();
    kvp::testing::QueueFileDialogCancel();
    m_ptrBook->OnFileSave_Click();
    EXPECT_EQ(kvp::testing::TakeFileDialogRecords().size(), 1u);
    // The cancelled Save must not have fallen back to the old path, so the file still has the text
    // from before the sheets were deleted.
    EXPECT_EQ(ReadFile(strPath), strSaved);
}

// Files that are no complete workbook: a message naming the file, and the
// workbook with its sheets, name and path as it was; Save then writes to
// the old path.
TEST_F(WorkbookDocument, RefusedFilesChangeNothing)
{
    kvtest::RunWithWatchdog([this] {
        const std::string strPath = m_objDir.file("good.xml");
        m_ptrBook->Set_strName("Good");
        m_ptrBook->CreateSheet()->SetText(1, 1, "kept");
        SaveAs(*m_ptrBook, strPath);
        const std::string strGood = ReadFile(strPath);
        ASSERT_GT(strGood.size(), 100u);
        std::string strSheetFile;
        {
            // This gives well-formed text whose root is a sheet and not a workbook, so only a
            // check of the root can turn it down.
            KvSheetView objSheet;
            objSheet.Resize(5, 5);
            KelElement objRoot;
            objSheet.Save(&objRoot, "m_objSheet", true);
            KEL::KelXDLWriter().SaveXDLTree(&objRoot, strSheetFile, true);
        }
        std::string strHuge = strGood;
        // The "<" at the end ties the match to exactly 50, the row count of a new sheet; without
        // it 500 would match as well. The assertion below stops the case from running on unchanged
        // text.
        const std::string strRows = "<m_lngRowCount>50<";
        const size_t uintRows = strHuge.find(strRows);
        ASSERT_NE(uintRows, std::string::npos);
        strHuge.replace(uintRows, strRows.size(), "<m_lngRowCount>100000000<");
        // A size sets a sparse file of that many bytes instead of the text.
        const struct {
            const char* szName;
            std::string strText;
            // A negative size leaves the written text alone. The large case is 67108865 bytes,
            // which truncate fills with zeros without writing them out.
            off_t lngSize;
        } arrCases[] = {
            {"empty", "", 0},
            {"64 MiB + 1", "", 64 * 1024 * 1024 + 1},
            {"no markup", "just words", -1},
            {"sheet file", strSheetFile, -1},
            {"truncated", strGood.substr(0, strGood.size() / 2), -1},
            {"without its close tag", strGood.substr(0, strGood.rfind("</m_objWorkbook>")), -1},
            {"a sheet of 10^8 rows", strHuge, -1},
        };
        for (const auto& objCase : arrCases) {
            const std::string strBad = m_objDir.file(std::string("bad ") + objCase.szName + ".xml");
            WriteFile(strBad, objCase.strText);
            if (objCase.lngSize >= 0) {
                ASSERT_EQ(truncate(strBad.c_str(), objCase.lngSize), 0);
            }
            Open(*m_ptrBook, strBad);
            EXPECT_EQ(m_ptrBook->CountSheets(), 1) << objCase.szName;
            EXPECT_EQ(m_ptrBook->GetSheetPtr(0)->GetText(1, 1), "kept") << objCase.szName;
            EXPECT_EQ(m_ptrBook->Get_strName(), "Good") << objCase.szName;
            EXPECT_EQ(m_ptrBook->Get_strFilePath(), strPath) << objCase.szName;
            const std::vector<kvp::testing::MessageBoxRecord> vecBoxes = kvp::testing::TakeMessageBoxes();
            // The boxes are taken inside the loop, so each case has to give exactly one of its
            // own.
            ASSERT_EQ(vecBoxes.size(), 1u) << objCase.szName;
            EXPECT_NE(vecBoxes[0].type & MB_ICONERROR, 0u) << objCase.szName;
            EXPECT_NE(vecBoxes[0].text.find(strBad), std::string::npos) << objCase.szName;
        }
        // A missing file does not pass the open dialog.
        Open(*m_ptrBook, m_objDir.file("missing.xml"));
        EXPECT_TRUE(kvp::testing::TakeMessageBoxes().empty());
        EXPECT_EQ(m_ptrBook->CountSheets(), 1);
        EXPECT_EQ(m_ptrBook->Get_strFilePath(), strPath);
        // The new name makes this save differ from the first one, so finding it in the file proves
        // that the file was written again.
        m_ptrBook->Set_strName("Changed");
        m_ptrBook->OnFileSave_Click();
        EXPECT_NE(ReadFile(strPath).find("Changed"), std::string::npos);
        // One Save As, seven bad files and the missing one make nine dialogs, which is 2 + 7. The
        // last Save adds none.
        EXPECT_EQ(kvp::testing::TakeFileDialogRecords().size(), 2u + std::size(arrCases))
            << "Save writes to the old path without asking";
    });
}

// A failed write is reported, the path stays, and the old file is kept;
// a good one keeps the file's mode and leaves no temporary.
TEST_F(WorkbookDocument, FailedWritesAreReported)
{
    const std::string strPath = m_objDir.file("book.xml");
    m_ptrBook->CreateSheet();
    SaveAs(*m_ptrBook, strPath);
    ASSERT_EQ(chmod(strPath.c_str(), 0640), 0);
    m_ptrBook->OnFileSave_Click();
    struct stat objStat {};
    ASSERT_EQ(stat(strPath.c_str(), &objStat), 0);
    EXPECT_EQ(objStat.st_mode & 0777, 0640u);
    // Counting the folder's entries finds a leftover under whatever name it has: only book.xml may
    // be there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_objDir.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(kvp::testing::TakeMessageBoxes().empty());

    // A write cut short by the file size limit keeps the old file whole.
    const std::string strOld = ReadFile(strPath);
    // Changes what would be saved, so that finding the old text later shows the cut write did not
    // replace the file.
    m_ptrBook->GetSheetPtr(0)->SetText(1, 1, "new");
    {
        struct sigaction objIgnore {};
        struct sigaction objOldAction {};
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the save can report.
        objIgnore.sa_handler = SIG_IGN;
        ASSERT_EQ(sigaction(SIGXFSZ, &objIgnore, &objOldAction), 0);
        struct rlimit objOldLimit {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &objOldLimit), 0);
        struct rlimit objLimit = objOldLimit;
        // Only the soft limit is lowered, because a process may raise that again up to the hard
        // limit. Half the old size is sure to cut the new text, which is about as long.
        objLimit.rlim_cur = strOld.size() / 2;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &objLimit), 0);
        m_ptrBook->OnFileSave_Click();
        // The limit holds for the whole process, so it is put back before any check that could
        // write output. No assertion may come between setting and restoring it, as it could leave
        // early.
        setrlimit(RLIMIT_FSIZE, &objOldLimit);
        sigaction(SIGXFSZ, &objOldAction, nullptr);
    }
    EXPECT_EQ(ReadFile(strPath), strOld);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_objDir.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary is left";
    std::vector<kvp::testing::MessageBoxRecord> vecCut = kvp::testing::TakeMessageBoxes();
    ASSERT_EQ(vecCut.size(), 1u);
    EXPECT_NE(vecCut[0].type & MB_ICONERROR, 0u);
    EXPECT_NE(vecCut[0].text.find(strPath), std::string::npos);

    // A folder that is a file: nothing can be written there.
    const std::string strNowhere = strPath + "/inside.xml";
    SaveAs(*m_ptrBook, strNowhere);
    // Save As takes over the new path only once the write has worked.
    EXPECT_EQ(m_ptrBook->Get_strFilePath(), strPath);
    const std::vector<kvp::testing::MessageBoxRecord> vecBoxes = kvp::testing::TakeMessageBoxes();
    ASSERT_EQ(vecBoxes.size(), 1u);
    EXPECT_NE(vecBoxes[0].type & MB_ICONERROR, 0u);
    EXPECT_NE(vecBoxes[0].text.find(strNowhere), std::string::npos);
}

// Every item is checked before the first sheet is made: too many sheets
// or one sheet the sheet view would refuse leave the workbook as it was.
TEST_F(WorkbookDocument, TooManySheetsOrABadSheetRefusedBeforeAnySheet)
{
    kvtest::RunWithWatchdog([this] {
        for (int i = 0; i < 4; ++i)
            m_ptrBook->CreateSheet();
        m_ptrBook->Set_strName("Four");
        // Builds a workbook tree with bare items and without m_intNumSheets, so Load has to go by
        // the items themselves. The caller owns the root and may add to the items before loading.
        auto Items = [](int intCount) {
            auto ptrRoot = std::make_unique<KelElement>();
            ptrRoot->Set_strName("m_objWorkbook");
            AddValue(ptrRoot.get(), "m_strName", "Other");
            KelElement* ptrMap = AddValue(ptrRoot.get(), "m_mapSheets", "");
            for (int i = 0; i < intCount; ++i)
                ptrMap->AddSubElement()->Set_strName("IT_" + std::to_string(i));
            return ptrRoot;
        };
        auto ExpectUnchanged = [this](const std::string& strCase) {
            EXPECT_EQ(m_ptrBook->CountSheets(), 4) << strCase;
            EXPECT_EQ(m_ptrBook->GetSheetBar()->CountTabs(), 4) << strCase;
            EXPECT_EQ(m_ptrBook->Get_strName(), "Four") << strCase;
            // Asks the shared sheet server as well as the workbook, so a first sheet that was made
            // and registered before the refusal would show up here.
            EXPECT_FALSE(KvSheetServer::GetServerPtr()->DoesSheetExist("FirstOfTwo")) << strCase;
        };
        // Both oversized trees would end at 65 sheets: 61 added to 4 here, 65 added to none below.
        // So the sheets already there count towards the limit.
        auto ptrSixtyOne = Items(61);
        EXPECT_EQ(m_ptrBook->Load(ptrSixtyOne.get(), "m_objWorkbook"), -1);
        ExpectUnchanged("61 added to 4");
        KvWorkbookView objEmpty;
        auto ptrSixtyFive = Items(65);
        EXPECT_EQ(objEmpty.Load(ptrSixtyFive.get(), "m_objWorkbook"), -1);
        EXPECT_EQ(objEmpty.CountSheets(), 0);
        EXPECT_EQ(objEmpty.Get_strName(), "");

        // A good sheet first, then one the sheet would refuse.
        const struct {
            const char* szCase;
            // A null pointer leaves the element out of the tree, which is not the same as an empty
            // value. 4294967296 is 2^32 and would become 0 if cut to 32 bits, while "5x" would
            // pass as 5 in a parser that stops at the first non-digit.
            const char* szRows;
            // In the 65536 x 65537 case each count fits 32 bits but the product, 4295032832, does
            // not: cut to 32 bits it would look like 65536 cells.
            const char* szCols;
            // Number of cell items to add. 26 is one more than the 25 cells of a 5 x 5 sheet.
            int intItems;
        } arrBad[] = {
            {"10^8 rows", "100000000", "5", 0},
            {"no row count", nullptr, "5", 0},
            {"a count beyond 32 bits", "4294967296", "5", 0},
            {"65536 x 65537", "65536", "65537", 0},
            {"a count that is no number", "5x", "5", 0},
            {"26 items in 5 x 5", "5", "5", 26},
        };
        for (const auto& objBad : arrBad) {
            auto ptrRoot = Items(2);
            KelElement* ptrMap = ptrRoot->GetSubElement("m_mapSheets");
            KelElement* ptrGood = AddValue(ptrMap->GetSubElement(0u), "m_objSheet", "");
            AddValue(ptrGood, "m_strName", "FirstOfTwo");
            AddValue(ptrGood, "m_lngRowCount", "5");
            AddValue(ptrGood, "m_lngColCount", "5");
            KelElement* ptrBad = AddValue(ptrMap->GetSubElement(1u), "m_objSheet", "");
            if (objBad.szRows)
                AddValue(ptrBad, "m_lngRowCount", objBad.szRows);
            AddValue(ptrBad, "m_lngColCount", objBad.szCols);
            KelElement* ptrCells = AddValue(ptrBad, "m_mapCells", "");
            for (int i = 0; i < objBad.intItems; ++i)
                ptrCells->AddSubElement()->Set_strName("IT_" + std::to_string(i));
            EXPECT_EQ(m_ptrBook->Load(ptrRoot.get(), "m_objWorkbook"), -1) << objBad.szCase;
            ExpectUnchanged(objBad.szCase);
        }

        // The good one alone loads.
        auto ptrGoodOnly = Items(1);
        KelElement* ptrGood = AddValue(ptrGoodOnly->GetSubElement("m_mapSheets")->GetSubElement(0u), "m_objSheet", "");
        AddValue(ptrGood, "m_strName", "Good");
        AddValue(ptrGood, "m_lngRowCount", "7");
        AddValue(ptrGood, "m_lngColCount", "5");
        EXPECT_EQ(m_ptrBook->Load(ptrGoodOnly.get(), "m_objWorkbook"), 1);
        // The refused loads left four sheets, so this one is the fifth and has index 4.
        ASSERT_EQ(m_ptrBook->CountSheets(), 5);
        EXPECT_EQ(m_ptrBook->GetSheetPtr(4)->Get_strName(), "Good");
        EXPECT_EQ(m_ptrBook->GetSheetPtr(4)->CountRows(), 7);

        // An item without a sheet adds an empty one of 50 x 25.
        auto ptrOne = Items(1);
        EXPECT_EQ(m_ptrBook->Load(ptrOne.get(), "m_objWorkbook"), 1);
        // A load that works also takes over the tree's name, so "Four" is gone.
        EXPECT_EQ(m_ptrBook->Get_strName(), "Other");
        ASSERT_EQ(m_ptrBook->CountSheets(), 6);
        EXPECT_EQ(m_ptrBook->GetSheetPtr(5)->CountRows(), 50);
        EXPECT_EQ(m_ptrBook->GetSheetPtr(5)->CountColumns(), 25);
        EXPECT_EQ(m_ptrBook->GetSheetPtr(5)->Get_strName(), "NewSheet");
    });
}

// Real window messages on a headless dialog: the "SHEET" tab and Add give
// a sheet whose cells paint; the "FILE" tab and Save write the file.
TEST(WorkbookWindow, AddAndSaveThroughRealMessages)
{
    // The folder is outside the lambda so that it outlives the dialog and the workbook in it.
    kvtest::TempDir objDir;
    kvp::testing::ClearDialogScript();
    kvtest::RunWithWatchdog([&objDir] {
        KV::KvGui::KvDialog objDialog;
        objDialog.Set_objFrame(KvRectI(0, 599, 0, 599));
        auto* ptrBook = new KvWorkbookView(&objDialog);
        ptrBook->Set_objFrame(KvRectI(0, 599, 0, 599));
        objDialog.AddSubWidget(ptrBook);
        HWND hwnd = objDialog.Get_winID();
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        auto Click = [hwnd](const KvPoint3DI& objAt) {
            // Widget positions are relative to the window while the injected mouse wants screen
            // positions, hence the conversion. Waiting for idle after the release lets the command
            // finish before the next step looks at its result.
            POINT objPoint{static_cast<LONG>(objAt.x), static_cast<LONG>(objAt.y)};
            ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
            ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
            ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
            ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        };
        KvTabBar* ptrRibbon = ptrBook->GetRibbonBar();
        auto TabAt = [&](int intTab) {
            KvPoint3DI objAt;
            // Widget state is read as work sent to the event manager, not directly from the test.
            // The call must have run the work before it returns, as objAt is filled by reference
            // and used right after.
            objDialog.GetEventManager()->SendWork([&] {
                const KvPoint3DI objOffset = ptrRibbon->RequestOffset();
                const KvPoint3DI objCentre = ptrRibbon->AtTabPageRect(intTab).Center();
                objAt = KvPoint3DI(objOffset.x + objCentre.x, objOffset.y + objCentre.y, 0);
            });
            return objAt;
        };
        // The n-th button of a ribbon page.
        auto ButtonAt = [&](int intPage, unsigned int uintButton) {
            KvPoint3DI objAt;
            objDialog.GetEventManager()->SendWork([&] {
                KV::KvCore::KvWidget* ptrButton = ptrRibbon->AtTabPage(intPage)->AtSubWidget(uintButton);
                const KvPoint3DI objOffset = ptrButton->RequestOffset();
                const KvPoint3DI objCentre = ptrButton->Get_objFrame().Center();
                objAt = KvPoint3DI(objOffset.x + objCentre.x, objOffset.y + objCentre.y, 0);
            });
            return objAt;
        };

        // The page has to be shown before its button is clicked, so the tab comes first. The
        // button's position is worked out only after that click is done.
        Click(TabAt(1));
        Click(ButtonAt(1, 0));
        KvSheetView* ptrSheet = nullptr;
        std::string strCaption;
        KvPoint3DI objCell;
        objDialog.GetEventManager()->SendWork([&] {
            ptrSheet = ptrBook->GetSheetPtr(0);
            // With any other number of tabs the caption stays empty and the comparison below
            // fails, rather than reading a page that may not exist.
            if (ptrBook->GetSheetBar()->CountTabs() == 1)
                strCaption = ptrBook->GetSheetBar()->AtTabPage(0)->Get_strText();
            if (ptrSheet) {
                const KvPoint3DI objOffset = ptrSheet->RequestOffset();
                const KvRectI objRect = ptrSheet->GetCellRect(1, 1);
                objCell = KvPoint3DI(objOffset.x + objRect.xMin, objOffset.y + objRect.yMin + 25, 0);
            }
        });
        ASSERT_NE(ptrSheet, nullptr);
        EXPECT_EQ(strCaption, "NewSheet");
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        // R1C1 is white inside, with the grey headers beside it.
        int intWhite = 0;
        // The sampled area is 15 rows by 40 columns, 600 pixels. Asking for more than 400 white
        // ones leaves room for other pixels inside the cell.
        for (long y = objCell.y + 5; y < objCell.y + 20; ++y)
            for (long x = objCell.x + 5; x < objCell.x + 45; ++x)
                intWhite += kvp::testing::WindowPixel(hwnd, static_cast<int>(x), static_cast<int>(y)) ==
                            RGB(255, 255, 255);
        EXPECT_GT(intWhite, 400);
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, static_cast<int>(objCell.x - 10), static_cast<int>(objCell.y + 10)),
                  RGB(200, 200, 200));

        const std::string strPath = objDir.file("clicked.xml");
        // The workbook has no path yet, so Save will ask and needs this answer before the clicks.
        kvp::testing::QueueFileDialogAnswer(strPath);
        Click(TabAt(0));
        Click(ButtonAt(0, 2));
        std::string strFilePath;
        objDialog.GetEventManager()->SendWork([&] { strFilePath = ptrBook->Get_strFilePath(); });
        EXPECT_EQ(strFilePath, strPath);
        EXPECT_NE(ReadFile(strPath).find("<m_objWorkbook>"), std::string::npos);
        kvp::testing::ResetInput();
        objDialog.Close();
        // The workbook was made with new and handed to the dialog, so it is removed through the
        // dialog while that still exists.
        objDialog.DeleteAllSubWidgets();
    });
    // A failed ASSERT_ leaves only the lambda, so this still runs and the script is empty for the
    // next test.
    kvp::testing::ClearDialogScript();
}

} // namespace
