// The open and save dialogs with scripted answers: the filter list, the
// block handed to the common dialog, the outcome and its signals, and the
// paths the open dialog refuses.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kvcore/KvObject.h"
#include "kvgui/KvFileOpenDialog.h"
#include "kvgui/KvFileSaveDialog.h"
#include "kvplatform/testing.h"
#include "kvtest/TempDir.h"

using kvp::testing::FileDialogRecord;

namespace {

// Derives from KvObject so that it can be the receiver in SlotConnect; each signal that arrives
// adds one.
struct Counter : KV::KvCore::KvObject {
    int m_intCount = 0;
    void Count() { ++m_intCount; }
};

// Declared without a body, so adding a dialog to the type list without its own specialisation
// fails to compile.
template <class D>
struct Kind;
template <>
struct Kind<KV::KvGui::KvFileOpenDialog> {
    static constexpr const char* kName = "KvFileOpenDialog";
    static constexpr const char* kTitle = "KV Open File Dialog";
    static constexpr DWORD kFlags = 0x1800;
    static constexpr bool kSave = false;
};
template <>
struct Kind<KV::KvGui::KvFileSaveDialog> {
    static constexpr const char* kName = "KvFileSaveDialog";
    static constexpr const char* kTitle = "KV Save File Dialog";
    static constexpr DWORD kFlags = 0;
    static constexpr bool kSave = true;
};

// Runs every test once for each dialog type, with a connected counter per signal and a temporary
// folder of its own.
template <class D>
class FileDialogTest : public ::testing::Test {
protected:
    FileDialogTest()
    {
        // The scripted answers live outside the fixture. Clearing them here and in the destructor
        // keeps an unused answer from reaching the next test.
        kvp::testing::ClearDialogScript();
        m_objDialog.m_sigAccepted.SlotConnect(&m_objAccepted, &Counter::Count);
        m_objDialog.m_sigRejected.SlotConnect(&m_objRejected, &Counter::Count);
    }
    ~FileDialogTest() override { kvp::testing::ClearDialogScript(); }

    // Taking the records also removes them, so a test can call this after each Exec and again
    // expect exactly one. With none there it reports a failure and returns an empty record, since
    // front() on an empty vector is undefined.
    FileDialogRecord OnlyRecord()
    {
        std::vector<FileDialogRecord> arrRecords = kvp::testing::TakeFileDialogRecords();
        EXPECT_EQ(arrRecords.size(), 1u);
        return arrRecords.empty() ? FileDialogRecord{} : arrRecords.front();
    }
    std::string Existing(const std::string& strName)
    {
        // The temporary stream is closed at the end of this statement, so the file is on disk
        // before its path is returned.
        std::ofstream(m_objDir.file(strName)) << "x";
        return m_objDir.file(strName);
    }

    // The counters are declared before the dialog and so are destroyed after it; its signals never
    // outlive their receivers.
    Counter m_objAccepted;
    Counter m_objRejected;
    D m_objDialog;
    kvtest::TempDir m_objDir;
};

using Dialogs = ::testing::Types<KV::KvGui::KvFileOpenDialog, KV::KvGui::KvFileSaveDialog>;
TYPED_TEST_SUITE(FileDialogTest, Dialogs);

} // namespace

// The fixture's base depends on the type parameter, so its members have to be reached through
// this.
TYPED_TEST(FileDialogTest, NamesItselfAndStartsEmpty)
{
    EXPECT_EQ(this->m_objDialog.Get_strType(), Kind<TypeParam>::kName);
    EXPECT_EQ(this->m_objDialog.Get_strText(), Kind<TypeParam>::kName);
    EXPECT_EQ(this->m_objDialog.Get_strFilePath(), "");
    EXPECT_EQ(this->m_objDialog.Get_strFilter(), "");
    EXPECT_FALSE(this->m_objDialog.Get_blnAccepted());
}

