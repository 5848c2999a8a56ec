// Writes the workbook ribbon's ten button pictures as 24-bit BMP files and as
// one C++ source that the spreadsheet library compiles in and registers as
// bitmaps 9101..9111 (no 9104) of its module.
//
//   kvcalc_ribbon_gen <output-folder> <ribbon-data.cpp>
//
// Each picture is plain shapes on a light ground, drawn in fractions of its
// size so that it reads when scaled down to a 51 x 51 or 101 x 51 button.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "KvBmpWriter.h"

namespace {

using kvgen::Rgb;

// The constructor fills the whole picture with this colour, so it shows wherever no shape is
// drawn.
constexpr Rgb kGround{235, 240, 245};
constexpr Rgb kInk{40, 40, 60};
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kGrid{150, 170, 200};
constexpr Rgb kFolder{240, 190, 60};
constexpr Rgb kDisk{50, 90, 170};
constexpr Rgb kMetal{190, 195, 205};
constexpr Rgb kPencil{230, 150, 40};
constexpr Rgb kGreen{40, 160, 70};
constexpr Rgb kRed{200, 40, 40};
constexpr Rgb kBristle{140, 90, 40};

// A canvas of opaque pixels, stored row by row from the top. Shapes overwrite what lies under them
// without blending, so the order of the drawing calls decides what ends up in front.
class Picture {
public:
    // One factor is widened to size_t before the multiplication, so the pixel count is not
    // computed in int.
    Picture(int intWidth, int intHeight)
        : m_intWidth(intWidth), m_intHeight(intHeight),
          m_arrPixels(static_cast<size_t>(intWidth) * intHeight, kGround)
    {
    }

    int Width() const { return m_intWidth; }
    int Height() const { return m_intHeight; }
    // Coordinates are not checked here: x must lie in 0 to width - 1 and y in 0 to height - 1.
    const Rgb& At(int x, int y) const { return m_arrPixels[static_cast<size_t>(y) * m_intWidth + x]; }

    // Rectangles in fractions of the picture (x0, y0 top left; x1, y1 bottom right).
    void Fill(double x0, double y0, double x1, double y1, Rgb objColour)
    {
        const int intX0 = X(x0), intX1 = X(x1), intY0 = Y(y0), intY1 = Y(y1);
        // Both end pixels belong to the rectangle. The loop bounds are clamped to the picture, and
        // reversed corners give an empty loop that draws nothing.
        for (int y = std::max(0, intY0); y <= std::min(m_intHeight - 1, intY1); ++y)
            for (int x = std::max(0, intX0); x <= std::min(m_intWidth - 1, intX1); ++x)
                Put(x, y, objColour);
    }

    void Box(double x0, double y0, double x1, double y1, Rgb objFill, Rgb objEdge)
    {
        // The whole box is painted in the edge colour first; the smaller inner fill then leaves a
        // border. In a 105 x 99 picture Edge() is 5.5, so a box from x 0.2 to 0.8 covers pixels 21
        // to 83 and its fill 26 to 78: five border pixels on either side. A box thinner than two
        // borders stays all edge colour.
        Fill(x0, y0, x1, y1, objEdge);
        const double dblEdgeX = Edge() / m_intWidth, dblEdgeY = Edge() / m_intHeight;
        Fill(x0 + dblEdgeX, y0 + dblEdgeY, x1 - dblEdgeX, y1 - dblEdgeY, objFill);
    }

