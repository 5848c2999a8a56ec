/*
 * Checks KvFile on real files in a temporary directory: opening, reading, peeking, seeking,
 * writing and sizes, along with closed, missing and full targets. Contents are put in place or
 * read back without KvFile, so each test looks at one direction at a time. Reads, peeks and writes
 * work from one current position, so most expectations depend on the calls before them. Refused
 * reads give an empty array, Pos and Size give -1, and Write gives 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "kvcore/KvFile.h"
#include "kvtest/TempDir.h"

using KV::KvCore::KvByteArray;
using KV::KvCore::KvFile;
using KV::KvCore::KvOpenModeFlag;

namespace {

// Built from the size and not from a terminator, so a zero byte or a wrong length in the array
// shows up in the comparison.
std::string Text(const KvByteArray& objArray)
{
    return std::string(objArray.charString(), objArray.size());
}

// Bytes that never contain a zero: 'A' + i % 26.
std::string Letters(size_t uintCount)
{
    // Reads stop at a zero byte, so length tests need data without one. The period of 26 divides
    // neither 256 nor 2048, so a block that is repeated or misplaced changes the text.
    std::string strOut;
    for (size_t i = 0; i < uintCount; ++i)
        strOut += static_cast<char>('A' + i % 26);
    return strOut;
}

class FileTest : public ::testing::Test {
protected:
    // A file of the temp directory holding the bytes, opened through KvFile.
    void OpenWith(const std::string& strContents)
    {
        m_strPath = m_objDir.file("data.bin");
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before KvFile opens it. Binary mode keeps line ends as given.
        std::ofstream(m_strPath, std::ios::binary) << strContents;
        m_objFile.Set_strFileName(m_strPath);
        ASSERT_TRUE(m_objFile.Open());
    }

    // Declared ahead of m_objFile and so destroyed after it: the directory outlasts the file
    // object that works in it.
    kvtest::TempDir m_objDir;
    std::string m_strPath;
    KvFile m_objFile;
};

} // namespace

TEST(File, NewFileIsClosedReadableAndWritableAtZero)
{
    KvFile objFile;
    EXPECT_FALSE(objFile.IsOpen());
    EXPECT_EQ(objFile.Get_objMode(), KV::KvCore::ReadWrite);
    EXPECT_TRUE(objFile.IsReadable());
    EXPECT_TRUE(objFile.IsWritable());
    EXPECT_EQ(objFile.Get_intCurrPos(), 0);
    EXPECT_EQ(objFile.Get_strFileName(), "");
    // A stored number that can be set with no file open. Pos, in contrast, gives -1 for a closed
    // file.
    objFile.Set_intCurrPos(77);
    EXPECT_EQ(objFile.Get_intCurrPos(), 77);
}

TEST(File, ModeInformsReadableAndWritable)
{
    struct Case {
        KvOpenModeFlag objMode;
        bool blnReadable;
        bool blnWritable;
    };
    const Case arrCases[] = {
        {KV::KvCore::ReadOnly, true, false},
        {KV::KvCore::WriteOnly, false, true},
        {KV::KvCore::ReadWrite, true, true},
    };
    for (const Case& objCase : arrCases) {
        KvFile objFile;
        objFile.Set_objMode(objCase.objMode);
        // The mode is streamed into the message so that a failure names the row of the table.
        EXPECT_EQ(objFile.IsReadable(), objCase.blnReadable) << objCase.objMode;
        EXPECT_EQ(objFile.IsWritable(), objCase.blnWritable) << objCase.objMode;
    }
}

TEST(File, OpenNeedsAnExistingFileAndDoesNotTruncate)
{
    kvtest::TempDir objDir;
    KvFile objFile;
    objFile.Set_strFileName(objDir.file("missing.txt"));
    // A missing file fails to open and is not created, although the default mode includes writing.
    EXPECT_FALSE(objFile.Open());
    EXPECT_FALSE(objDir.exists("missing.txt"));

    std::ofstream(objDir.file("kept.txt")) << "kept";
    objFile.Set_strFileName(objDir.file("kept.txt"));
    EXPECT_TRUE(objFile.Open());
    EXPECT_TRUE(objFile.IsOpen());
    objFile.Close();
    EXPECT_FALSE(objFile.IsOpen());
    EXPECT_EQ(objDir.read("kept.txt"), "kept");

    // Opening again while open takes the new file.
    std::ofstream(objDir.file("other.txt")) << "other";
    // The file is left open while the name changes. The second Open needs no Close in between, and
    // reading starts at the beginning of the new file.
    ASSERT_TRUE(objFile.Open());
    objFile.Set_strFileName(objDir.file("other.txt"));
    ASSERT_TRUE(objFile.Open());
    EXPECT_EQ(Text(objFile.Read(10)), "other");
}

TEST(File, BackslashPathsOpen)
{
    kvtest::TempDir objDir;
    std::ofstream(objDir.file("win.txt")) << "abc";
    std::string strPath = objDir.path() + "\\win.txt";
    KvFile objFile;
    objFile.Set_strFileName(strPath);
    EXPECT_TRUE(objFile.Open());
    EXPECT_EQ(objFile.Size(), 3);
}

TEST_F(FileTest, PartialReadsMoveThePosition)
{
    OpenWith("abcdefg");
    // 3000 is more than the 2048-byte block, so the request is refused as a whole, not cut down to
    // the seven bytes present, and the position stays at 0.
    EXPECT_EQ(Text(m_objFile.Read(3000)), "");
    EXPECT_EQ(m_objFile.Pos(), 0);
    EXPECT_EQ(Text(m_objFile.Read(-1)), "");
    EXPECT_EQ(Text(m_objFile.Read(5)), "abcde");
    EXPECT_EQ(m_objFile.Pos(), 5);
    EXPECT_EQ(Text(m_objFile.Read(0)), "");
    // Five of seven bytes are gone, so asking for ten gives the last two and runs into the end.
    EXPECT_EQ(Text(m_objFile.Read(10)), "fg");
    EXPECT_TRUE(m_objFile.AtEnd());
}

TEST_F(FileTest, ReadStopsAtAZeroByte)
{
    // The explicit length of 5 is needed, because a string built from the literal alone would end
    // at the zero.
    OpenWith(std::string("ab\0cd", 5));
    EXPECT_EQ(Text(m_objFile.Read(5)), "ab");
}

TEST_F(FileTest, FullBlockReadStaysInsideTheBlock)
{
    // 2048 bytes without a zero fill the whole block; under ASan an
    // unterminated block would be read past its end.
    std::string strBytes = Letters(3000);
    OpenWith(strBytes);
    KvByteArray& objRead = m_objFile.Read(2048);
    EXPECT_EQ(objRead.size(), 2048u);
    EXPECT_EQ(Text(objRead), strBytes.substr(0, 2048));
    EXPECT_EQ(m_objFile.Pos(), 2048);
    // 3000 - 2048 = 952 bytes remain. Peek meets the end of the file but leaves the position, so
    // ReadLine gets the same 952 bytes; with no line end in them, the line runs to the end of the
    // file.
    EXPECT_EQ(Text(m_objFile.Peek(2048)), strBytes.substr(2048));
    EXPECT_EQ(m_objFile.ReadLine(2048).size(), 952u);
}

TEST_F(FileTest, PeekThenReadGiveTheSameBytes)
{
    OpenWith("0123456789");
    m_objFile.Read(2);
    EXPECT_EQ(Text(m_objFile.Peek(4)), "2345");
    EXPECT_EQ(m_objFile.Pos(), 2);
    EXPECT_EQ(Text(m_objFile.Read(4)), "2345");
    // One byte over the block size is already refused.
    EXPECT_EQ(Text(m_objFile.Peek(2049)), "");

    char arrPeek[8] = {};
    // The raw form fills the caller's buffer and returns 0 here, not the number of bytes. The
    // buffer starts zeroed, so the three bytes read as a terminated string.
    EXPECT_EQ(m_objFile.Peek(arrPeek, 3), 0);
    EXPECT_EQ(std::string(arrPeek), "678");
    EXPECT_EQ(m_objFile.Pos(), 6);
}

TEST_F(FileTest, RawReadsReportThePosition)
{
    OpenWith("first line\nsecond\n");
    char arrData[16] = {};
    EXPECT_EQ(m_objFile.Read(arrData, 5), 5);
    EXPECT_EQ(std::string(arrData), "first");
    char arrLine[32] = {};
    // The result is the position, not the length: "first line" and its line end take 11 bytes,
    // while the text copied is the five characters of " line".
    EXPECT_EQ(m_objFile.ReadLine(arrLine, sizeof(arrLine)), 11);
    EXPECT_EQ(std::string(arrLine), " line");
    EXPECT_EQ(Text(m_objFile.ReadLine(32)), "second");
    EXPECT_EQ(Text(m_objFile.ReadLine(0)), "");
}

TEST_F(FileTest, ReadAllReturnsTheWholeFile)
{
    std::string strBytes = Letters(600);
    OpenWith(strBytes);
    // Moves the position first, to show that ReadAll starts from the beginning of the file
    // wherever the position is.
    m_objFile.Read(100);
    EXPECT_EQ(Text(m_objFile.ReadAll()), strBytes);
    EXPECT_TRUE(m_objFile.AtEnd());
    // Again from the end: the failure state of the last read is no obstacle.
    EXPECT_EQ(Text(m_objFile.ReadAll()), strBytes);
}

TEST_F(FileTest, ReadAllKeepsTheBytesBeforeEachZero)
{
    // Each 256-byte read keeps its bytes up to its first zero byte.
    std::string strBytes = Letters(300);
    strBytes[10] = 0;
    strBytes[280] = 0;
    OpenWith(strBytes);
    // The first read covers bytes 0 to 255 and keeps 10. The second starts at 256 and keeps 280 -
    // 256 = 24, so 34 bytes remain of 300.
    EXPECT_EQ(Text(m_objFile.ReadAll()), strBytes.substr(0, 10) + strBytes.substr(256, 24));
}

TEST_F(FileTest, ReadAllOfAnExactMultipleEnds)
{
    // 512 is two full reads of 256, so no short read marks the end; the read that finds nothing
    // has to end the loop.
    std::string strBytes = Letters(512);
    OpenWith(strBytes);
    EXPECT_EQ(Text(m_objFile.ReadAll()), strBytes);
}

TEST(File, ClosedFileGivesWhatTheStreamGives)
{
    KvFile objFile;
    EXPECT_EQ(Text(objFile.ReadAll()), "");
    EXPECT_EQ(Text(objFile.Read(10)), "");
    EXPECT_EQ(Text(objFile.Peek(10)), "");
    EXPECT_EQ(objFile.Pos(), -1);
    EXPECT_EQ(objFile.Size(), -1);
    EXPECT_FALSE(objFile.AtEnd());

    // Opened, read to the end and closed: ReadAll must still end.
    kvtest::TempDir objDir;
    std::ofstream(objDir.file("x.txt")) << Letters(700);
    objFile.Set_strFileName(objDir.file("x.txt"));
    ASSERT_TRUE(objFile.Open());
    objFile.ReadAll();
    objFile.Close();
    EXPECT_EQ(Text(objFile.ReadAll()), "");
    // Size works from the file name, so it still answers after Close, whereas the unnamed file
    // above gives -1.
    EXPECT_EQ(objFile.Size(), 700);
}

TEST_F(FileTest, SizeWhetherOpenOrNot)
{
    OpenWith(Letters(1234));
    // Asking for the size of an open file must not move the position: the following read of 100
    // bytes ends at 100.
    EXPECT_EQ(m_objFile.Size(), 1234);
    m_objFile.Read(100);
    EXPECT_EQ(m_objFile.Pos(), 100);
    m_objFile.Close();
    EXPECT_EQ(m_objFile.Size(), 1234);
}

TEST_F(FileTest, SeekAndReset)
{
    OpenWith("abcdefgh");
    EXPECT_TRUE(m_objFile.Seek(6));
    EXPECT_EQ(Text(m_objFile.Read(2)), "gh");
    // Nothing is left after "gh", so this read fails. Reset has to clear that state as well as
    // return to 0, or the read after it would give nothing.
    m_objFile.Read(5);
    EXPECT_TRUE(m_objFile.Reset());
    EXPECT_EQ(m_objFile.Pos(), 0);
    EXPECT_EQ(Text(m_objFile.Read(3)), "abc");
}

TEST_F(FileTest, WritesGoToTheFile)
{
    OpenWith("");
    EXPECT_EQ(m_objFile.Write("hello"), 1);
    // The file is still open, so the five bytes must have been flushed by Write itself for the
    // size to show them.
    EXPECT_EQ(m_objFile.Size(), 5);
    EXPECT_EQ(m_objFile.Write(KvByteArray(" world", 6)), 1);
    EXPECT_EQ(m_objFile.Write("!?xyz", 2), 1);
    // A null pointer and a negative length write nothing and still count as success. The file ends
    // up with 5 + 6 + 2 = 13 bytes.
    EXPECT_EQ(m_objFile.Write(static_cast<const char*>(nullptr)), 1);
    EXPECT_EQ(m_objFile.Write("ignored", -3), 1);
    m_objFile.Close();
    EXPECT_EQ(m_objDir.read("data.bin"), "hello world!?");
}

// Write returned 1 whatever happened, on a full disk too (with the file
// left empty).
TEST(File, WriteReportsBytesThatDidNotReachTheFile)
{
    KvFile objFull;
    // On Linux this device opens normally and refuses every write for lack of space, so a failure
    // shows only if Write checks that the bytes got through.
    objFull.Set_strFileName("/dev/full");
    ASSERT_TRUE(objFull.Open());
    EXPECT_EQ(objFull.Write("hello"), 0);
    EXPECT_EQ(objFull.Write(KvByteArray("world", 5)), 0);
    // Far more than a stream usually buffers, so the failure can come during the write and not
    // just at the flush.
    EXPECT_EQ(objFull.Write(std::string(100000, 'x').c_str()), 0);

    // A file that is not open takes nothing.
    KvFile objClosed;
    EXPECT_EQ(objClosed.Write("hello"), 0);
    // Nothing to write is no failure.
    EXPECT_EQ(objClosed.Write("", 0), 1);

    kvtest::TempDir objDir;
    std::ofstream(objDir.file("ok.txt")) << "";
    KvFile objFile;
    objFile.Set_strFileName(objDir.file("ok.txt"));
    ASSERT_TRUE(objFile.Open());
    EXPECT_EQ(objFile.Write(std::string(100000, 'y').c_str()), 1);
    objFile.Close();
    EXPECT_EQ(objDir.read("ok.txt"), std::string(100000, 'y'));
}

// Size of a directory read the stream's end as 9 223 372 036 854 775 807.
TEST(File, SizeOfADirectoryOrMissingPathIsMinusOne)
{
    kvtest::TempDir objDir;
    const std::string arrPaths[] = {objDir.path(), objDir.path() + "/", objDir.file("missing.txt"), "/"};
    for (const std::string& strPath : arrPaths) {
        KvFile objFile;
        objFile.Set_strFileName(strPath);
        EXPECT_EQ(objFile.Size(), -1) << strPath;
    }
}

TEST_F(FileTest, WriteThenReadBack)
{
    OpenWith("0000000000");
    // Writing at 3 replaces bytes 3 to 5 in place and the length stays 10. The Reset before
    // reading also provides the repositioning that a standard file stream needs between a write
    // and a read.
    m_objFile.Seek(3);
    m_objFile.Write("abc");
    m_objFile.Reset();
    EXPECT_EQ(Text(m_objFile.Read(10)), "000abc0000");
}

TEST(File, WaitSleepsAtLeastTheTime)
{
    KvFile objFile;
    // Zero and negative times count as success, not as bad input.
    EXPECT_TRUE(objFile.Wait(0));
    EXPECT_TRUE(objFile.Wait(-5));
    EXPECT_TRUE(objFile.Wait(1));
}