TYPED_TEST(FileDialogTest, FiltersGoOverAsTheCommonDialogsList)
{
    TypeParam& objDialog = this->m_objDialog;
    objDialog.AddFilter("Data", "xml");
    // The length is passed because the text holds NULs and would otherwise stop after Data: 4 + 1
    // + 5 + 1 = 11.
    EXPECT_EQ(objDialog.Get_strFilter(), std::string("Data\0*.xml\0", 11));
    objDialog.AddFilter("All", "*");
    // The second pair adds 4 + 4 characters, 19 in all. The extension * turns into the pattern
    // *.*.
    const std::string strList("Data\0*.xml\0All\0*.*\0", 19);
    EXPECT_EQ(objDialog.Get_strFilter(), strList);

    // The answer must be queued before Exec, which consumes it. A cancelled run still records the
    // block that was handed over.
    kvp::testing::QueueFileDialogCancel();
    EXPECT_EQ(objDialog.Exec(), 0);
    const FileDialogRecord objRecord = this->OnlyRecord();
    EXPECT_EQ(objRecord.filterBlock, strList + '\0') << "the list ends in two NULs";
    EXPECT_EQ(objRecord.filters,
              (std::vector<std::pair<std::string, std::string>>{{"Data", "*.xml"}, {"All", "*.*"}}));
    EXPECT_EQ(objRecord.save, Kind<TypeParam>::kSave);
    EXPECT_EQ(objRecord.title, Kind<TypeParam>::kTitle);
    EXPECT_EQ(objRecord.structSize, 88u);
    EXPECT_EQ(objRecord.maxFile, 512u);
    EXPECT_EQ(objRecord.filterIndex, 1u);
    EXPECT_EQ(objRecord.flags, Kind<TypeParam>::kFlags);
    EXPECT_EQ(objRecord.initialDir, "");

    objDialog.ClearFilter();
    EXPECT_EQ(objDialog.Get_strFilter(), "");
    kvp::testing::QueueFileDialogCancel();
    EXPECT_EQ(objDialog.Exec(), 0);
    const FileDialogRecord objEmpty = this->OnlyRecord();
    EXPECT_TRUE(objEmpty.filters.empty());
    // Without filters the block is a single NUL, with no pair before it.
    EXPECT_EQ(objEmpty.filterBlock, std::string(1, '\0'));
}

TYPED_TEST(FileDialogTest, ChoosingAFileAcceptsWithItsFullPath)
{
    // The file has to exist, because the open dialog turns down a missing one.
    const std::string strPath = this->Existing("sheet.kvs");
    kvp::testing::QueueFileDialogAnswer(strPath);
    EXPECT_EQ(this->m_objDialog.Exec(), 1);
    EXPECT_EQ(this->m_objDialog.Get_strFilePath(), strPath);
    EXPECT_TRUE(this->m_objDialog.Get_blnAccepted());
    EXPECT_EQ(this->m_objAccepted.m_intCount, 1);
    EXPECT_EQ(this->m_objRejected.m_intCount, 0);

    // Each run starts again with an empty name; a cancel empties the path.
    kvp::testing::QueueFileDialogCancel();
    EXPECT_EQ(this->m_objDialog.Exec(), 0);
    EXPECT_EQ(this->m_objDialog.Get_strFilePath(), "");
    EXPECT_FALSE(this->m_objDialog.Get_blnAccepted());
    // The counters run on across both calls of Exec: the cancel adds one rejection and leaves the
    // acceptance at 1.
    EXPECT_EQ(this->m_objAccepted.m_intCount, 1);
    EXPECT_EQ(this->m_objRejected.m_intCount, 1);
}

TYPED_TEST(FileDialogTest, OnlyTheOpenDialogRefusesAMissingFile)
{
    const std::string strMissing = this->m_objDir.file("missing.xml");
    kvp::testing::QueueFileDialogAnswer(strMissing);
    // The same answer is a success for the save dialog and a rejection for the open dialog, so the
    // expected result also gives the path and the signal count.
    const int intExpected = Kind<TypeParam>::kSave ? 1 : 0;
    EXPECT_EQ(this->m_objDialog.Exec(), intExpected);
    EXPECT_EQ(this->m_objDialog.Get_strFilePath(), intExpected ? strMissing : "");
    EXPECT_EQ(this->m_objRejected.m_intCount, 1 - intExpected);

    // A folder that does not exist fails the open dialog as well.
    kvp::testing::QueueFileDialogAnswer(this->m_objDir.file("none/x.xml"));
    // The save dialog accepts this path too, although its folder is missing.
    EXPECT_EQ(this->m_objDialog.Exec(), intExpected);
}