    // A thick line between two points in fractions.
    void Line(double x0, double y0, double x1, double y1, Rgb objColour, double dblWidth = 0.0)
    {
        // Unlike the end points, the width is in pixels, not a fraction; 0 or less selects the
        // default stroke.
        const double dblHalf = (dblWidth > 0.0 ? dblWidth : Edge()) / 2.0;
        const double dblAx = x0 * (m_intWidth - 1), dblAy = y0 * (m_intHeight - 1);
        const double dblBx = x1 * (m_intWidth - 1), dblBy = y1 * (m_intHeight - 1);
        const double dblDx = dblBx - dblAx, dblDy = dblBy - dblAy;
        // The lower limit prevents a division by zero when both points coincide; such a line is
        // drawn as a dot.
        const double dblLen2 = std::max(1e-9, dblDx * dblDx + dblDy * dblDy);
        for (int y = 0; y < m_intHeight; ++y)
            for (int x = 0; x < m_intWidth; ++x) {
                // t is the place on the segment nearest to the pixel, 0 at the first point and 1
                // at the second. Clamping it keeps the stroke from running on past its ends and
                // makes them round.
                const double t = std::clamp(((x - dblAx) * dblDx + (y - dblAy) * dblDy) / dblLen2, 0.0, 1.0);
                const double dblPx = dblAx + t * dblDx - x, dblPy = dblAy + t * dblDy - y;
                if (dblPx * dblPx + dblPy * dblPy <= dblHalf * dblHalf)
                    Put(x, y, objColour);
            }
    }

    // A ring (or a disc with bRing false) centred at a point in fractions,
    // its radius a fraction of the smaller side.
    void Circle(double cx, double cy, double dblRadius, Rgb objColour, bool blnRing)
    {
        const double dblR = dblRadius * std::min(m_intWidth, m_intHeight);
        // A distance is never below 0, so an inner limit of -1 lets the disc fill to its centre. A
        // ring is one stroke thick, measured inwards from the radius.
        const double dblInner = blnRing ? dblR - Edge() : -1.0;
        const double dblCx = cx * (m_intWidth - 1), dblCy = cy * (m_intHeight - 1);
        for (int y = 0; y < m_intHeight; ++y)
            for (int x = 0; x < m_intWidth; ++x) {
                const double d = std::hypot(x - dblCx, y - dblCy);
                if (d <= dblR && d >= dblInner)
                    Put(x, y, objColour);
            }
    }

    // A ruled sheet of cells.
    void Sheet(double x0, double y0, double x1, double y1, int intCols, int intRows)
    {
        Box(x0, y0, x1, y1, kPaper, kInk);
        // Starting at 1 draws only the inner dividers: three columns from 0.2 to 0.8 give lines at
        // 0.4 and 0.6. Both counts are divisors, and intRows must not be 0.
        for (int i = 1; i < intCols; ++i) {
            const double x = x0 + (x1 - x0) * i / intCols;
            Line(x, y0, x, y1, kGrid, Edge() * 0.6);
        }
        for (int i = 1; i < intRows; ++i) {
            const double y = y0 + (y1 - y0) * i / intRows;
            Line(x0, y, x1, y, kGrid, Edge() * 0.6);
        }
        // The header row is drawn last so that it hides the column lines running through it. With
        // five rows from 0.1 to 0.9 it ends at 0.26.
        Box(x0, y0, x1, y0 + (y1 - y0) / intRows, kMetal, kInk);
    }

private:
    // Scaling by the width less one maps 1.0 to the last pixel, not one past it: at width 105, 0.2
    // becomes 20.8 and rounds to 21.
    int X(double f) const { return static_cast<int>(std::lround(f * (m_intWidth - 1))); }
    int Y(double f) const { return static_cast<int>(std::lround(f * (m_intHeight - 1))); }
    // Strokes grow with the picture so they stay visible once scaled down.
    double Edge() const { return std::max(3.0, std::min(m_intWidth, m_intHeight) / 18.0); }
    void Put(int x, int y, Rgb objColour)
    {
        // Pixels outside the picture are dropped, so shapes may reach over its border.
        if (x >= 0 && y >= 0 && x < m_intWidth && y < m_intHeight)
            m_arrPixels[static_cast<size_t>(y) * m_intWidth + x] = objColour;
    }

