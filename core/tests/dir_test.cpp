/*
 * Checks directory listing, existence tests and file operations against a real temporary folder,
 * and the record of connection parts held by KvUrl. A KvDir is given a path or pattern first;
 * FileList and FolderList then read the disk and keep the result, which the count and index calls
 * answer from. A change on disk or of the pattern therefore shows only after listing again. The
 * fixture builds the same small tree for each test, so a test may delete or rename entries without
 * affecting the others.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "kvcore/KvDir.h"
#include "kvcore/KvUrl.h"
#include "kvtest/TempDir.h"

using KV::KvCore::KvDir;
using KV::KvCore::KvUrl;
using Names = std::vector<std::string>;

namespace {

// A folder holding a.txt, b.txt and the sub-folder sub, addressed with
// Windows separators.
class DirTest : public ::testing::Test {
protected:
    // The streams are temporaries, so each file is written and closed at the end of its statement,
    // before a test starts listing.
    void SetUp() override
    {
        std::ofstream(m_objDir.file("a.txt")) << "a";
        std::ofstream(m_objDir.file("b.txt")) << "b";
        ::mkdir(m_objDir.file("sub").c_str(), 0755);
    }

    // Joins with a backslash although the folder's own path comes from the host, so paths with
    // mixed separators have to be understood by the code under test.
    std::string WinPath(const std::string& strName) const { return m_objDir.path() + "\\" + strName; }

    kvtest::TempDir m_objDir;
};

} // namespace

TEST_F(DirTest, ListingsOfAllEntries)
{
    KvDir objDir;
    objDir.Set_strDirPath(WinPath("*"));
    EXPECT_EQ(objDir.FileList(), (Names{"a.txt", "b.txt"}));
    // The parent entry ".." is listed as a folder but "." is not, which puts "sub" at index 1 and
    // makes the folder count 2.
    EXPECT_EQ(objDir.FolderList(), (Names{"..", "sub"}));
    EXPECT_EQ(objDir.FileCount(), 2u);
    EXPECT_EQ(objDir.FolderCount(), 2u);
    EXPECT_EQ(objDir.AtFile(1), "b.txt");
    // An index equal to the count is one past the end; it gives an empty string and no error.
    EXPECT_EQ(objDir.AtFile(objDir.FileCount()), "");
    EXPECT_EQ(objDir.AtFolder(1), "sub");
    EXPECT_EQ(objDir.AtFolder(5), "");
    // A second listing replaces the first.
    EXPECT_EQ(objDir.FileList(), (Names{"a.txt", "b.txt"}));
}

TEST_F(DirTest, FirstMatchOfAPatternIsListed)
{
    KvDir objDir;
    objDir.Set_strDirPath(WinPath("*.txt"));
    EXPECT_EQ(objDir.FileList(), (Names{"a.txt", "b.txt"}));
    objDir.Set_strDirPath(WinPath("a.txt"));
    EXPECT_EQ(objDir.FileList(), (Names{"a.txt"}));
    objDir.Set_strDirPath(WinPath("s*"));
    // ".." is missing here because the pattern is applied to it as well, and it does not start
    // with s.
    EXPECT_EQ(objDir.FolderList(), (Names{"sub"}));
}

// A missing folder and a pattern without matches look the same to the caller: both give an empty
// list.
TEST_F(DirTest, ListingThatCannotStartIsEmpty)
{
    KvDir objDir;
    objDir.Set_strDirPath(WinPath("nothing\\*"));
    EXPECT_TRUE(objDir.FileList().empty());
    EXPECT_TRUE(objDir.FolderList().empty());
    objDir.Set_strDirPath(WinPath("*.none"));
    EXPECT_TRUE(objDir.FileList().empty());
}

TEST_F(DirTest, ClearingTheLists)
{
    KvDir objDir;
    objDir.Set_strDirPath(WinPath("*"));
    objDir.Set_strFileName("a.txt");
    objDir.FileList();
    objDir.FolderList();
    // The two lists are cleared separately; the folder count stays 2 until its own clear is
    // called.
    objDir.ClearFileList();
    EXPECT_EQ(objDir.FileCount(), 0u);
    EXPECT_EQ(objDir.FolderCount(), 2u);
    objDir.ClearFolderList();
    EXPECT_EQ(objDir.FolderCount(), 0u);
    // Fills the file list again so that Clear has something to drop besides the path and the name.
    objDir.FileList();
    objDir.Clear();
    EXPECT_EQ(objDir.FileCount(), 0u);
    EXPECT_EQ(objDir.Get_strDirPath(), "");
    EXPECT_EQ(objDir.Get_strFileName(), "");
}

TEST_F(DirTest, ExistenceTests)
{
    KvDir objDir;
    objDir.Set_strDirPath(m_objDir.path());
    EXPECT_TRUE(objDir.DirExists());
    EXPECT_TRUE(objDir.DirExists(WinPath("sub")));
    // Existing is not enough: a file is no directory here, and further down the folder "sub" is no
    // file.
    EXPECT_FALSE(objDir.DirExists(WinPath("a.txt")));
    EXPECT_FALSE(objDir.DirExists(WinPath("none")));

    EXPECT_TRUE(objDir.FileExists(WinPath("a.txt")));
    EXPECT_FALSE(objDir.FileExists(WinPath("none.txt")));
    EXPECT_FALSE(objDir.FileExists(WinPath("sub")));
    objDir.Set_strFileName("b.txt");
    // Without an argument the stored folder path and file name are joined and tested, so both have
    // to be set first.
    EXPECT_TRUE(objDir.FileExists());
    objDir.Set_strFileName("c.txt");
    EXPECT_FALSE(objDir.FileExists());
}

// The return value is false whether or not the operation worked, so each effect is checked on disk
// afterwards. The steps build on each other: the folder made first is the one renamed and then
// removed.
TEST_F(DirTest, FileSystemOperationsActButReportFalse)
{
    KvDir objDir;
    EXPECT_FALSE(objDir.mkdir(WinPath("made")));
    EXPECT_TRUE(objDir.DirExists(WinPath("made")));
    EXPECT_FALSE(objDir.rename(WinPath("made"), WinPath("moved")));
    EXPECT_TRUE(objDir.DirExists(WinPath("moved")));
    EXPECT_FALSE(objDir.DirExists(WinPath("made")));
    EXPECT_FALSE(objDir.rmdir(WinPath("moved")));
    EXPECT_FALSE(objDir.DirExists(WinPath("moved")));
    EXPECT_FALSE(objDir.rmfile(WinPath("a.txt")));
    EXPECT_FALSE(m_objDir.exists("a.txt"));
    // Failing operations report the same.
    EXPECT_FALSE(objDir.rmfile(WinPath("a.txt")));
    // Only the last part of a path is created; missing parents are not made along the way.
    EXPECT_FALSE(objDir.mkdir(WinPath("no\\such\\parent")));
}

TEST(Dir, PathsNamesAndComparison)
{
    KvDir objDir;
    EXPECT_EQ(objDir.Get_strDirPath(), "");
    objDir.Set_strDirPath("C:\\data");
    objDir.Set_strFileName("x.txt");
    EXPECT_EQ(objDir.GetFilePathName(), "C:\\data\\x.txt");

    KvDir objCopy(objDir);
    EXPECT_TRUE(objCopy == objDir);
    EXPECT_FALSE(objCopy != objDir);
    // Path and file name both count in the comparison: here the name alone differs, further down
    // the path alone.
    objCopy.Set_strFileName("y.txt");
    EXPECT_TRUE(objCopy != objDir);
    KvDir objAssigned;
    objAssigned = objDir;
    EXPECT_TRUE(objAssigned == objDir);
    objAssigned.Set_strDirPath("C:\\other");
    EXPECT_FALSE(objAssigned == objDir);

    // The new path is stored even though the result is false, so the result says nothing about the
    // stored path.
    EXPECT_FALSE(objDir.cd("D:\\elsewhere"));
    EXPECT_EQ(objDir.Get_strDirPath(), "D:\\elsewhere");
    EXPECT_FALSE(objDir.cdUp());
    EXPECT_EQ(objDir.Get_strDirPath(), "D:\\elsewhere");
}

TEST_F(DirTest, CopiesTakeNoLists)
{
    KvDir objDir;
    objDir.Set_strDirPath(WinPath("*"));
    // Fills the list first, so the zero counts below show that copying leaves it behind. A copy
    // has to list again before its counts mean anything.
    objDir.FileList();
    KvDir objCopy(objDir);
    EXPECT_EQ(objCopy.FileCount(), 0u);
    KvDir objAssigned;
    objAssigned = objDir;
    EXPECT_EQ(objAssigned.FileCount(), 0u);
}

TEST(Url, RecordOfParts)
{
    KvUrl objUrl;
    EXPECT_EQ(objUrl.Get_intPort(), 0);
    EXPECT_EQ(objUrl.Get_strUrl(), "");
    objUrl.Set_strUrl("db://host/x");
    objUrl.Set_strUserName("user");
    objUrl.Set_strPassword("secret");
    objUrl.Set_strHostName("host");
    objUrl.Set_intPort(5432);
    objUrl.Set_strSQLQuery("SELECT 1");

    KvUrl objCopy(objUrl);
    EXPECT_EQ(objCopy.Get_strUserName(), "user");
    EXPECT_EQ(objCopy.Get_strPassword(), "secret");
    EXPECT_EQ(objCopy.Get_strHostName(), "host");
    EXPECT_EQ(objCopy.Get_intPort(), 5432);
    EXPECT_EQ(objCopy.Get_strSQLQuery(), "SELECT 1");

    objCopy.Set_intPort(1);
    objCopy.Set_strHostName("other");
    // Only the URL text takes part in comparing: with another port and host the two are still
    // equal, and they differ once the URL changes.
    EXPECT_TRUE(objCopy == objUrl);
    objCopy.Set_strUrl("db://other/x");
    EXPECT_TRUE(objCopy != objUrl);
    EXPECT_TRUE(objCopy == objCopy);

    objUrl.Clear();
    // The joined text is empty only if each of the five strings is, so one comparison covers them.
    EXPECT_EQ(objUrl.Get_strUrl() + objUrl.Get_strUserName() + objUrl.Get_strPassword() + objUrl.Get_strHostName() +
                  objUrl.Get_strSQLQuery(),
              "");
    EXPECT_EQ(objUrl.Get_intPort(), 0);
    KvUrl objAssigned;
    objAssigned = objCopy;
    EXPECT_EQ(objAssigned.Get_strUrl(), "db://other/x");
    EXPECT_EQ(objAssigned.Get_intPort(), 1);
}
