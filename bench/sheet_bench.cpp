// A sheet recalculated beside the same work done with muparser: new numbers
// in column 1, then passes over every formula cell until no shown value
// changes. The reference keeps one parser per formula cell, compiled once,
// reads its operands from the cells' shown texts with atof and writes each
// result as "%6.3f" text, cell by cell in the sheet's order.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <muParser.h>

#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"

#include "bench_main.h"

namespace {

using KV::KvCalc::KvSheetView;

long Size() { return kvbench::Smoke() ? 12 : 100; }

// The formula of a data cell (column 1 holds numbers): every other cell adds
// one to its left neighbour, every tenth sums the row so far.
std::string FormulaAt(long lngRow, long lngCol)
{
    const std::string strRow = "R" + std::to_string(lngRow);
    if (lngCol % 10 == 0)
        return "=SUM(" + strRow + "C1:" + strRow + "C" + std::to_string(lngCol - 1) + ")/10";
    if (lngCol >= 2 && lngCol % 2 == 0)
        return "=" + strRow + "C" + std::to_string(lngCol - 1) + "+1";
    return std::string();
}

// The numbers of step i, the same for both.
double NumberAt(long lngRow, long i) { return static_cast<double>((lngRow * 7 + i) % 100) + 0.25; }

std::string Printed(const char* szFormat, double dblValue)
{
    const int intLength = std::snprintf(nullptr, 0, szFormat, dblValue);
    std::string strText(static_cast<size_t>(intLength), '\0');
    std::snprintf(strText.data(), strText.size() + 1, szFormat, dblValue);
    return strText;
}

struct OursSheet {
    std::unique_ptr<KvSheetView> ptrSheet;
    OursSheet() : ptrSheet(std::make_unique<KvSheetView>())
    {
        ptrSheet->Resize(Size(), Size());
        for (long r = 1; r < Size(); ++r)
            for (long c = 2; c < Size(); ++c)
                ptrSheet->GetCellPtr(r, c)->m_strFormula = FormulaAt(r, c);
    }
    void Run(long i)
    {
        for (long r = 1; r < Size(); ++r)
            ptrSheet->SetDblValue(r, 1, NumberAt(r, i));
        ptrSheet->EvaluateSheet();
    }
    std::string Text(long r, long c) { return ptrSheet->GetText(r, c); }
};

struct RefSheet {
    struct FormulaCell {
        size_t uintCell;
        std::vector<size_t> vecOperands;
        std::vector<double> vecValues;
        mu::Parser objParser;
    };
    std::vector<std::string> vecTexts;
    std::vector<std::unique_ptr<FormulaCell>> vecFormulas;

    RefSheet() : vecTexts(static_cast<size_t>(Size() * Size()))
    {
        for (long r = 1; r < Size(); ++r) {
            for (long c = 2; c < Size(); ++c) {
                if (FormulaAt(r, c).empty())
                    continue;
                auto ptrCell = std::make_unique<FormulaCell>();
                ptrCell->uintCell = Index(r, c);
                const long lngFirst = c % 10 == 0 ? 1 : c - 1;
                for (long k = lngFirst; k < c; ++k)
                    ptrCell->vecOperands.push_back(Index(r, k));
                ptrCell->vecValues.resize(ptrCell->vecOperands.size());
                std::string strExpr;
                for (size_t k = 0; k < ptrCell->vecOperands.size(); ++k) {
                    const std::string strName = "a" + std::to_string(k);
                    ptrCell->objParser.DefineVar(strName, &ptrCell->vecValues[k]);
                    strExpr += (k ? "," : "") + strName;
                }
                ptrCell->objParser.SetExpr(c % 10 == 0 ? "sum(" + strExpr + ")/10" : strExpr + "+1");
                vecFormulas.push_back(std::move(ptrCell));
            }
        }
    }
    static size_t Index(long r, long c) { return static_cast<size_t>(r * Size() + c); }
    void Run(long i)
    {
        for (long r = 1; r < Size(); ++r)
            vecTexts[Index(r, 1)] = Printed("%6.6f", NumberAt(r, i));
        const double dblThreshold = static_cast<double>(0.001f);
        for (size_t uintPass = 0; uintPass <= vecFormulas.size(); ++uintPass) {
            bool blnChanged = false;
            for (auto& ptrCell : vecFormulas) {
                std::string& strText = vecTexts[ptrCell->uintCell];
                const double dblOld = std::atof(strText.c_str());
                for (size_t k = 0; k < ptrCell->vecOperands.size(); ++k)
                    ptrCell->vecValues[k] = std::atof(vecTexts[ptrCell->vecOperands[k]].c_str());
                const double dblNew = ptrCell->objParser.Eval();
                strText = Printed("%6.3f", dblNew);
                blnChanged = blnChanged || std::fabs(dblOld - dblNew) > dblThreshold;
            }
            if (!blnChanged)
                return;
        }
    }
    std::string Text(long r, long c) { return vecTexts[Index(r, c)]; }
};

// Both must show the same texts after the same steps.
bool SameTexts()
{
    OursSheet objOurs;
    RefSheet objRef;
    for (long i = 0; i < 3; ++i) {
        objOurs.Run(i);
        objRef.Run(i);
        for (long r = 1; r < Size(); ++r)
            for (long c = 1; c < Size(); ++c)
                if (!FormulaAt(r, c).empty() && objOurs.Text(r, c) != objRef.Text(r, c))
                    return false;
    }
    return true;
}

void RecalcOurs(benchmark::State& state)
{
    if (!SameTexts()) {
        state.SkipWithError("the sheets show different texts");
        return;
    }
    OursSheet objOurs;
    long i = 0;
    for (auto _ : state)
        objOurs.Run(i++);
}

void RecalcRef(benchmark::State& state)
{
    RefSheet objRef;
    long i = 0;
    for (auto _ : state)
        objRef.Run(i++);
}

void Register()
{
    benchmark::RegisterBenchmark("SheetRecalc/ours", RecalcOurs)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SheetRecalc/ref", RecalcRef)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

KV_BENCH_MAIN(Register)
