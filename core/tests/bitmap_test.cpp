/*
 * Exercises the life cycle of a KvBitmap: loading from a file or a module resource, sharing by
 * assignment, rescaling, drawing, and the release of its GDI handles and open file. The fixture
 * writes a small picture to a temporary directory and then records how many GDI bitmaps and file
 * descriptors exist. Tests that load a picture do so in an inner block, so that the KvBitmap is
 * destroyed before ExpectAllReleased compares the counts again. Bitmaps a test creates itself must
 * be deleted by then too.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdint>
#include <vector>

#include "BmpBuilder.h"
#include "kvcore/KvBitmap.h"
#include "kvplatform/resources.h"
#include "kvplatform/testing_gdi.h"
#include "kvplatform/win32.h"
#include "kvtest/TempDir.h"

using KV::KvCore::KvBitmap;
using KV::KvCore::KvRectI;

namespace {

// The count includes the dot entries and the descriptor opendir itself holds, so it is useful as a
// difference between two calls, not as a number of its own. It is 0 if the directory cannot be
// opened.
size_t OpenFileCount()
{
    size_t uintCount = 0;
    if (DIR* ptrDir = opendir("/proc/self/fd")) {
        while (readdir(ptrDir))
            ++uintCount;
        closedir(ptrDir);
    }
    return uintCount;
}

// GetObjectA returns 0 for a handle that no longer names an object, which tells a deleted bitmap
// from a live one.
bool IsLiveBitmap(HBITMAP ptrBitmap)
{
    BITMAP objBitmap;
    return ptrBitmap && GetObjectA(ptrBitmap, sizeof(objBitmap), &objBitmap) != 0;
}

// A 4 x 2 24-bit picture: top row red, bottom row blue.
std::vector<uint8_t> Picture()
{
    kvcoretest::BmpSpec s;
    s.lngWidth = 4;
    s.lngHeight = 2;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // BMP rows with a positive height are stored bottom up, so y == 1 is the top row.
            // Bytes go blue, green, red: 0, 0, 255 is red and 255, 0, 0 is blue.
            const bool blnTop = y == 1;
            s.arrPixels.push_back(blnTop ? 0 : 255);
            s.arrPixels.push_back(0);
            s.arrPixels.push_back(blnTop ? 255 : 0);
        }
    }
    return kvcoretest::MakeBmp(s);
}

class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs without its
        // picture.
        ASSERT_TRUE(kvcoretest::WriteFile(m_objDir.file("pic.bmp"), Picture()));
        m_objBaseline = kvp::testing::TakeGdiCensus();
        m_uintFiles = OpenFileCount();
    }

    // Every bitmap and file the test made has been released.
    void ExpectAllReleased()
    {
        EXPECT_EQ(kvp::testing::TakeGdiCensus().bitmaps, m_objBaseline.bitmaps);
        EXPECT_EQ(OpenFileCount(), m_uintFiles);
    }

    // By reference: a copy of a KvBitmap is empty.
    void LoadPicture(KvBitmap& objBitmap)
    {
        objBitmap.m_strFileName = m_objDir.file("pic.bmp");
        objBitmap.Load();
    }

    kvtest::TempDir m_objDir;
    kvp::testing::GdiCensus m_objBaseline;
    size_t m_uintFiles = 0;
};

} // namespace

TEST_F(BitmapTest, EmptyBitmaps)
{
    KvBitmap objBitmap(10, 20);
    EXPECT_FALSE(objBitmap.IsLoaded());
    EXPECT_EQ(objBitmap.GetBmpPtr(), nullptr);
    EXPECT_EQ(objBitmap.m_ptrFile, nullptr);
    EXPECT_EQ(objBitmap.m_intResourceID, 0u);
    // No name and no resource: nothing to load.
    objBitmap.Load();
    EXPECT_FALSE(objBitmap.IsLoaded());
    // A file that cannot be opened shows up in IsLoaded: Load does not throw and keeps no file
    // handle.
    objBitmap.m_strFileName = m_objDir.file("missing.bmp");
    objBitmap.Load();
    EXPECT_FALSE(objBitmap.IsLoaded());
    EXPECT_EQ(objBitmap.m_ptrFile, nullptr);
}

TEST_F(BitmapTest, LoadFromFile)
{
    {
        KvBitmap objBitmap;
        // The arguments are xMin, xMax, yMin, yMax. Loading keeps the corner (5, 7) and writes the
        // picture's width 4 and height 2 into xMax and yMax, without adding the corner to them.
        objBitmap.m_objRect = KvRectI(5, 0, 7, 0);
        objBitmap.m_strFileName = m_objDir.file("pic.bmp");
        objBitmap.Load();
        ASSERT_TRUE(objBitmap.IsLoaded());
        EXPECT_NE(objBitmap.m_ptrFile, nullptr);
        EXPECT_EQ(objBitmap.m_objBmpInfo.bmWidth, 4);
        EXPECT_EQ(objBitmap.m_objBmpInfo.bmHeight, 2);
        EXPECT_EQ(objBitmap.m_objRect.xMin, 5);
        EXPECT_EQ(objBitmap.m_objRect.xMax, 4);
        EXPECT_EQ(objBitmap.m_objRect.yMin, 7);
        EXPECT_EQ(objBitmap.m_objRect.yMax, 2);
        // A copy takes nothing.
        KvBitmap objCopy(objBitmap);
        EXPECT_FALSE(objCopy.IsLoaded());
        // Reloading releases what the first load made.
        objBitmap.Load();
        EXPECT_TRUE(objBitmap.IsLoaded());
    }
    // The destructor closes the kept file and deletes the bitmap.
    ExpectAllReleased();
}

TEST_F(BitmapTest, LoadFromModuleResource)
{
    // Static, so that the bytes handed over by pointer stay valid after the test returns.
    static const std::vector<uint8_t> s_arrResource = Picture();
    ASSERT_GE(kvp::RegisterBitmapResource("kvcoretestres.dll", 4711, s_arrResource.data(), s_arrResource.size()), 0);
    {
        KvBitmap objBitmap;
        objBitmap.m_intResourceID = 4711;
        objBitmap.Load("kvcoretestres.dll");
        ASSERT_TRUE(objBitmap.IsLoaded());
        EXPECT_EQ(objBitmap.m_ptrFile, nullptr);
        EXPECT_EQ(objBitmap.m_objBmpInfo.bmWidth, 4);
        // This test registers no resource 4712. The failed load must also drop the picture of the
        // first one, or IsLoaded would still be true.
        objBitmap.m_intResourceID = 4712;
        objBitmap.Load("kvcoretestres.dll");
        EXPECT_FALSE(objBitmap.IsLoaded());
    }
    ExpectAllReleased();
}

TEST_F(BitmapTest, AssignmentSharesAndOutlivesTheSource)
{
    {
        KvBitmap objTarget;
        {
            KvBitmap objSource;
            LoadPicture(objSource);
            // Rectangle bounds are inclusive: 0 to 7 by 0 to 3 is 8 x 4, twice the picture in both
            // directions.
            objSource.ScaleBitmap(KvRectI(0, 7, 0, 3));
            ASSERT_NE(objSource.m_ptrScaledBitmap, nullptr);
            // Both objects now hold the same handles, so a handle may be deleted when its last
            // holder lets go and not before.
            objTarget = objSource;
            EXPECT_EQ(objTarget.m_ptrBitmap, objSource.m_ptrBitmap);
            EXPECT_EQ(objTarget.m_ptrScaledBitmap, objSource.m_ptrScaledBitmap);
            // Reloading the source leaves the target's bitmaps alive.
            objSource.Load();
            EXPECT_EQ(objSource.m_ptrScaledBitmap, nullptr);
            EXPECT_TRUE(IsLiveBitmap(objTarget.m_ptrBitmap));
            EXPECT_TRUE(IsLiveBitmap(objTarget.m_ptrScaledBitmap));
        }
        // And so does destroying it: a frame keeps drawing the scaled copy.
        EXPECT_TRUE(IsLiveBitmap(objTarget.m_ptrScaledBitmap));
        EXPECT_TRUE(IsLiveBitmap(objTarget.m_ptrBitmap));
        // Self-assignment must not release the handles before taking them over again.
        objTarget = objTarget;
        EXPECT_TRUE(IsLiveBitmap(objTarget.m_ptrBitmap));
    }
    ExpectAllReleased();
}

TEST_F(BitmapTest, RescalingReleasesThePreviousCopy)
{
    {
        KvBitmap objBitmap;
        LoadPicture(objBitmap);
        objBitmap.ScaleBitmap(KvRectI(0, 7, 0, 3));
        HBITMAP ptrFirst = objBitmap.m_ptrScaledBitmap;
        ASSERT_NE(ptrFirst, nullptr);
        // Counted with the loaded bitmap and one scaled copy alive. The 12 x 6 copy replaces the 8
        // x 4 one, so the number stays the same if the old copy is deleted.
        const size_t uintBitmaps = kvp::testing::TakeGdiCensus().bitmaps;
        objBitmap.ScaleBitmap(KvRectI(0, 11, 0, 5));
        ASSERT_NE(objBitmap.m_ptrScaledBitmap, nullptr);
        EXPECT_EQ(kvp::testing::TakeGdiCensus().bitmaps, uintBitmaps);
        // Wider and lower is refused: the loaded bitmap is drawn unscaled.
        objBitmap.ScaleBitmap(KvRectI(0, 9, 0, 0));
        EXPECT_EQ(objBitmap.m_ptrScaledBitmap, nullptr);
        EXPECT_EQ(kvp::testing::TakeGdiCensus().bitmaps, uintBitmaps - 1);
    }
    ExpectAllReleased();
}

TEST_F(BitmapTest, HugeRectanglesLeaveThePictureAsItWas)
{
    {
        KvBitmap objBitmap;
        LoadPicture(objBitmap);
        objBitmap.ScaleBitmap(KvRectI(0, 7, 0, 3));
        HBITMAP ptrScaled = objBitmap.m_ptrScaledBitmap;
        ASSERT_NE(ptrScaled, nullptr);
        const KvRectI objRect = objBitmap.m_objRect;
        // A target this large is refused in another way than a mixed one: the earlier scaled copy
        // and the rectangle both stay, instead of the copy being dropped.
        objBitmap.ScaleBitmap(KvRectI(0, 37838, 0, 37838));
        EXPECT_EQ(objBitmap.m_ptrScaledBitmap, ptrScaled);
        EXPECT_TRUE(IsLiveBitmap(ptrScaled));
        EXPECT_EQ(objBitmap.m_objRect.Width(), objRect.Width());
        EXPECT_EQ(objBitmap.m_objRect.Height(), objRect.Height());
    }
    ExpectAllReleased();
}

TEST_F(BitmapTest, DrawPutsThePictureAtTheRectangle)
{
    HDC ptrDC = CreateCompatibleDC(nullptr);
    HDC ptrScreen = GetDC(nullptr);
    // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and anything
    // compatible with it would be monochrome too.
    HBITMAP ptrTarget = CreateCompatibleBitmap(ptrScreen, 20, 20);
    ReleaseDC(nullptr, ptrScreen);
    HGDIOBJ ptrOld = SelectObject(ptrDC, ptrTarget);
    {
        KvBitmap objBitmap;
        LoadPicture(objBitmap);
        // Unscaled: drawn at the left and top of the rectangle.
        objBitmap.ScaleBitmap(KvRectI(3, 12, 5, 5));
        ASSERT_EQ(objBitmap.m_ptrScaledBitmap, nullptr);
        objBitmap.DrawBitmap(ptrDC);
        // The rectangle is one pixel high: only the top row is copied.
        EXPECT_EQ(GetPixel(ptrDC, 3, 5) & 0xFFFFFF, 0x0000FFu); // red as COLORREF
        EXPECT_EQ(GetPixel(ptrDC, 6, 5) & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(GetPixel(ptrDC, 3, 6) & 0xFFFFFF, 0u);
        EXPECT_EQ(GetPixel(ptrDC, 2, 5) & 0xFFFFFF, 0u);

        // Scaled to 8 x 4 at (10, 10): each row doubled.
        objBitmap.ScaleBitmap(KvRectI(KV::KvCore::KvPoint3DI(10, 10), 8, 4));
        ASSERT_NE(objBitmap.m_ptrScaledBitmap, nullptr);
        objBitmap.DrawBitmap(ptrDC);
        // The copy covers x 10 to 17 and y 10 to 13. Rows 10 and 11 are red, 12 and 13 blue, and x
        // 18 lies just outside.
        EXPECT_EQ(GetPixel(ptrDC, 10, 10) & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(GetPixel(ptrDC, 17, 11) & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(GetPixel(ptrDC, 17, 13) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(GetPixel(ptrDC, 18, 13) & 0xFFFFFF, 0u);
    }
    // GDI does not delete a bitmap while it is selected into a DC, so the old one goes back first.
    SelectObject(ptrDC, ptrOld);
    DeleteObject(ptrTarget);
    DeleteDC(ptrDC);
    ExpectAllReleased();
}
