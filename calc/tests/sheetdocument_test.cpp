// Sheet documents: the checked file helper shared with workbook documents,
// the sheet element written and read by Save and Load, and the file
// commands of the sheet view's menus with scripted dialogs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../gui/tests/WindowRoot.h"
#include "KvDocumentFile.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelHasSlots.h"
#include "kelbase/KelXDLWriter.h"
#include "kvcalc/KvCalcCell.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvMenu.h"
#include "kvplatform/testing.h"
#include "kvplatform/testing_services.h"
#include "kvplatform/win32.h"
#include "kvtest/TempDir.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCalc;
using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;

namespace {

// Tests sheet documents from the bottom up: first the functions that read, write and parse a
// document file, then the signal a view sends before its cells go, and last the Save, Load and
// menu commands of a view. The commands run without a user, because file dialogs and message boxes
// take their answers from a queue that has to be filled before the command starts. Refusals are
// checked by comparing file bytes, folder listings or a snapshot of the sheet before and after.
// The environment registered here is owned by gtest, which sets it up before the first test, so
// nothing else may delete it.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

// Since the old file is removed first, its mode is lost too; a test that needs a certain mode sets
// it after this call.
void WriteBytes(const std::string& strPath, const std::string& strText)
{
    // A new file each time: ext4 flushes a truncated file as it closes,
    // which would make the many files of a table slow.
    ::unlink(strPath.c_str());
    std::ofstream objOut(strPath, std::ios::binary | std::ios::trunc);
    objOut << strText;
}

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// without an exception.
std::string ReadBytes(const std::string& strPath)
{
    std::ifstream objIn(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(objIn), std::istreambuf_iterator<char>());
}

// Every name in the folder: a write leaves no temporary behind.
std::vector<std::string> Names(const std::string& strFolder)
{
    std::vector<std::string> vecNames;
    for (const auto& objEntry : std::filesystem::directory_iterator(strFolder))
        vecNames.push_back(objEntry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared
    // with a fixed list.
    std::sort(vecNames.begin(), vecNames.end());
    return vecNames;
}

// Follows symbolic links and returns the permission bits, including set-user-ID, set-group-ID and
// sticky. A path that cannot be examined gives 0.
mode_t ModeOf(const std::string& strPath)
{
    struct stat objStat {};
    return ::stat(strPath.c_str(), &objStat) == 0 ? (objStat.st_mode & 07777) : 0;
}

} // namespace

// ---- the file helper ----

TEST(DocumentFile, ReadsOnlyRegularFilesOfBoundedSize)
{
    kvtest::TempDir objDir;
    WriteBytes(objDir.file("good.xml"), "<a>\r\n1</a>\n");
    // Opening a FIFO for reading can block until a writer appears, so the reader has to refuse it
    // without waiting.
    ASSERT_EQ(::mkfifo(objDir.file("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(objDir.file("folder").c_str(), 0700), 0);
    // A relative link target is resolved from the folder of the link, so this one points at
    // good.xml beside it.
    ASSERT_EQ(::symlink("good.xml", objDir.file("link").c_str()), 0);
    {
        // Sparse: one byte over the limit without writing 64 MiB.
        const int intFd = ::open(objDir.file("large").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(intFd, 0);
        ASSERT_EQ(::ftruncate(intFd, static_cast<off_t>(MAX_DOCUMENT_BYTES + 1)), 0);
        ::close(intFd);
        // Exactly the limit, to pair with the file one byte above it: the first has to be read and
        // the second refused.
        WriteBytes(objDir.file("limit"), std::string(MAX_DOCUMENT_BYTES, 'x'));
    }
    // The expected text is the content when the read succeeds and the error message when it fails.
    struct Case {
        const char* szName;
        bool blnRead;
        std::string strWant;
    };
    const std::vector<Case> vecCases = {
        {"good.xml", true, "<a>\r\n1</a>\n"},
        {"link", true, "<a>\r\n1</a>\n"},
        {"missing", false, std::strerror(ENOENT)},
        {"folder", false, "not a regular file"},
        {"fifo", false, "not a regular file"},
        {"large", false, "larger than 64 MiB"},
    };
    // A read that hangs, for example on the FIFO, ends the test through the watchdog instead of
    // stalling the run.
    kvtest::RunWithWatchdog([&] {
        for (const Case& objCase : vecCases) {
            // The marker shows that a failed read leaves the caller's text untouched.
            std::string strText = "kept";
            std::string strError;
            EXPECT_EQ(ReadDocumentFile(objDir.file(objCase.szName), strText, strError), objCase.blnRead)
                << objCase.szName;
            EXPECT_EQ(objCase.blnRead ? strText : strError, objCase.strWant) << objCase.szName;
            if (!objCase.blnRead) {
                EXPECT_EQ(strText, "kept") << objCase.szName;
            }
        }
        std::string strText;
        std::string strError;
        EXPECT_TRUE(ReadDocumentFile(objDir.file("limit"), strText, strError)) << strError;
        EXPECT_EQ(strText.size(), MAX_DOCUMENT_BYTES);
    });
}

TEST(DocumentFile, WriteReplacesAndKeepsModeWithoutTemporary)
{
    kvtest::TempDir objDir;
    const std::string strPath = objDir.file("sheet.xml");
    std::string strError;
    ASSERT_TRUE(WriteDocumentFile(strPath, "first\n", strError)) << strError;
    EXPECT_EQ(ReadBytes(strPath), "first\n");
    // Sets a mode that differs from the one the file was created with, so that the second write
    // has something to preserve.
    ASSERT_EQ(::chmod(strPath.c_str(), 0640), 0);
    ASSERT_TRUE(WriteDocumentFile(strPath, "second\r\nline\n", strError)) << strError;
    EXPECT_EQ(ReadBytes(strPath), "second\r\nline\n");
    EXPECT_EQ(ModeOf(strPath), 0640u);
    // The document is the only name left, so neither write leaves a helper file in the folder.
    EXPECT_EQ(Names(objDir.path()), std::vector<std::string>({"sheet.xml"}));
}

TEST(DocumentFile, WriteThroughLinkReplacesTheTarget)
{
    kvtest::TempDir objDir;
    ASSERT_EQ(::mkdir(objDir.file("real").c_str(), 0700), 0);
    const std::string strTarget = objDir.file("real/doc.xml");
    WriteBytes(strTarget, "old");
    ASSERT_EQ(::chmod(strTarget.c_str(), 0604), 0);
    ASSERT_EQ(::symlink("real/doc.xml", objDir.file("link.xml").c_str()), 0);
    // The target of this link does not exist yet; writing through the link has to create it.
    ASSERT_EQ(::symlink("real/new.xml", objDir.file("dangling.xml").c_str()), 0);
    std::string strError;
    ASSERT_TRUE(WriteDocumentFile(objDir.file("link.xml"), "new", strError)) << strError;
    ASSERT_TRUE(WriteDocumentFile(objDir.file("dangling.xml"), "made", strError)) << strError;
    // Both names must still be links. A write that replaced the name it was given would turn them
    // into regular files and leave the old target unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(objDir.file("link.xml")));
    EXPECT_TRUE(std::filesystem::is_symlink(objDir.file("dangling.xml")));
    EXPECT_EQ(ReadBytes(strTarget), "new");
    EXPECT_EQ(ModeOf(strTarget), 0604u);
    EXPECT_EQ(ReadBytes(objDir.file("real/new.xml")), "made");
    // Listing the target's folder shows that the new file was made there and that no temporary
    // stayed beside it.
    EXPECT_EQ(Names(objDir.file("real")), std::vector<std::string>({"doc.xml", "new.xml"}));
}

TEST(DocumentFile, RefusedWritesLeaveEverythingAsItWas)
{
    kvtest::TempDir objDir;
    std::string strError;
    ASSERT_EQ(::mkdir(objDir.file("folder").c_str(), 0700), 0);
    // An existing folder is refused by its type, with a message of the helper's own instead of a
    // system error text.
    EXPECT_FALSE(WriteDocumentFile(objDir.file("folder"), "x", strError));
    EXPECT_EQ(strError, "not a regular file");
    const std::string strPath = objDir.file("doc.xml");
    WriteBytes(strPath, "old");
    // The size is refused before the old file is touched: one byte over the limit leaves "old" in
    // place.
    EXPECT_FALSE(WriteDocumentFile(strPath, std::string(MAX_DOCUMENT_BYTES + 1, 'x'), strError));
    EXPECT_EQ(strError, "larger than 64 MiB");
    EXPECT_EQ(ReadBytes(strPath), "old");
    // The folders on the way to the file are not created; the system's error text is passed on.
    EXPECT_FALSE(WriteDocumentFile(objDir.file("nofolder/doc.xml"), "x", strError));
    EXPECT_EQ(strError, std::strerror(ENOENT));
    EXPECT_EQ(Names(objDir.path()), std::vector<std::string>({"doc.xml", "folder"}));
}

// Runs fnWrite in a child process (its limits and identity stay there) and
// returns what it reported: the write's error text, "written" on success.
template <class F>
std::string WriteInChild(F&& fnWrite)
{
    // The pipe carries the outcome back, since the child's variables are separate copies that the
    // parent cannot see.
    int arrPipe[2];
    if (::pipe(arrPipe) != 0)
        return "no pipe";
    // After a failed fork the parent still closes its write end, so the read loop ends at once and
    // the status check below returns "child failed".
    const pid_t intChild = ::fork();
    if (intChild == 0) {
        ::close(arrPipe[0]);
        std::string strError;
        const std::string strSaid = fnWrite(strError) ? std::string("written") : strError;
        // The child leaves through _exit, which skips exit handlers and stdio flushing, so it
        // neither finishes the test program a second time nor repeats buffered output.
        const ssize_t intSent = ::write(arrPipe[1], strSaid.data(), strSaid.size());
        ::_exit(intSent < 0 ? 1 : 0);
    }
    ::close(arrPipe[1]);
    std::string strSaid;
    char szBuffer[256];
    // Reads until the pipe reports its end. That happens only when no write end is open any more,
    // which is why the parent closes its own copy first.
    for (ssize_t intRead; (intRead = ::read(arrPipe[0], szBuffer, sizeof(szBuffer))) > 0;)
        strSaid.append(szBuffer, static_cast<size_t>(intRead));
    ::close(arrPipe[0]);
    int intStatus = 0;
    // The conditions are tested from left to right, so the status is examined only after waitpid
    // has filled it in.
    if (intChild < 0 || ::waitpid(intChild, &intStatus, 0) != intChild || !WIFEXITED(intStatus) ||
        WEXITSTATUS(intStatus) != 0)
        return "child failed";
    return strSaid;
}

TEST(DocumentFile, ReadOnlyFolderGetsNothing)
{
    kvtest::TempDir objDir;
    const std::string strFolder = objDir.file("locked");
    // The child may run under another user, which needs search permission on the outer folder to
    // reach the locked one.
    ASSERT_EQ(::chmod(objDir.path().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(strFolder.c_str(), 0755), 0);
    WriteBytes(strFolder + "/doc.xml", "old");
    // The file itself is writable by everybody, so the refusal has to come from the folder's mode
    // and not from the file's.
    ASSERT_EQ(::chmod((strFolder + "/doc.xml").c_str(), 0666), 0);
    // Without write permission no entry can be added, replaced or removed. The mode goes back to
    // 0700 at the end so that the folder can be emptied again.
    ASSERT_EQ(::chmod(strFolder.c_str(), 0555), 0);
    for (const char* szName : {"/doc.xml", "/other.xml"}) {
        // The group is given up before the user, because a process that is no longer root may not
        // change its group.
        const std::string strSaid = WriteInChild([&](std::string& strError) {
            // Root writes into any folder: the child gives that up first.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                strError = "could not drop root";
                return false;
            }
            return WriteDocumentFile(strFolder + szName, "new", strError);
        });
        // Both the existing file and the new name fail with the same permission error.
        EXPECT_EQ(strSaid, std::strerror(EACCES)) << szName;
    }
    EXPECT_EQ(Names(strFolder), std::vector<std::string>({"doc.xml"}));
    EXPECT_EQ(ReadBytes(strFolder + "/doc.xml"), "old");
    ::chmod(strFolder.c_str(), 0700);
}

TEST(DocumentFile, FileSizeLimitKeepsTheOldFile)
{
    kvtest::TempDir objDir;
    const std::string strPath = objDir.file("doc.xml");
    const std::string strOld = "<old>kept byte for byte</old>\n";
    WriteBytes(strPath, strOld);
    const std::string strSaid = WriteInChild([&](std::string& strError) {
        // The write fails with EFBIG instead of the signal ending the child.
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit of 4096 bytes lies far below the 100000 that are written, so the write breaks
        // off part way. It applies to the child only.
        struct rlimit objLimit {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &objLimit);
        return WriteDocumentFile(strPath, std::string(100000, 'n'), strError);
    });
    EXPECT_EQ(strSaid, std::strerror(EFBIG));
    // The failure comes after writing has begun, so the intact old bytes show that the new text
    // does not go straight into the existing file.
    EXPECT_EQ(ReadBytes(strPath), strOld);
    EXPECT_EQ(Names(objDir.path()), std::vector<std::string>({"doc.xml"}));
}

TEST(DocumentFile, ParseTakesOnlyCompleteDocumentsOfTheRoot)
{
    struct Case {
        const char* szLabel;
        std::string strText;
        bool blnParsed;
    };
    // A document counts as complete when the expected root is opened and closed and only white
    // space surrounds it. A workbook that contains a sheet is refused because its outermost
    // element has another name.
    const std::vector<Case> vecCases = {
        {"plain", "\n<m_objSheet>\n   <m_strName>a</m_strName>\n</m_objSheet>\n", true},
        {"crlf", "\r\n<m_objSheet>\r\n   <m_strName>a</m_strName>\r\n</m_objSheet>\r\n  \r\n", true},
        {"empty", "", false},
        {"no tag", "just words", false},
        {"truncated", "\n<m_objSheet>\n   <m_strName>a</m_strName>\n</m_objShe", false},
        {"open only", "<m_objSheet>", false},
        {"other root", "<m_objWorkbook>\n<m_objSheet></m_objSheet>\n</m_objWorkbook>\n", false},
        {"trailing text", "<m_objSheet></m_objSheet>\nmore", false},
    };
    for (const Case& objCase : vecCases) {
        KEL::KelElement objTree;
        // An element left from earlier use must be gone after the call, whether the parse succeeds
        // or fails.
        objTree.AddSubElement()->Set_strName("stale");
        std::string strError;
        EXPECT_EQ(ParseDocument(objCase.strText, "m_objSheet", objTree, strError), objCase.blnParsed)
            << objCase.szLabel;
        // The error text and the result have to agree: empty on success and filled on failure.
        EXPECT_EQ(strError.empty(), objCase.blnParsed) << objCase.szLabel;
        EXPECT_EQ(objTree.GetSubElement("stale"), nullptr) << objCase.szLabel;
        if (objCase.blnParsed) {
            ASSERT_NE(objTree.GetSubElement("m_strName"), nullptr) << objCase.szLabel;
            // One '\r' dropped before each line end: none reaches a value.
            EXPECT_EQ(objTree.GetSubElement("m_strName")->Get_strValue(), "a") << objCase.szLabel;
        }
    }
}

TEST(DocumentFile, ReportNamesTheFileAndReason)
{
    kvp::testing::ClearDialogScript();
    // Answered without showing, on a display too.
    kvp::testing::QueueMessageBoxAnswer(IDOK);
    ReportDocumentError("/tmp/x/doc.xml", "Permission denied");
    const auto vecBoxes = kvp::testing::TakeMessageBoxes();
    ASSERT_EQ(vecBoxes.size(), 1u);
    EXPECT_NE(vecBoxes[0].text.find("/tmp/x/doc.xml"), std::string::npos);
    EXPECT_NE(vecBoxes[0].text.find("Permission denied"), std::string::npos);
    // The type also carries other flags, such as the buttons, so only the icon bits are compared.
    EXPECT_EQ(vecBoxes[0].type & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR));
}

// ---- the announcement before the cells go ----

namespace {

// A holder of cell pointers outside the view, as a copy buffer is: it reads
// the cell it holds when told, then forgets it.
struct CellHolder : public KEL::KelHasSlots {
    KvSheetView* ptrSheet = nullptr;
    KvCellData* ptrHeld = nullptr;
    std::vector<std::string> vecSeen;
    void OnCellsGoing()
    {
        // Reading the cell's text and the sheet's cell count inside the slot shows that both are
        // still those from before the change.
        vecSeen.push_back(ptrHeld ? ptrHeld->m_strData + "/" + std::to_string(ptrSheet->CountCells()) : "none");
        // The cell is about to be destroyed, so the pointer may not be kept past this call.
        ptrHeld = nullptr;
    }
};

} // namespace

TEST(SheetCellsGoing, AnnouncedWhileTheOldCellsExist)
{
    // Declared before the view is made and destroyed after it, so the slot is still there when the
    // view's destructor sends the last announcement.
    CellHolder objHolder;
    auto* ptrSheet = new KvSheetView();
    objHolder.ptrSheet = ptrSheet;
    ptrSheet->m_sigCellsGoing.SlotConnect(&objHolder, &CellHolder::OnCellsGoing);
    // No cells yet: nothing goes, nothing is announced.
    ptrSheet->Resize(6, 5);
    EXPECT_TRUE(objHolder.vecSeen.empty());
    // Takes a fresh pointer each time, because the cells held before the last resize or clear are
    // gone.
    const auto fnHold = [&](const char* szText) {
        ptrSheet->SetText(2, 3, szText);
        objHolder.ptrHeld = ptrSheet->GetCellPtr(2, 3);
    };
    fnHold("resized");
    ptrSheet->Resize(5, 5);
    fnHold("cleared");
    // This clear announces 5 x 5 = 25 cells. A second announcement from the clear that follows
    // would add "none", since the holder has forgotten its cell by then.
    ptrSheet->DeleteAllItems();
    // Without cells a clear does nothing and announces nothing.
    ptrSheet->DeleteAllItems();
    ptrSheet->Resize(5, 5);
    fnHold("destroyed");
    delete ptrSheet;
    // One entry for each loss of cells: 6 x 5 = 30 before the resize, then 25 before the clear and
    // 25 before the destruction.
    EXPECT_EQ(objHolder.vecSeen, std::vector<std::string>({"resized/30", "cleared/25", "destroyed/25"}));
}

// ---- the sheet document and the menus ----

namespace {

using kvp::testing::MessageBoxRecord;

// The menus and their entries, which only the view's own code reaches.
class DocSheet : public KvSheetView {
public:
    using KvSheetView::m_objCellMenu;
    using KvSheetView::m_objSheetMenu;
    using KvSheetView::m_ptrBackgroundAction;
    using KvSheetView::m_ptrCalcVisAction;
    using KvSheetView::m_ptrCellPropAction;
    using KvSheetView::m_ptrLoadAction;
    using KvSheetView::m_ptrPrintAction;
    using KvSheetView::m_ptrSaveAction;
    using KvSheetView::m_ptrSheetPropAction;
};

std::string ColorText(const KvColor& objColor)
{
    return std::to_string(objColor.m_intRed) + "," + std::to_string(objColor.m_intGreen) + "," +
           std::to_string(objColor.m_intBlue) + "," + std::to_string(objColor.m_intAlpha);
}

// Everything a refused load must leave as it was.
struct SheetState {
    std::string strName;
    std::string strText;
    long lngRows = 0;
    long lngCols = 0;
    int intFixedRows = 0;
    int intFixedCols = 0;
    // One text per cell, made of formula, data and colour, so that a change in any of the three
    // shows up in the comparison.
    std::vector<std::string> vecCells;
    long lngSelected = 0;
    // Compared as an address: a load that rebuilt equal cells at other addresses would still count
    // as a change.
    KvCellData* ptrTopLeft = nullptr;
    // The generated comparison covers all the fields, so one that is added later takes part
    // without further work.
    bool operator==(const SheetState&) const = default;
};

SheetState StateOf(KvSheetView& objSheet)
{
    SheetState objState;
    objState.strName = objSheet.Get_strName();
    objState.strText = objSheet.Get_strText();
    objState.lngRows = objSheet.CountRows();
    objState.lngCols = objSheet.CountColumns();
    objState.intFixedRows = objSheet.Get_intNumFixedRows();
    objState.intFixedCols = objSheet.Get_intNumFixedCols();
    for (long i = 0; i < objSheet.CountCells(); ++i) {
        const KvCellData* ptrCell = objSheet.AtCellPtr(i);
        objState.vecCells.push_back(ptrCell->m_strFormula + "|" + ptrCell->m_strData + "|" + ColorText(ptrCell->m_objColor));
    }
    objState.lngSelected = objSheet.GetSelection()->CountCells();
    objState.ptrTopLeft = objSheet.GetSelection()->Get_ptrTopLeft();
    return objState;
}

// The pretty text the file commands write for a sheet.
std::string DocumentText(KvSheetView& objSheet, bool blnDeep = true)
{
    // Goes through the same Save and writer as the file commands, so that the result can be
    // compared with a saved file byte by byte.
    KEL::KelElement objRoot;
    objSheet.Save(&objRoot, "m_objSheet", blnDeep);
    std::string strText;
    KEL::KelXDLWriter objWriter;
    objWriter.SaveXDLTree(&objRoot, strText, true);
    return strText;
}

// Replaces the first occurrence only. When the search text is not found the text comes back
// unchanged, so a test relying on a replacement has to use the exact form the writer produces.
std::string Replaced(std::string strText, const std::string& strFrom, const std::string& strTo)
{
    const size_t uintAt = strText.find(strFrom);
    if (uintAt != std::string::npos)
        strText.replace(uintAt, strFrom.size(), strTo);
    return strText;
}

class SheetDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Answers left in the queue by an earlier test would otherwise be handed to the first
        // dialog of this one.
        kvp::testing::ClearDialogScript();
        m_ptrSheet = std::make_unique<DocSheet>();
        m_ptrSheet->Set_strName("Doc");
        ASSERT_EQ(m_ptrSheet->Resize(5, 5), 1);
    }
    void TearDown() override { kvp::testing::ClearDialogScript(); }

    // The command with strPath chosen in its dialog (empty: cancelled); the
    // message boxes it showed, answered without showing.
    std::vector<MessageBoxRecord> Run(void (KvSheetView::*fnCommand)(), const std::string& strPath)
    {
        // Clearing first makes sure that the command gets the answer queued below and that the
        // boxes returned belong to this run.
        kvp::testing::ClearDialogScript();
        if (strPath.empty())
            kvp::testing::QueueFileDialogCancel();
        else
            kvp::testing::QueueFileDialogAnswer(strPath);
        // Queued even when no box is expected, so that an unexpected error box is answered and
        // recorded instead of waiting for a user.
        kvp::testing::QueueMessageBoxAnswer(IDOK);
        (m_ptrSheet.get()->*fnCommand)();
        // The boxes are taken before the script is cleared; the clear then drops an answer that
        // was not used.
        std::vector<MessageBoxRecord> vecBoxes = kvp::testing::TakeMessageBoxes();
        kvp::testing::ClearDialogScript();
        return vecBoxes;
    }
    std::vector<MessageBoxRecord> SaveAs(const std::string& strPath)
    {
        return Run(&KvSheetView::OnSheetSave_Triggered, strPath);
    }
    std::vector<MessageBoxRecord> LoadFrom(const std::string& strPath)
    {
        return Run(&KvSheetView::OnSheetLoad_Triggered, strPath);
    }
    KvCellData* Cell(long r, long c) { return m_ptrSheet->GetCellPtr(r, c); }
    // Writes the fields directly and evaluates nothing, so a formula can stand beside data that
    // does not match it.
    void Put(long r, long c, const std::string& strFormula, const std::string& strData,
             const KvColor& objColor = KvColor(255, 255, 255, 255))
    {
        Cell(r, c)->m_strFormula = strFormula;
        Cell(r, c)->m_strData = strData;
        Cell(r, c)->m_objColor = objColor;
    }

    kvtest::TempDir m_objDir;
    std::unique_ptr<DocSheet> m_ptrSheet;
};

void ExpectOneError(const std::vector<MessageBoxRecord>& vecBoxes, const std::string& strPath,
                    const std::string& strLabel)
{
    // Stops this helper when the count is wrong, so that the first box is read only if it exists.
    // The calling test goes on.
    ASSERT_EQ(vecBoxes.size(), 1u) << strLabel;
    EXPECT_EQ(vecBoxes[0].type & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR)) << strLabel;
    EXPECT_NE(vecBoxes[0].text.find(strPath), std::string::npos) << strLabel << ": " << vecBoxes[0].text;
}

} // namespace

TEST_F(SheetDocument, MenusListTheirEntriesAsActions)
{
    DocSheet& objSheet = *m_ptrSheet;
    struct Entry {
        KV::KvGui::KvAction* ptrAction;
        KV::KvGui::KvMenu* ptrMenu;
        const char* szText;
    };
    const std::vector<Entry> vecEntries = {
        {objSheet.m_ptrSaveAction, &objSheet.m_objSheetMenu, "SAVE"},
        {objSheet.m_ptrLoadAction, &objSheet.m_objSheetMenu, "Load"},
        {objSheet.m_ptrPrintAction, &objSheet.m_objSheetMenu, "Print"},
        {objSheet.m_ptrSheetPropAction, &objSheet.m_objSheetMenu, "Properties"},
        {objSheet.m_ptrCellPropAction, &objSheet.m_objCellMenu, "Properties"},
        {objSheet.m_ptrBackgroundAction, &objSheet.m_objCellMenu, "Background"},
        {objSheet.m_ptrCalcVisAction, &objSheet.m_objCellMenu, "Calc Vis"},
    };
    for (const Entry& objEntry : vecEntries) {
        ASSERT_NE(objEntry.ptrAction, nullptr) << objEntry.szText;
        EXPECT_EQ(objEntry.ptrAction->Get_strText(), objEntry.szText);
        EXPECT_EQ(objEntry.ptrAction->Get_ptrParent(), objEntry.ptrMenu) << objEntry.szText;
        EXPECT_TRUE(objEntry.ptrMenu->IsChildAction(objEntry.ptrAction)) << objEntry.szText;
        // The entries have to be plain actions: one that was itself a menu would open instead of
        // running a command.
        EXPECT_EQ(dynamic_cast<KV::KvGui::KvMenu*>(objEntry.ptrAction), nullptr) << objEntry.szText;
        EXPECT_EQ(ColorText(objEntry.ptrAction->Get_objBackBrush().Get_objColor()), "200,200,200,255");
        EXPECT_EQ(objEntry.ptrAction->Get_objBackBrush().Get_objStyle(), KV::KvCore::SolidPattern);
    }
    EXPECT_EQ(objSheet.m_objSheetMenu.Get_strText(), "Sheet");
    EXPECT_EQ(objSheet.m_objCellMenu.Get_strText(), "Cell");

    // Each file entry runs its command once: one dialog, of its kind.
    for (KV::KvGui::KvAction* ptrAction : {objSheet.m_ptrSaveAction, objSheet.m_ptrLoadAction}) {
        kvp::testing::ClearDialogScript();
        kvp::testing::QueueFileDialogCancel();
        // A second cancel is queued so that a command connected twice would get an answer and
        // leave two records, which the count below would catch.
        kvp::testing::QueueFileDialogCancel();
        ptrAction->Trigger();
        const auto vecRecords = kvp::testing::TakeFileDialogRecords();
        ASSERT_EQ(vecRecords.size(), 1u) << ptrAction->Get_strText();
        EXPECT_EQ(vecRecords[0].save, ptrAction == objSheet.m_ptrSaveAction);
    }
    kvp::testing::ClearDialogScript();

    // Print does nothing; the cell entries without a selection open nothing.
    Put(1, 1, "=1+1", "junk");
    // The cell shows "junk" beside =1+1, so an entry that evaluated the sheet would change the
    // data and fail the comparison.
    const SheetState objBefore = StateOf(objSheet);
    kvtest::RunWithWatchdog([&] {
        objSheet.m_ptrPrintAction->Trigger();
        objSheet.m_ptrCellPropAction->Trigger();
        objSheet.m_ptrCalcVisAction->Trigger();
    });
    EXPECT_EQ(StateOf(objSheet), objBefore);
    EXPECT_TRUE(kvp::testing::TakeFileDialogRecords().empty());
    EXPECT_TRUE(kvp::testing::TakeMessageBoxes().empty());
    // Calc Vis without a selection neither gives the visualiser a cell nor shows its window.
    EXPECT_EQ(objSheet.GetVisualizer()->Get_ptrCell(), nullptr);
    const HWND hwndVisualizer = objSheet.GetVisualizer()->Get_winID();
    EXPECT_FALSE(IsWindowVisible(hwndVisualizer));

    // With a selection, Calc Vis points the visualiser at its top-left cell.
    objSheet.GetSelection()->AddSelIndex(Cell(1, 1));
    objSheet.GetSelection()->Set_ptrTopLeft(Cell(1, 1));
    objSheet.m_ptrCalcVisAction->Trigger();
    EXPECT_EQ(objSheet.GetVisualizer()->Get_ptrCell(), Cell(1, 1));
    EXPECT_TRUE(IsWindowVisible(hwndVisualizer));
    objSheet.GetVisualizer()->Hide();
}

TEST_F(SheetDocument, FiveByFiveDocumentInElementOrder)
{
    KEL::KelElement objRoot;
    // A null element is answered with 0 by both Save and Load.
    EXPECT_EQ(m_ptrSheet->Save(nullptr, "m_objSheet", true), 0);
    EXPECT_EQ(m_ptrSheet->Load(nullptr, "m_objSheet"), 0);
    // The element is called m_objSheet whatever name is passed in, as the check below shows.
    ASSERT_EQ(m_ptrSheet->Save(&objRoot, "ignored", true), 1);
    EXPECT_EQ(objRoot.Get_strName(), "m_objSheet");
    // The order is part of the format: the list is compared position by position, so a field that
    // is added or moved fails here.
    const std::vector<std::string> vecOrder = {
        "m_strName",        "m_strText",         "m_lngRowCount",     "m_lngColCount",    "m_intNumFixedRows",
        "m_intNumFixedCols", "m_intDefCellWidth", "m_intDefCellHeight", "m_blnEditable",    "m_blnFixedRowSel",
        "m_blnFixedColSel", "m_objBackBrush",    "m_mapCells"};
    std::vector<std::string> vecNames;
    for (long i = 0; i < objRoot.CountSubElements(); ++i)
        vecNames.push_back(objRoot.GetSubElement(static_cast<unsigned int>(i))->Get_strName());
    EXPECT_EQ(vecNames, vecOrder);
    EXPECT_EQ(objRoot.GetSubElement("m_strName")->Get_strValue(), "Doc");
    EXPECT_EQ(objRoot.GetSubElement("m_lngRowCount")->Get_strValue(), "5");
    EXPECT_EQ(objRoot.GetSubElement("m_blnEditable")->Get_strValue(), "1");

    KEL::KelElement* ptrCells = objRoot.GetSubElement("m_mapCells");
    // One type element followed by 5 x 5 = 25 items makes 26, so item i stands at position i + 1.
    ASSERT_EQ(ptrCells->CountSubElements(), 26);
    // The unsigned literal selects the lookup by position instead of the one by name.
    EXPECT_EQ(ptrCells->GetSubElement(0u)->Get_strName(), "m_objType");
    for (unsigned int i = 0; i < 25; ++i) {
        KEL::KelElement* ptrItem = ptrCells->GetSubElement(i + 1);
        ASSERT_EQ(ptrItem->Get_strName(), "IT_" + std::to_string(i));
        // Items run row by row: item 7 is row 7 / 5 = 1 and column 7 % 5 = 2. In the key, m_lngX
        // holds the row and m_lngY the column.
        const long lngRow = i / 5;
        const long lngCol = i % 5;
        KEL::KelElement* ptrKey = ptrItem->GetSubElement("m_objKey");
        ASSERT_NE(ptrKey, nullptr);
        EXPECT_EQ(ptrKey->GetSubElement("m_lngX")->Get_strValue(), std::to_string(lngRow));
        EXPECT_EQ(ptrKey->GetSubElement("m_lngY")->Get_strValue(), std::to_string(lngCol));
        KEL::KelElement* ptrValue = ptrItem->GetSubElement("m_objValue");
        ASSERT_NE(ptrValue, nullptr);
        EXPECT_EQ(ptrValue->GetSubElement("m_objType"), nullptr);
        EXPECT_EQ(ptrValue->GetSubElement("m_objGUID"), nullptr);
        if (lngRow == 0 || lngCol == 0) {
            ASSERT_NE(ptrValue->GetSubElement("m_strData"), nullptr) << i;
            // Row 0 shows column numbers and column 0 shows row numbers: item 3 is R0C3 with "3",
            // and item 10 is R2C0 with "2".
            EXPECT_EQ(ptrValue->GetSubElement("m_strData")->Get_strValue(), std::to_string(lngRow == 0 ? lngCol : lngRow));
        } else {
            // A blank inner cell has an empty value element, because fields at their defaults are
            // not written.
            EXPECT_EQ(ptrValue->CountSubElements(), 0) << i;
        }
    }
    EXPECT_EQ(objRoot.GetSubElement("m_objType"), nullptr);
    EXPECT_EQ(objRoot.GetSubElement("m_objGUID"), nullptr);

    const std::string strText = DocumentText(*m_ptrSheet);
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins, leading line break included.
    EXPECT_EQ(strText.rfind("\n<m_objSheet>\n   <m_strName>Doc</m_strName>\n", 0), 0u) << strText.substr(0, 80);
    // A shallow save keeps the map element but leaves it empty, while the other fields, such as
    // the brush, are still written.
    const std::string strShallow = DocumentText(*m_ptrSheet, false);
    EXPECT_NE(strShallow.find("<m_mapCells></m_mapCells>"), std::string::npos);
    EXPECT_NE(strShallow.find("<m_objBackBrush>"), std::string::npos);
    EXPECT_NE(strShallow.find("<m_intRed>200</m_intRed>"), std::string::npos);
    EXPECT_EQ(strShallow.find("IT_"), std::string::npos);
}

TEST_F(SheetDocument, RoundTripThroughTheFileCommands)
{
    // The values expected back are listed apart from those put in, because text that already looks
    // like an entity does not survive unchanged.
    struct Case {
        const char* szLabel;
        std::string strFormula;
        std::string strData;
        KvColor objColor;
        std::string strFormulaBack;
        std::string strDataBack;
    };
    const KvColor objWhite(255, 255, 255, 255);
    const KvColor objRed(255, 0, 0, 255);
    // Neither saving nor loading evaluates: =1+1 keeps "junk". Decoding happens once, so &amp;lt;
    // comes back as &lt;, and a typed &lt;, which is written as it stands, comes back as the plain
    // sign.
    const std::vector<Case> vecCases = {
        {"formula", "=R1C1+1", " 3.000", objWhite, "=R1C1+1", " 3.000"},
        {"markup", "a<b&c>d", "a<b&c>d", objWhite, "a<b&c>d", "a<b&c>d"},
        {"quotes", "x\"y'z=w", "x\"y'z=w", objWhite, "x\"y'z=w", "x\"y'z=w"},
        {"red blank", "", "", objRed, "", ""},
        {"unevaluated", "=1+1", "junk", objWhite, "=1+1", "junk"},
        {"typed entity of an entity", "&amp;lt;", "a&amp;lt;b", objWhite, "&lt;", "a&lt;b"},
        // The encoder keeps what already reads as an entity, as every
        // document of the archive does.
        {"typed entity", "&lt;", "&amp;&eq;", objWhite, "<", "&="},
    };
    const std::string strPath = m_objDir.file("round.xml");
    for (const Case& objCase : vecCases) {
        ASSERT_EQ(m_ptrSheet->Resize(6, 7), 1);
        m_ptrSheet->Set_strName("Name <&> \"q\"");
        m_ptrSheet->Set_strText("Text 'x'");
        Put(2, 3, objCase.strFormula, objCase.strData, objCase.objColor);
        // R5C6 is the last cell of a 6 by 7 sheet, so finding it again shows that the whole extent
        // was written and read.
        Put(5, 6, "last", "last");
        // Taken before the save, so the file is compared with the state the command was given.
        const std::string strWritten = DocumentText(*m_ptrSheet);
        EXPECT_TRUE(SaveAs(strPath).empty()) << objCase.szLabel;
        EXPECT_EQ(ReadBytes(strPath), strWritten) << objCase.szLabel;

        // Changes size, name and text first, so that the values checked afterwards can only have
        // come from the file.
        ASSERT_EQ(m_ptrSheet->Resize(5, 5), 1);
        m_ptrSheet->Set_strName("other");
        m_ptrSheet->Set_strText("");
        EXPECT_TRUE(LoadFrom(strPath).empty()) << objCase.szLabel;
        EXPECT_EQ(m_ptrSheet->Get_strName(), "Name <&> \"q\"") << objCase.szLabel;
        EXPECT_EQ(m_ptrSheet->Get_strText(), "Text 'x'") << objCase.szLabel;
        EXPECT_EQ(m_ptrSheet->CountRows(), 6) << objCase.szLabel;
        EXPECT_EQ(m_ptrSheet->CountColumns(), 7) << objCase.szLabel;
        EXPECT_EQ(Cell(2, 3)->m_strFormula, objCase.strFormulaBack) << objCase.szLabel;
        EXPECT_EQ(Cell(2, 3)->m_strData, objCase.strDataBack) << objCase.szLabel;
        EXPECT_EQ(ColorText(Cell(2, 3)->m_objColor), ColorText(objCase.objColor)) << objCase.szLabel;
        EXPECT_EQ(Cell(5, 6)->m_strData, "last") << objCase.szLabel;
        EXPECT_EQ(Cell(0, 6)->m_strData, "6") << objCase.szLabel;
        EXPECT_EQ(Cell(1, 1)->m_strData, "") << objCase.szLabel;
    }
    EXPECT_EQ(Names(m_objDir.path()), std::vector<std::string>({"round.xml"}));
}

TEST_F(SheetDocument, OldFilesAndTheEdgeCasesLoadAsBefore)
{
    const std::string strPath = m_objDir.file("edge.xml");
    // A file of an older writer, whose entities were decoded once on load.
    Put(1, 1, "PLACE", "");
    // The entities are put into the finished text, which bypasses the encoder. Decoding
    // a&lt;b&amp;c&eq;d once gives a<b&c=d, with &eq; standing for the equals sign.
    WriteBytes(strPath, Replaced(DocumentText(*m_ptrSheet), "PLACE", "a&lt;b&amp;c&eq;d"));
    EXPECT_TRUE(LoadFrom(strPath).empty());
    EXPECT_EQ(Cell(1, 1)->m_strFormula, "a<b&c=d");

    // Three rows read as five; two fixed rows come back as one; CRLF line
    // ends read as the writer's.
    ASSERT_EQ(m_ptrSheet->Resize(5, 5), 1);
    m_ptrSheet->Set_intNumFixedRows(2);
    Put(1, 2, "", "", KvColor(255, 0, 0, 255));
    // Only the count is lowered to 3; the document still holds the items of five rows.
    std::string strText = Replaced(DocumentText(*m_ptrSheet), "<m_lngRowCount>5<", "<m_lngRowCount>3<");
    std::string strCrLf;
    for (char chr : strText)
        strCrLf += chr == '\n' ? std::string("\r\n") : std::string(1, chr);
    WriteBytes(strPath, strCrLf);
    // Starting from 8 by 8 shows that the five rows come from the load and are not left over from
    // the earlier size.
    ASSERT_EQ(m_ptrSheet->Resize(8, 8), 1);
    EXPECT_TRUE(LoadFrom(strPath).empty());
    EXPECT_EQ(m_ptrSheet->CountRows(), 5);
    EXPECT_EQ(m_ptrSheet->Get_intNumFixedRows(), 1);
    EXPECT_EQ(ColorText(Cell(1, 2)->m_objColor), "255,0,0,255");

    // Negative counts are raised too; a shallow document gives a fresh sheet.
    Put(2, 2, "kept?", "kept?");
    // The second count is the smallest 32-bit signed number, which has no positive counterpart in
    // that width. Both counts end up as 5.
    WriteBytes(strPath, Replaced(Replaced(DocumentText(*m_ptrSheet, false), "<m_lngRowCount>5<", "<m_lngRowCount>-4<"),
                                 "<m_lngColCount>5<", "<m_lngColCount>-2147483648<"));
    EXPECT_TRUE(LoadFrom(strPath).empty());
    EXPECT_EQ(m_ptrSheet->CountRows(), 5);
    EXPECT_EQ(m_ptrSheet->CountColumns(), 5);
    // The shallow document carries no cells, so the text put in above is gone, while the header
    // cells are numbered again.
    EXPECT_EQ(Cell(2, 2)->m_strData, "");
    EXPECT_EQ(Cell(3, 0)->m_strData, "3");

    // The largest sheet the program makes loads again.
    ASSERT_EQ(m_ptrSheet->Resize(13107, 5), 1);
    // Marks the very last cell, so that a document cut short on the way would be noticed.
    Put(13106, 4, "end", "end");
    EXPECT_TRUE(SaveAs(strPath).empty());
    ASSERT_EQ(m_ptrSheet->Resize(5, 5), 1);
    EXPECT_TRUE(LoadFrom(strPath).empty());
    EXPECT_EQ(m_ptrSheet->CountRows(), 13107);
    EXPECT_EQ(Cell(13106, 4)->m_strData, "end");
}

TEST_F(SheetDocument, RefusedDocumentsLeaveTheSheetAsItWas)
{
    ASSERT_EQ(m_ptrSheet->Resize(6, 6), 1);
    m_ptrSheet->Set_strName("Before");
    Put(2, 2, "=1+1", " 2.000", KvColor(0, 0, 255, 255));
    // The selection belongs to the snapshot as well: a refused load may neither empty it nor move
    // its corner.
    m_ptrSheet->GetSelection()->AddSelIndex(Cell(2, 2));
    m_ptrSheet->GetSelection()->Set_ptrTopLeft(Cell(2, 2));
    const SheetState objBefore = StateOf(*m_ptrSheet);

    // A saved 5 x 5 document to damage.
    DocSheet objSource;
    objSource.Resize(5, 5);
    const std::string strGood = DocumentText(objSource);
    // Changes the two counts only and leaves the 25 items as they are.
    const auto fnCounts = [&](const std::string& strRows, const std::string& strCols) {
        return Replaced(Replaced(strGood, "<m_lngRowCount>5<", "<m_lngRowCount>" + strRows + "<"),
                        "<m_lngColCount>5<", "<m_lngColCount>" + strCols + "<");
    };
    std::string strExtraItem = strGood;
    {
        const std::string strItem = "<IT_24>";
        const size_t uintStart = strExtraItem.find(strItem);
        // The end lies behind the closing tag, so the copied piece is a complete element.
        const size_t uintEnd = strExtraItem.find("</IT_24>") + std::string("</IT_24>").size();
        std::string strCopy = strExtraItem.substr(uintStart, uintEnd - uintStart);
        // Both tags are renamed to the next number while the key inside stays that of R4C4, which
        // gives 26 items for 25 cells.
        strCopy = Replaced(Replaced(strCopy, "<IT_24>", "<IT_25>"), "</IT_24>", "</IT_25>");
        strExtraItem.insert(uintEnd, "\n      " + strCopy);
    }
    std::string strWorkbook = "<m_objWorkbook>\n" + strGood + "\n</m_objWorkbook>\n";
    struct Case {
        std::string strLabel;
        std::string strText;
    };
    // Several counts are picked for what 32-bit arithmetic would make of them: 65536 x 65537 would
    // wrap to 65536, 2147483647 squared would wrap to 1, and 4294967296 would be cut to 0. A check
    // made after such a loss would let them through.
    std::vector<Case> vecCases = {
        {"empty", ""},
        {"no tag", "a sheet, it said"},
        {"workbook", strWorkbook},
        {"missing count", Replaced(strGood, "<m_lngColCount>5</m_lngColCount>", "")},
        {"count not a number", fnCounts("five", "5")},
        {"10^8 x 10^8", fnCounts("100000000", "100000000")},
        {"65536 x 65537", fnCounts("65536", "65537")},
        {"16384 x 4", fnCounts("16384", "4")},
        {"int max squared", fnCounts("2147483647", "2147483647")},
        {"2^32 x 5", fnCounts("4294967296", "5")},
        {"26 items in 5 x 5", strExtraItem},
    };
    // Every proper prefix: a file cut anywhere.
    for (size_t uintLength = 0; uintLength < strGood.size(); ++uintLength)
        vecCases.push_back({"prefix " + std::to_string(uintLength), strGood.substr(0, uintLength)});
    const std::string strPath = m_objDir.file("refused.xml");
    kvtest::RunWithWatchdog([&] {
        for (const Case& objCase : vecCases) {
            WriteBytes(strPath, objCase.strText);
            ExpectOneError(LoadFrom(strPath), strPath, objCase.strLabel);
            // Compared after each document, so a failure names the one that did damage. The
            // assertion leaves the lambda and so ends the loop at that case.
            ASSERT_EQ(StateOf(*m_ptrSheet), objBefore) << objCase.strLabel;
        }
        // Sparse: one byte over the limit without writing it.
        ASSERT_EQ(::truncate(strPath.c_str(), static_cast<off_t>(MAX_DOCUMENT_BYTES + 1)), 0);
        const auto vecBoxes = LoadFrom(strPath);
        ExpectOneError(vecBoxes, strPath, "64 MiB + 1");
        EXPECT_NE(vecBoxes[0].text.find("larger than 64 MiB"), std::string::npos);
        EXPECT_EQ(StateOf(*m_ptrSheet), objBefore);
    });
    // The sheet's own load refuses the same documents without a file.
    for (const std::string& strText : {fnCounts("65536", "65537"), strExtraItem}) {
        KEL::KelElement objTree;
        std::string strError;
        ASSERT_TRUE(ParseDocument(strText, "m_objSheet", objTree, strError)) << strError;
        EXPECT_EQ(m_ptrSheet->Load(&objTree, "m_objSheet"), -1);
        EXPECT_EQ(StateOf(*m_ptrSheet), objBefore);
    }
}

TEST_F(SheetDocument, DialogsOfferTheirFiltersAndRefuseWhatIsNoFile)
{
    Put(1, 1, "mine", "mine");
    const SheetState objBefore = StateOf(*m_ptrSheet);
    ASSERT_EQ(::mkfifo(m_objDir.file("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(m_objDir.file("folder").c_str(), 0700), 0);
    kvtest::RunWithWatchdog([&] {
        // Cancelled dialogs change nothing and say nothing.
        EXPECT_TRUE(SaveAs("").empty());
        EXPECT_TRUE(LoadFrom("").empty());
        // The open dialog takes only an existing regular file.
        for (const char* szName : {"missing.xml", "folder", "fifo"})
            EXPECT_TRUE(LoadFrom(m_objDir.file(szName)).empty()) << szName;
    });
    // Neither the cancelled commands nor the refused names may have changed the sheet.
    EXPECT_EQ(StateOf(*m_ptrSheet), objBefore);
    // No entry was added either, so a cancelled save creates no file.
    EXPECT_EQ(Names(m_objDir.path()), std::vector<std::string>({"fifo", "folder"}));

    kvp::testing::ClearDialogScript();
    // One cancel for each of the two commands below; their records are then read in the order of
    // the calls.
    kvp::testing::QueueFileDialogCancel();
    kvp::testing::QueueFileDialogCancel();
    m_ptrSheet->OnSheetSave_Triggered();
    m_ptrSheet->OnSheetLoad_Triggered();
    const auto vecRecords = kvp::testing::TakeFileDialogRecords();
    ASSERT_EQ(vecRecords.size(), 2u);
    // Each pair is a label and its pattern. The order counts, and both dialogs offer the same
    // list.
    const std::vector<std::pair<std::string, std::string>> vecFilters = {{"All", "*.*"}, {"KvSheet", "*.xml"}};
    for (const auto& objRecord : vecRecords)
        EXPECT_EQ(objRecord.filters, vecFilters);
    EXPECT_TRUE(vecRecords[0].save);
    EXPECT_FALSE(vecRecords[1].save);
    // Requiring an existing file is a flag of the dialog itself, which is why the names refused
    // above brought up no message box.
    EXPECT_NE(vecRecords[1].flags & OFN_FILEMUSTEXIST, 0u);
}

TEST_F(SheetDocument, FailedSavesAreReportedAndLoseNothing)
{
    const std::string strPath = m_objDir.file("kept.xml");
    WriteBytes(strPath, "the old document");
    // An unusual mode, so that finding it again after the save cannot be a coincidence of
    // defaults.
    ASSERT_EQ(::chmod(strPath.c_str(), 0604), 0);
    // A folder in the way of the file: the old bytes stay.
    ASSERT_EQ(::mkdir(m_objDir.file("taken.xml").c_str(), 0700), 0);
    // The save dialog lets the folder's name through, so the refusal comes from the write and is
    // reported in one box that names the path.
    ExpectOneError(SaveAs(m_objDir.file("taken.xml")), m_objDir.file("taken.xml"), "folder");
    EXPECT_EQ(ReadBytes(strPath), "the old document");
    // A good save replaces it, keeps its mode and leaves no temporary.
    EXPECT_TRUE(SaveAs(strPath).empty());
    // The file holds exactly the text of the sheet, with nothing left of the old document.
    EXPECT_EQ(ReadBytes(strPath), DocumentText(*m_ptrSheet));
    EXPECT_EQ(ModeOf(strPath), 0604u);
    EXPECT_EQ(Names(m_objDir.path()), std::vector<std::string>({"kept.xml", "taken.xml"}));
}