    int m_intWidth;
    int m_intHeight;
    std::vector<Rgb> m_arrPixels;
};

Picture NewDocument()
{
    Picture p(105, 99);
    p.Sheet(0.2, 0.1, 0.8, 0.9, 3, 5);
    p.Circle(0.78, 0.22, 0.16, kGreen, false);
    p.Line(0.78, 0.12, 0.78, 0.32, kPaper);
    p.Line(0.68, 0.22, 0.88, 0.22, kPaper);
    return p;
}

Picture OpenFolder()
{
    Picture p(109, 109);
    p.Box(0.1, 0.25, 0.45, 0.4, kFolder, kInk);
    p.Box(0.1, 0.35, 0.85, 0.85, kFolder, kInk);
    p.Box(0.25, 0.5, 0.95, 0.85, {250, 215, 110}, kInk);
    return p;
}

// Draws onto the caller's picture, so that the plain disk and the one with a pencil share the same
// base.
void DiskShape(Picture& p)
{
    p.Box(0.12, 0.1, 0.88, 0.9, kDisk, kInk);
    p.Box(0.28, 0.1, 0.72, 0.38, kMetal, kInk);
    p.Fill(0.56, 0.16, 0.64, 0.32, kInk);
    p.Box(0.22, 0.55, 0.78, 0.9, kPaper, kInk);
}

Picture Disk()
{
    Picture p(103, 108);
    DiskShape(p);
    return p;
}

Picture DiskWithPencil()
{
    Picture p(103, 108);
    DiskShape(p);
    // The wide dark stroke lies under the 9 pixel coloured one and shows about 2.5 pixels on each
    // side as an outline; the short last stroke makes the tip.
    p.Line(0.92, 0.45, 0.45, 0.92, kInk, 14.0);
    p.Line(0.9, 0.47, 0.5, 0.87, kPencil, 9.0);
    p.Line(0.5, 0.87, 0.44, 0.93, kInk, 6.0);
    return p;
}

Picture Printer()
{
    Picture p(105, 103);
    p.Box(0.28, 0.08, 0.72, 0.4, kPaper, kInk);
    // The body covers the lower end of the sheet behind it, and the front sheet is drawn over the
    // body in turn.
    p.Box(0.1, 0.35, 0.9, 0.72, kMetal, kInk);
    p.Circle(0.8, 0.45, 0.04, kGreen, false);
    p.Box(0.25, 0.6, 0.75, 0.92, kPaper, kInk);
    p.Line(0.33, 0.72, 0.67, 0.72, kGrid);
    p.Line(0.33, 0.82, 0.67, 0.82, kGrid);
    return p;
}

Picture SheetWithMark(int intWidth, bool blnPlus)
{
    Picture p(intWidth, 169);
    p.Sheet(0.08, 0.1, 0.62, 0.9, 4, 5);
    // The flag selects both the disc's colour and the strokes on it: green with a plus, or red
    // with a cross.
    const Rgb objMark = blnPlus ? kGreen : kRed;
    p.Circle(0.8, 0.5, 0.24, objMark, false);
    if (blnPlus) {
        p.Line(0.8, 0.33, 0.8, 0.67, kPaper, 14.0);
        p.Line(0.72, 0.5, 0.88, 0.5, kPaper, 14.0);
    } else {
        p.Line(0.74, 0.38, 0.86, 0.62, kPaper, 14.0);
        p.Line(0.74, 0.62, 0.86, 0.38, kPaper, 14.0);
    }
    return p;
}

Picture Scissors()
{
    Picture p(137, 124);
    p.Line(0.3, 0.1, 0.62, 0.62, kMetal, 10.0);
    p.Line(0.7, 0.1, 0.38, 0.62, kMetal, 10.0);
    p.Circle(0.5, 0.45, 0.04, kInk, false);
    // The rings follow the blades, so they cover the blade ends where the two meet.
    p.Circle(0.33, 0.76, 0.15, kRed, true);
    p.Circle(0.67, 0.76, 0.15, kRed, true);
    return p;
}

Picture TwoDocuments()
{
    Picture p(128, 127);
    p.Box(0.1, 0.08, 0.6, 0.7, kPaper, kInk);
    p.Box(0.4, 0.3, 0.9, 0.92, kPaper, kInk);
    for (double y : {0.48, 0.6, 0.72, 0.84})
        p.Line(0.5, y, 0.8, y, kGrid);
    return p;
}

Picture Brush()
{
    Picture p(141, 127);
    p.Line(0.78, 0.1, 0.52, 0.5, kBristle, 12.0);
    // Each box starts above the end of the shape before it, which hides the joint: the handle ends
    // at 0.5 and this box begins at 0.45.
    p.Box(0.36, 0.45, 0.6, 0.62, kMetal, kInk);
    p.Box(0.22, 0.6, 0.62, 0.9, kPencil, kInk);
    p.Line(0.3, 0.78, 0.54, 0.78, kInk);
    return p;
}

// The number goes into the picture's file name, array name and table row, so it must be unique
// among the entries.
struct Entry {
    unsigned short uintId;
    Picture (*ptrDraw)();
};

// The table's function pointers take no arguments, so these wrappers fix the width and the mark.
Picture SheetPlus() { return SheetWithMark(259, true); }
Picture SheetCross() { return SheetWithMark(260, false); }

const Entry kEntries[] = {{9101, NewDocument}, {9102, OpenFolder}, {9103, Disk},      {9105, DiskWithPencil},
                          {9106, Printer},     {9107, SheetPlus},  {9108, SheetCross}, {9109, Scissors},
                          {9110, TwoDocuments}, {9111, Brush}};

// Hands the writer a function that reads single pixels, so it needs no knowledge of Picture.
std::vector<uint8_t> Bmp(const Picture& p)
{
    return kvgen::Bmp24(p.Width(), p.Height(), [&p](int x, int y) { return p.At(x, y); });
}

} // namespace

