/*
 * Checks a printf-style trace printer that filters messages by level and sends them to standard
 * output, to a file, or to both. Each test that writes works in a temporary directory and captures
 * standard output, so both destinations can be compared as text. The result of a print is the
 * bitwise AND of what the two outputs return, so it is 0 as soon as one of them is off. The file
 * is appended to from one message to the next until it is deleted.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "kelbase/KelDebugPrinter.h"
#include "kvtest/TempDir.h"

using namespace KEL;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// DebugPrintToFile() takes a va_list, which a test cannot pass directly, so this wrapper builds
// one from ordinary arguments. It gives access to the file result before it is combined with that
// of the stream.
int ToFile(KelDebugPrinter& objPrinter, const char* ptrFormat, ...)
{
    va_list objArgs;
    va_start(objArgs, ptrFormat);
    int intResult = objPrinter.DebugPrintToFile(ptrFormat, objArgs);
    va_end(objArgs);
    return intResult;
}

// Flushes first, so text still in the stdio buffer lands in the capture before it ends.
std::string Captured()
{
    std::fflush(stdout);
    return GetCapturedStdout();
}

} // namespace

TEST(DebugPrinter, DefaultsAndAccessors)
{
    KelDebugPrinter objPrinter;
    EXPECT_EQ(objPrinter.Get_strFileName(), "DEBUGPRINTER.txt");
    EXPECT_FALSE(objPrinter.Get_blnPrintToFile());
    EXPECT_TRUE(objPrinter.Get_blnPrintToStream());
    EXPECT_FALSE(objPrinter.Get_blnPrintToTextEdit());
    EXPECT_EQ(objPrinter.Get_intPrintLevel(), 3);
    objPrinter.Set_strFileName("x.txt");
    objPrinter.Set_blnPrintToTextEdit(true);
    objPrinter.Set_intPrintLevel(7);
    // The changed settings differ from the defaults, so the copy can only have them from its
    // source.
    KelDebugPrinter objCopy(objPrinter);
    EXPECT_EQ(objCopy.Get_strFileName(), "x.txt");
    EXPECT_TRUE(objCopy.Get_blnPrintToTextEdit());
    EXPECT_EQ(objCopy.Get_intPrintLevel(), 7);
}

TEST(DebugPrinter, LevelGateAndStreamText)
{
    kvtest::TempDir objDir(true);
    KelDebugPrinter objPrinter;
    CaptureStdout();
    // The level of a message may be at most the print level, which is 3 by default: level 3 is
    // shown and level 4 dropped. Higher numbers thus mean less important messages.
    int intShown = objPrinter.DebugPrint(3, "a=%d %s|", 7, "seven");
    int intDropped = objPrinter.DebugPrint(4, "dropped");
    EXPECT_EQ(Captured(), "a=7 seven|");
    EXPECT_EQ(intDropped, 0);
    // The file output is off: AND of the count and 0.
    EXPECT_EQ(intShown, 0);
    EXPECT_FALSE(objDir.exists("DEBUGPRINTER.txt"));

    // Even at print level 0, messages of level 0 and below get through, so lowering the level to 0
    // does not silence the printer.
    objPrinter.Set_intPrintLevel(0);
    CaptureStdout();
    objPrinter.DebugPrint(1, "one");
    objPrinter.DebugPrint(0, "zero");
    objPrinter.DebugPrint(-2, "-two");
    EXPECT_EQ(Captured(), "zero-two");
}

TEST(DebugPrinter, BothOutputsGetTheWholeArgumentList)
{
    kvtest::TempDir objDir(true);
    KelDebugPrinter objPrinter;
    objPrinter.Set_blnPrintToFile(true);
    CaptureStdout();
    // A va_list can be walked only once, so each output needs its own, or the second would print
    // wrong values. Both write 18 characters, and 18 & 18 is 18, the one case here where the
    // result is a real count.
    int intResult = objPrinter.DebugPrint(1, "%s-%d-%.1f-%s\n", "first", 42, 2.5, "last");
    EXPECT_EQ(Captured(), "first-42-2.5-last\n");
    EXPECT_EQ(objDir.read("DEBUGPRINTER.txt"), "first-42-2.5-last\n");
    EXPECT_EQ(intResult, 18);
}

TEST(DebugPrinter, FileIsCreatedAppendedAndDeleted)
{
    kvtest::TempDir objDir(true);
    KelDebugPrinter objPrinter;
    objPrinter.Set_blnPrintToStream(false);
    objPrinter.Set_blnPrintToFile(true);
    objPrinter.Set_strFileName(std::string("trace.txt"));
    // The stream is off: its 0 in the AND makes the result 0.
    EXPECT_EQ(objPrinter.DebugPrint(1, "one;"), 0);
    objPrinter.DebugPrint(1, "two;");
    EXPECT_EQ(objDir.read("trace.txt"), "one;two;");
    EXPECT_EQ(objPrinter.DeleteDebugFile(), 1);
    EXPECT_FALSE(objDir.exists("trace.txt"));
    // Deleting a file that is already gone also counts as success, so callers need not check
    // first.
    EXPECT_EQ(objPrinter.DeleteDebugFile(), 1);
    objPrinter.DebugPrint(1, "three;");
    EXPECT_EQ(objDir.read("trace.txt"), "three;");
}

TEST(DebugPrinter, UnreadableFileIsAppendedNotTruncated)
{
    kvtest::TempDir objDir(true);
    {
        // The file is made write-only after this block. A printer that tests for existence by
        // opening it for reading would take it for missing and create it anew, losing "kept;".
        std::FILE* ptrFile = std::fopen("locked.txt", "w");
        std::fputs("kept;", ptrFile);
        std::fclose(ptrFile);
    }
    ::chmod("locked.txt", S_IWUSR);
    KelDebugPrinter objPrinter;
    objPrinter.Set_blnPrintToStream(false);
    objPrinter.Set_blnPrintToFile(true);
    objPrinter.Set_strFileName("locked.txt");
    objPrinter.DebugPrint(1, "added;");
    ::chmod("locked.txt", S_IRUSR | S_IWUSR);
    // Reading back needs the read permission, which the second chmod restores.
    EXPECT_EQ(objDir.read("locked.txt"), "kept;added;");
}

TEST(DebugPrinter, FailuresAreReportedNotThrown)
{
    kvtest::TempDir objDir(true);
    KelDebugPrinter objPrinter;
    objPrinter.Set_blnPrintToStream(false);
    objPrinter.Set_blnPrintToFile(true);
    objPrinter.Set_strFileName("no-such-dir/trace.txt");
    // The printer does not create directories; a file that cannot be opened gives -1. This goes
    // through ToFile() because DebugPrint() would combine the -1 with the 0 of the disabled stream
    // and return 0.
    EXPECT_EQ(ToFile(objPrinter, "lost"), -1);
    objPrinter.Set_strFileName("ok.txt");
    EXPECT_EQ(ToFile(objPrinter, "%d", 123), 3);
    objPrinter.Set_blnPrintToFile(false);
    EXPECT_EQ(ToFile(objPrinter, "%d", 123), 0);
}

TEST(DebugPrinter, DisableSilencesEveryOutput)
{
    kvtest::TempDir objDir(true);
    KelDebugPrinter objPrinter;
    objPrinter.Set_blnPrintToFile(true);
    objPrinter.Set_blnPrintToTextEdit(true);
    objPrinter.Disable();
    EXPECT_FALSE(objPrinter.Get_blnPrintToTextEdit());
    // Disable() switches the outputs off but leaves the level alone. The message of level 0 below
    // would pass the level check, so its silence comes from the switches.
    EXPECT_EQ(objPrinter.Get_intPrintLevel(), 3);
    CaptureStdout();
    EXPECT_EQ(objPrinter.DebugPrint(0, "nothing"), 0);
    EXPECT_EQ(Captured(), "");
    EXPECT_FALSE(objDir.exists("DEBUGPRINTER.txt"));
}

TEST(DebugPrinter, LocalDebugPrintAppendsToItsFileOnly)
{
    kvtest::TempDir objDir(true);
    CaptureStdout();
    // The file name is given with each call and both calls add to the same file. Nothing reaches
    // standard output or the printer's default file.
    LocalDebugPrint("a.txt", "", "n=%d", 5);
    LocalDebugPrint("a.txt", "", "|%s", "more");
    EXPECT_EQ(Captured(), "");
    EXPECT_EQ(objDir.read("a.txt"), "n=5|more");
    EXPECT_FALSE(objDir.exists("DEBUGPRINTER.txt"));
}
