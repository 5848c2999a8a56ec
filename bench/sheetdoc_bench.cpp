// Sheet documents: a full sheet saved into its element tree and pretty XDL
// text, the text parsed and loaded into a second sheet, beside pugixml doing
// the same steps on the same document (tree, text, tree, cells). The file
// step is one helper either way and is left out.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "kelbase/KelElement.h"
#include "kelbase/KelElementIndex.h"
#include "kelbase/KelXDLReader.h"
#include "kelbase/KelXDLWriter.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"

#include "bench_main.h"

using KV::KvCalc::KvCellData;
using KV::KvCalc::KvSheetView;

namespace {

using kvbench::Smoke;

// The cap's 65 536 cells as 256 x 256; the scale row's quarter as 128 x 128.
long Side(bool blnQuarter)
{
    // The quarter has half the side, so a quarter of the cells: 128 x 128 is 16 384 against 65
    // 536, and in a smoke run 8 x 8 is 64 against 256. Keep that ratio when changing either pair,
    // since the scale rows compare the two sizes.
    if (Smoke())
        return blnQuarter ? 8 : 16;
    return blnQuarter ? 128 : 256;
}

// What a cell holds, as the reference keeps it.
struct PlainCell {
    std::string strFormula;
    std::string strData;
    // Red, green, blue and alpha in that order. The default is opaque white, the colour
    // BuildReference treats as not worth storing.
    int arrColor[4] = {255, 255, 255, 255};
};

// A third numbers, a third texts with "<" or "&", a third formulas whose
// shown value is " 2.000"; headers hold their numbers, as a Resize makes them.
std::vector<PlainCell> MakeCells(long lngSide)
{
    // Cells lie row by row, so cell (r, c) is at r * lngSide + c. MakeSheet, BuildReference and
    // both result checks count on this order.
    std::vector<PlainCell> vecCells(static_cast<size_t>(lngSide * lngSide));
    for (long r = 0; r < lngSide; ++r) {
        for (long c = 0; c < lngSide; ++c) {
            PlainCell& objCell = vecCells[static_cast<size_t>(r * lngSide + c)];
            if (r == 0 || c == 0) {
                objCell.strData = std::to_string(r == 0 ? c : r);
                for (int& intPart : objCell.arrColor)
                    intPart = 200;
                // The loop has set all four parts to 200; alpha goes back to 255 so that the grey
                // is opaque.
                objCell.arrColor[3] = 255;
                continue;
            }
            const long k = r * lngSide + c;
            // With a side of 16, cell (1, 1) has k = 17 and gets a formula, (1, 2) has 18 and gets
            // "18.25", (1, 3) has 19 and gets "a<b 19", and (1, 6) has 22 and gets "R&D 22". The
            // "<" and "&" force both writers to escape and both readers to undo it.
            switch (k % 3) {
            case 0:
                objCell.strFormula = std::to_string(k) + ".25";
                objCell.strData = objCell.strFormula;
                break;
            case 1:
                objCell.strFormula = k % 2 ? "a<b " + std::to_string(k) : "R&D " + std::to_string(k);
                objCell.strData = objCell.strFormula;
                break;
            default:
                objCell.strFormula = "=R1C1+R" + std::to_string(r) + "C1";
                // The shown text is planted, not computed, so the expected value is known without
                // an evaluation. Its leading blank has to survive the trip through the document.
                objCell.strData = " 2.000";
                break;
            }
        }
    }
    return vecCells;
}

// Writes formula, shown text and colour straight into the cells, past the sheet's own setters. The
// index i serves both the sheet and the plain array, so vecCells must have been made with the same
// lngSide.
std::unique_ptr<KvSheetView> MakeSheet(const std::vector<PlainCell>& vecCells, long lngSide)
{
    auto ptrSheet = std::make_unique<KvSheetView>();
    ptrSheet->Resize(lngSide, lngSide);
    for (long i = 0; i < ptrSheet->CountCells(); ++i) {
        KvCellData* ptrCell = ptrSheet->AtCellPtr(i);
        const PlainCell& objPlain = vecCells[static_cast<size_t>(i)];
        ptrCell->m_strFormula = objPlain.strFormula;
        ptrCell->m_strData = objPlain.strData;
        ptrCell->m_objColor = KV::KvCore::KvColor(objPlain.arrColor[0], objPlain.arrColor[1], objPlain.arrColor[2],
                                                  objPlain.arrColor[3]);
    }
    return ptrSheet;
}

// Source and target sheets are built once, outside the timing. The trees, the text, the writer,
// the reader and the index are new in each iteration, so their construction, growth and release
// are timed. From the second iteration on, Load meets a target that already holds the cells of the
// previous one.
void SheetSaveLoadOurs(benchmark::State& state, bool blnQuarter)
{
    const long lngSide = Side(blnQuarter);
    const std::vector<PlainCell> vecCells = MakeCells(lngSide);
    std::unique_ptr<KvSheetView> ptrSource = MakeSheet(vecCells, lngSide);
    auto ptrTarget = std::make_unique<KvSheetView>();
    size_t uintBytes = 0;
    for (auto _ : state) {
        KEL::KelElement objSaved;
        ptrSource->Save(&objSaved, "m_objSheet", true);
        std::string strText;
        KEL::KelXDLWriter objWriter;
        objWriter.SaveXDLTree(&objSaved, strText, true);
        KEL::KelElement objRead;
        KEL::KelXDLReader objReader;
        KEL::KelElementIndex objIndex;
        // Both calls report success as 1. A failed parse ends the condition at once, so Load never
        // sees a half-read tree.
        if (objReader.LoadXDLTree(&objRead, strText, objIndex) != 1 || ptrTarget->Load(&objRead, "m_objSheet") != 1) {
            state.SkipWithError("the document did not load");
            break;
        }
        uintBytes = strText.size();
        benchmark::DoNotOptimize(ptrTarget->GetCellPtr(lngSide - 1, lngSide - 1));
    }
    // Cell (side - 1, side - 2) has index side * side - 2: 65 534 for 256 and 254 for 16. Both
    // leave 2 when divided by 3, as do the quarter sizes, so a formula cell is compared and "
    // 2.000" must come back with its blank.
    if (ptrTarget->GetText(lngSide - 1, lngSide - 2) != vecCells[static_cast<size_t>(lngSide * lngSide - 2)].strData)
        state.SkipWithError("the loaded sheet differs");
    // Each iteration saves the same unchanged sheet, so the size of the last text stands for all
    // of them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * uintBytes));
    state.SetItemsProcessed(state.iterations() * lngSide * lngSide);
}

// pugixml hands its output over in pieces, so each call must append and not replace.
struct StringWriter : pugi::xml_writer {
    std::string m_strOut;
    void write(const void* ptrData, size_t uintSize) override
    {
        m_strOut.append(static_cast<const char*>(ptrData), uintSize);
    }
};

void AddValue(pugi::xml_node objParent, const char* szName, const std::string& strValue)
{
    // pugixml copies names and values, so callers may pass temporaries or reuse one string, as
    // BuildReference does with strItem. An empty value still gets its text node.
    objParent.append_child(szName).append_child(pugi::node_pcdata).set_value(strValue.c_str());
}

void AddNumber(pugi::xml_node objParent, const char* szName, long lngValue)
{
    objParent.append_child(szName).text().set(static_cast<int>(lngValue));
}

void AddColor(pugi::xml_node objParent, const int* arrColor)
{
    pugi::xml_node objColor = objParent.append_child("m_objColor");
    AddValue(objColor, "m_objType", "KEL_BASE");
    AddNumber(objColor, "m_intRed", arrColor[0]);
    AddNumber(objColor, "m_intGreen", arrColor[1]);
    AddNumber(objColor, "m_intBlue", arrColor[2]);
    AddNumber(objColor, "m_intAlpha", arrColor[3]);
}

// The same elements and values as the sheet's Save, built from the plain cells.
void BuildReference(pugi::xml_document& objDoc, const std::vector<PlainCell>& vecCells, long lngSide)
{
    // The sheet-level values are literals here. They have to change together with what Save writes
    // for a sheet that was only resized, or the two sides no longer process the same document.
    pugi::xml_node objSheet = objDoc.append_child("m_objSheet");
    AddValue(objSheet, "m_strName", "");
    AddValue(objSheet, "m_strText", "");
    AddNumber(objSheet, "m_lngRowCount", lngSide);
    AddNumber(objSheet, "m_lngColCount", lngSide);
    AddNumber(objSheet, "m_intNumFixedRows", 1);
    AddNumber(objSheet, "m_intNumFixedCols", 1);
    AddNumber(objSheet, "m_intDefCellWidth", 50);
    AddNumber(objSheet, "m_intDefCellHeight", 25);
    AddNumber(objSheet, "m_blnEditable", 1);
    AddNumber(objSheet, "m_blnFixedRowSel", 0);
    AddNumber(objSheet, "m_blnFixedColSel", 0);
    pugi::xml_node objBrush = objSheet.append_child("m_objBackBrush");
    AddValue(objBrush, "m_objType", "KEL_BASE");
    AddValue(objBrush, "m_objStyle", "SolidPattern");
    const int arrGrey[4] = {200, 200, 200, 255};
    AddColor(objBrush, arrGrey);
    pugi::xml_node objMap = objSheet.append_child("m_mapCells");
    AddValue(objMap, "m_objType", "KEL_CONTAINER");
    std::string strItem;
    for (long i = 0; i < lngSide * lngSide; ++i) {
        const PlainCell& objCell = vecCells[static_cast<size_t>(i)];
        strItem = "IT_" + std::to_string(i);
        pugi::xml_node objItem = objMap.append_child(strItem.c_str());
        pugi::xml_node objKey = objItem.append_child("m_objKey");
        AddValue(objKey, "m_objType", "KEL_BASE");
        // The index is split back into row and column: with a side of 16, i = 35 gives row 2 and
        // column 3. WalkReference places cells by these keys, not by the item names.
        AddNumber(objKey, "m_lngX", i / lngSide);
        AddNumber(objKey, "m_lngY", i % lngSide);
        pugi::xml_node objValue = objItem.append_child("m_objValue");
        const bool blnWhite = objCell.arrColor[0] == 255 && objCell.arrColor[1] == 255 && objCell.arrColor[2] == 255;
        // m_objValue is already attached, so a cell skipped here still leaves an empty element
        // beside its key. Alpha takes no part in the test.
        if (objCell.strFormula.empty() && objCell.strData.empty() && blnWhite)
            continue;
        AddNumber(objValue, "m_lngRow", i / lngSide);
        AddNumber(objValue, "m_lngColumn", i % lngSide);
        AddValue(objValue, "m_strFormula", objCell.strFormula);
        AddValue(objValue, "m_strData", objCell.strData);
        AddColor(objValue, objCell.arrColor);
    }
}

// The parsed document walked into a plain cell array by the stored keys.
bool WalkReference(const pugi::xml_document& objDoc, std::vector<PlainCell>& vecCells)
{
    pugi::xml_node objSheet = objDoc.child("m_objSheet");
    // A missing element reads as 0 in pugixml, so a document without the sheet gives an empty
    // array and the result false, with no separate check.
    const long lngRows = objSheet.child("m_lngRowCount").text().as_int();
    const long lngCols = objSheet.child("m_lngColCount").text().as_int();
    // The caller reuses one vector. Assigning fresh cells wipes the previous iteration's values,
    // so nothing old can pass for loaded data.
    vecCells.assign(static_cast<size_t>(lngRows * lngCols), PlainCell());
    for (pugi::xml_node objItem : objSheet.child("m_mapCells").children()) {
        // The map also has an m_objType child, which is not a cell.
        if (std::string(objItem.name()).find("IT_") == std::string::npos)
            continue;
        pugi::xml_node objKey = objItem.child("m_objKey");
        const long lngRow = objKey.child("m_lngX").text().as_int();
        const long lngCol = objKey.child("m_lngY").text().as_int();
        // Row 0 and column 0 are headers and keep their default values in the array. The same test
        // keeps the index below in range and drops items whose key is missing, as that reads as 0.
        if (lngRow <= 0 || lngCol <= 0 || lngRow >= lngRows || lngCol >= lngCols)
            continue;
        PlainCell& objCell = vecCells[static_cast<size_t>(lngRow * lngCols + lngCol)];
        pugi::xml_node objValue = objItem.child("m_objValue");
        objCell.strFormula = objValue.child("m_strFormula").text().get();
        objCell.strData = objValue.child("m_strData").text().get();
        pugi::xml_node objColor = objValue.child("m_objColor");
        // Without a colour element the cell keeps the default white.
        if (objColor) {
            objCell.arrColor[0] = objColor.child("m_intRed").text().as_int();
            objCell.arrColor[1] = objColor.child("m_intGreen").text().as_int();
            objCell.arrColor[2] = objColor.child("m_intBlue").text().as_int();
            objCell.arrColor[3] = objColor.child("m_intAlpha").text().as_int();
        }
    }
    return lngRows > 0 && lngCols > 0;
}

void SheetSaveLoadRef(benchmark::State& state)
{
    const long lngSide = Side(false);
    const std::vector<PlainCell> vecCells = MakeCells(lngSide);
    std::vector<PlainCell> vecLoaded;
    size_t uintBytes = 0;
    for (auto _ : state) {
        pugi::xml_document objSaved;
        BuildReference(objSaved, vecCells, lngSide);
        StringWriter objOut;
        // Indented text with three blanks a level, no XML declaration, and a separate closing tag
        // even for empty elements.
        objSaved.save(objOut, "   ", pugi::format_indent | pugi::format_no_declaration | pugi::format_no_empty_element_tags);
        pugi::xml_document objRead;
        // The default parse options drop the whitespace between elements but do not trim text, so
        // the indentation vanishes while " 2.000" keeps its blank.
        if (!objRead.load_buffer(objOut.m_strOut.data(), objOut.m_strOut.size()) || !WalkReference(objRead, vecLoaded)) {
            state.SkipWithError("the reference document did not load");
            break;
        }
        uintBytes = objOut.m_strOut.size();
        benchmark::DoNotOptimize(vecLoaded.data());
    }
    // The size is compared first: after a failed load the vector may be empty, and back() must not
    // be called then. The last cell has index 65 535, or 255 in a smoke run, both divisible by 3,
    // so it is a number cell such as "255.25".
    if (vecLoaded.size() != vecCells.size() || vecLoaded.back().strData != vecCells.back().strData)
        state.SkipWithError("the reference cells differ");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * uintBytes));
    state.SetItemsProcessed(state.iterations() * lngSide * lngSide);
}

void Register()
{
    benchmark::RegisterBenchmark("SheetSaveLoad/ours", SheetSaveLoadOurs, false)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("SheetSaveLoad/ref", SheetSaveLoadRef)->Unit(benchmark::kMillisecond)->UseRealTime();
    // No quadratic step: the full sheet against a quarter of it, both ours.
    benchmark::RegisterBenchmark("SheetSaveLoadScale/ours", SheetSaveLoadOurs, false)->Unit(benchmark::kMillisecond)->UseRealTime();
    // Here "ref" is the same function on a quarter of the cells. Linear cost makes the full sheet
    // take about four times as long; a quadratic step would push that towards sixteen.
    benchmark::RegisterBenchmark("SheetSaveLoadScale/ref", SheetSaveLoadOurs, true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
