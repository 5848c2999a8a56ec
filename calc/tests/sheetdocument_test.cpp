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

#include "KvDocumentFile.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelHasSlots.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"
#include "kvplatform/testing_services.h"
#include "kvplatform/win32.h"
#include "kvtest/TempDir.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCalc;

namespace {

void WriteBytes(const std::string& strPath, const std::string& strText)
{
    std::ofstream objOut(strPath, std::ios::binary | std::ios::trunc);
    objOut << strText;
}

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
    std::sort(vecNames.begin(), vecNames.end());
    return vecNames;
}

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
    ASSERT_EQ(::mkfifo(objDir.file("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(objDir.file("folder").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("good.xml", objDir.file("link").c_str()), 0);
    {
        // Sparse: one byte over the limit without writing 64 MiB.
        const int intFd = ::open(objDir.file("large").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(intFd, 0);
        ASSERT_EQ(::ftruncate(intFd, static_cast<off_t>(MAX_DOCUMENT_BYTES + 1)), 0);
        ::close(intFd);
        WriteBytes(objDir.file("limit"), std::string(MAX_DOCUMENT_BYTES, 'x'));
    }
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
    kvtest::RunWithWatchdog([&] {
        for (const Case& objCase : vecCases) {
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
    ASSERT_EQ(::chmod(strPath.c_str(), 0640), 0);
    ASSERT_TRUE(WriteDocumentFile(strPath, "second\r\nline\n", strError)) << strError;
    EXPECT_EQ(ReadBytes(strPath), "second\r\nline\n");
    EXPECT_EQ(ModeOf(strPath), 0640u);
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
    ASSERT_EQ(::symlink("real/new.xml", objDir.file("dangling.xml").c_str()), 0);
    std::string strError;
    ASSERT_TRUE(WriteDocumentFile(objDir.file("link.xml"), "new", strError)) << strError;
    ASSERT_TRUE(WriteDocumentFile(objDir.file("dangling.xml"), "made", strError)) << strError;
    EXPECT_TRUE(std::filesystem::is_symlink(objDir.file("link.xml")));
    EXPECT_TRUE(std::filesystem::is_symlink(objDir.file("dangling.xml")));
    EXPECT_EQ(ReadBytes(strTarget), "new");
    EXPECT_EQ(ModeOf(strTarget), 0604u);
    EXPECT_EQ(ReadBytes(objDir.file("real/new.xml")), "made");
    EXPECT_EQ(Names(objDir.file("real")), std::vector<std::string>({"doc.xml", "new.xml"}));
}

TEST(DocumentFile, RefusedWritesLeaveEverythingAsItWas)
{
    kvtest::TempDir objDir;
    std::string strError;
    ASSERT_EQ(::mkdir(objDir.file("folder").c_str(), 0700), 0);
    EXPECT_FALSE(WriteDocumentFile(objDir.file("folder"), "x", strError));
    EXPECT_EQ(strError, "not a regular file");
    const std::string strPath = objDir.file("doc.xml");
    WriteBytes(strPath, "old");
    EXPECT_FALSE(WriteDocumentFile(strPath, std::string(MAX_DOCUMENT_BYTES + 1, 'x'), strError));
    EXPECT_EQ(strError, "larger than 64 MiB");
    EXPECT_EQ(ReadBytes(strPath), "old");
    EXPECT_FALSE(WriteDocumentFile(objDir.file("nofolder/doc.xml"), "x", strError));
    EXPECT_EQ(strError, std::strerror(ENOENT));
    EXPECT_EQ(Names(objDir.path()), std::vector<std::string>({"doc.xml", "folder"}));
}

// Runs fnWrite in a child process (its limits and identity stay there) and
// returns what it reported: the write's error text, "written" on success.
template <class F>
std::string WriteInChild(F&& fnWrite)
{
    int arrPipe[2];
    if (::pipe(arrPipe) != 0)
        return "no pipe";
    const pid_t intChild = ::fork();
    if (intChild == 0) {
        ::close(arrPipe[0]);
        std::string strError;
        const std::string strSaid = fnWrite(strError) ? std::string("written") : strError;
        const ssize_t intSent = ::write(arrPipe[1], strSaid.data(), strSaid.size());
        ::_exit(intSent < 0 ? 1 : 0);
    }
    ::close(arrPipe[1]);
    std::string strSaid;
    char szBuffer[256];
    for (ssize_t intRead; (intRead = ::read(arrPipe[0], szBuffer, sizeof(szBuffer))) > 0;)
        strSaid.append(szBuffer, static_cast<size_t>(intRead));
    ::close(arrPipe[0]);
    int intStatus = 0;
    if (intChild < 0 || ::waitpid(intChild, &intStatus, 0) != intChild || !WIFEXITED(intStatus) ||
        WEXITSTATUS(intStatus) != 0)
        return "child failed";
    return strSaid;
}

TEST(DocumentFile, ReadOnlyFolderGetsNothing)
{
    kvtest::TempDir objDir;
    const std::string strFolder = objDir.file("locked");
    ASSERT_EQ(::chmod(objDir.path().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(strFolder.c_str(), 0755), 0);
    WriteBytes(strFolder + "/doc.xml", "old");
    ASSERT_EQ(::chmod((strFolder + "/doc.xml").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(strFolder.c_str(), 0555), 0);
    for (const char* szName : {"/doc.xml", "/other.xml"}) {
        const std::string strSaid = WriteInChild([&](std::string& strError) {
            // Root writes into any folder: the child gives that up first.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                strError = "could not drop root";
                return false;
            }
            return WriteDocumentFile(strFolder + szName, "new", strError);
        });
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
        struct rlimit objLimit {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &objLimit);
        return WriteDocumentFile(strPath, std::string(100000, 'n'), strError);
    });
    EXPECT_EQ(strSaid, std::strerror(EFBIG));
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
        objTree.AddSubElement()->Set_strName("stale");
        std::string strError;
        EXPECT_EQ(ParseDocument(objCase.strText, "m_objSheet", objTree, strError), objCase.blnParsed)
            << objCase.szLabel;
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
        vecSeen.push_back(ptrHeld ? ptrHeld->m_strData + "/" + std::to_string(ptrSheet->CountCells()) : "none");
        ptrHeld = nullptr;
    }
};

} // namespace

TEST(SheetCellsGoing, AnnouncedWhileTheOldCellsExist)
{
    CellHolder objHolder;
    auto* ptrSheet = new KvSheetView();
    objHolder.ptrSheet = ptrSheet;
    ptrSheet->m_sigCellsGoing.SlotConnect(&objHolder, &CellHolder::OnCellsGoing);
    // No cells yet: nothing goes, nothing is announced.
    ptrSheet->Resize(6, 5);
    EXPECT_TRUE(objHolder.vecSeen.empty());
    const auto fnHold = [&](const char* szText) {
        ptrSheet->SetText(2, 3, szText);
        objHolder.ptrHeld = ptrSheet->GetCellPtr(2, 3);
    };
    fnHold("resized");
    ptrSheet->Resize(5, 5);
    fnHold("cleared");
    ptrSheet->DeleteAllItems();
    // Without cells a clear does nothing and announces nothing.
    ptrSheet->DeleteAllItems();
    ptrSheet->Resize(5, 5);
    fnHold("destroyed");
    delete ptrSheet;
    EXPECT_EQ(objHolder.vecSeen, std::vector<std::string>({"resized/30", "cleared/25", "destroyed/25"}));
}