// Returns 2 for a wrong argument count, 1 when a file cannot be written and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output-folder> <ribbon-data.cpp>\n", argv[0]);
        return 2;
    }
    // Opening for writing empties an existing source before any picture is drawn.
    FILE* ptrSource = std::fopen(argv[2], "w");
    if (!ptrSource) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(ptrSource, "// Generated by kvcalc_ribbon_gen: the workbook ribbon's pictures.\n"
                            "#include \"KvRibbonResources.h\"\n\n"
                            "namespace KV {\nnamespace KvCalc {\nnamespace {\n\n");
    for (const Entry& objEntry : kEntries) {
        const std::vector<uint8_t> arrBmp = Bmp(objEntry.ptrDraw());
        // For the folder "out" the first path is "out/KvRibbon9101.bmp".
        const std::string strPath = std::string(argv[1]) + "/KvRibbon" + std::to_string(objEntry.uintId) + ".bmp";
        if (!kvgen::WriteBytes(strPath.c_str(), arrBmp))
            return 1;
        kvgen::PrintByteArray(ptrSource, ("g_arrBmp" + std::to_string(objEntry.uintId)).c_str(), arrBmp);
    }
    // The unnamed namespace closes before the table, so the byte arrays stay local to the
    // generated source while the table belongs to KV::KvCalc.
    std::fprintf(ptrSource, "\n} // namespace\n\nconst KvRibbonPicture g_arrRibbonPictures[] = {\n");
    // A second pass, because the rows name the arrays and take their sizeof, which needs them
    // defined earlier in the source.
    for (const Entry& objEntry : kEntries)
        std::fprintf(ptrSource, "    {%u, g_arrBmp%u, sizeof g_arrBmp%u},\n", objEntry.uintId, objEntry.uintId,
                     objEntry.uintId);
    std::fprintf(ptrSource, "};\nconst size_t g_lngRibbonPictureCount = sizeof g_arrRibbonPictures / "
                            "sizeof g_arrRibbonPictures[0];\n\n} // namespace KvCalc\n} // namespace KV\n");
    // Output is buffered, so a failed write, on a full disk for example, may show only when the
    // file is closed.
    if (std::fclose(ptrSource) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