// The path does not fit the 512-character buffer: the dialog fails, which
// looks like a cancel, and nothing is written past the buffer.
TYPED_TEST(FileDialogTest, APathLongerThanTheBufferFails)
{
    // 5 characters for the folder and 595 for the name make 600, well over the 512 the buffer
    // holds.
    const std::string strLong = "/tmp/" + std::string(595, 'a');
    ASSERT_EQ(strLong.size(), 600u);
    kvp::testing::QueueFileDialogAnswer(strLong);
    EXPECT_EQ(this->m_objDialog.Exec(), 0);
    EXPECT_EQ(this->m_objDialog.Get_strFilePath(), "");
    EXPECT_EQ(this->m_objRejected.m_intCount, 1);

    // 511 characters and the NUL fit (the save dialog takes a missing name).
    const std::string strFits = "/tmp/" + std::string(506, 'b');
    kvp::testing::QueueFileDialogAnswer(strFits);
    // The length is 5 + 506 = 511. The open dialog still returns 0, this time because the file
    // does not exist, so it is the save dialog that proves the fit.
    EXPECT_EQ(this->m_objDialog.Exec(), Kind<TypeParam>::kSave ? 1 : 0);
}

TYPED_TEST(FileDialogTest, AcceptRejectAndCloseEmptyThePath)
{
    TypeParam& objDialog = this->m_objDialog;
    objDialog.Set_strFilePath("/tmp/a");
    EXPECT_TRUE(objDialog.IsModified());
    // A direct Accept sets the flag and sends the signal but drops the path, whereas an accepted
    // Exec keeps the chosen one.
    objDialog.Accept();
    EXPECT_TRUE(objDialog.Get_blnAccepted());
    EXPECT_EQ(objDialog.Get_strFilePath(), "");
    EXPECT_EQ(this->m_objAccepted.m_intCount, 1);

    objDialog.Set_strFilePath("/tmp/b");
    objDialog.Reject();
    EXPECT_FALSE(objDialog.Get_blnAccepted());
    EXPECT_EQ(objDialog.Get_strFilePath(), "");
    EXPECT_EQ(this->m_objRejected.m_intCount, 1);

    objDialog.Set_strFilePath("/tmp/c");
    // Close sends neither signal: both counters stay at the 1 they reached above.
    objDialog.Close();
    EXPECT_EQ(objDialog.Get_strFilePath(), "");
    EXPECT_EQ(this->m_objAccepted.m_intCount, 1);
    EXPECT_EQ(this->m_objRejected.m_intCount, 1);
}

TYPED_TEST(FileDialogTest, ACopyTakesThePathFilterAndFlag)
{
    this->m_objDialog.AddFilter("Data", "xml");
    this->m_objDialog.Set_strFilePath("/tmp/p");
    this->m_objDialog.Set_blnAccepted(true);
    // Path, filter and flag are all set to values other than their defaults first, so a member the
    // copy left out would show.
    TypeParam objCopy(this->m_objDialog);
    EXPECT_EQ(objCopy.Get_strType(), Kind<TypeParam>::kName);
    EXPECT_EQ(objCopy.Get_strFilter(), this->m_objDialog.Get_strFilter());
    EXPECT_EQ(objCopy.Get_strFilePath(), "/tmp/p");
    EXPECT_TRUE(objCopy.Get_blnAccepted());
    // The target starts with an empty filter, so the equal lists below can come from the
    // assignment alone.
    TypeParam objAssigned;
    objAssigned = this->m_objDialog;
    EXPECT_EQ(objAssigned.Get_strType(), Kind<TypeParam>::kName);
    EXPECT_EQ(objAssigned.Get_strFilter(), this->m_objDialog.Get_strFilter());
}
