// Archive: reading and writing a saved-workbook-shaped document with the
// framework's XML reader and writer beside pugixml, and objects through their
// Save/Load members.
#include <malloc.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "kelbase/KelBase.h"
#include "kelbase/KelBaseFactory.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementIndex.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"
#include "kelbase/StlVector.h"

#include "bench_main.h"

using namespace KEL;

namespace {

using kvbench::Smoke;

// The target is 65536 bytes in a smoke run and 10485760 otherwise. MakeWorkbook treats it as a
// point to stop adding cells, so the finished text is a little longer than this.
size_t DocumentBytes() { return Smoke() ? 64 * 1024 : 10 * 1024 * 1024; }

// Appends one line to strOut, indented three spaces a level: depth 2 gives six spaces.
// ArchiveWriteRef passes pugixml the same three-space indent.
void Line(std::string& strOut, int intDepth, const std::string& strText)
{
    strOut.append(static_cast<size_t>(intDepth) * 3, ' ');
    strOut += strText;
    strOut += '\n';
}

// Puts strValue between the tags as it stands, with no escaping. A caller whose text holds an
// ampersand, angle bracket or quote must pass it as entities already, or the document is no longer
// well formed.
std::string Member(const char* szName, const char* szType, const char* szBase, const std::string& strValue)
{
    return std::string("<") + szName + " T=\"" + szType + "\" BT=\"" + szBase + "\">" + strValue + "</" + szName + ">";
}

// A workbook as the framework saves one: sheets of cells, each an object
// element with "T"/"BT" attributes, typed number members and texts with
// entities, indented three spaces a level.
std::string MakeWorkbook(size_t uintBytes)
{
    std::string strOut;
    // The spare 64 KiB takes the last cell and the closing tags, which are written after the
    // target is passed, so the string does not have to grow and copy itself.
    strOut.reserve(uintBytes + 64 * 1024);
    Line(strOut, 0, "<Workbook T=\"KvWorkbook\" BT=\"KEL_BASE\">");
    Line(strOut, 1, Member("m_objType", "KelString", "KEL_ENUM", "KEL_BASE"));
    Line(strOut, 1, "<m_arrSheets T=\"Kel1DList\" BT=\"KEL_CONTAINER\" ST=\"TObj\" SBT=\"KEL_BASE_PTR\" N=\"1\">");
    // A fixed seed makes the document the same in every run, so figures from different runs
    // compare the same input.
    unsigned int uintSeed = 12345;
    char szNumber[64];
    // No sheet count is set: sheets are added until the text reaches the target. A full sheet of
    // 500 cells takes well over 64 KiB, so the smoke document ends inside its first sheet.
    for (int intSheet = 0; strOut.size() < uintBytes; ++intSheet) {
        Line(strOut, 2, "<IT_" + std::to_string(intSheet) + " T=\"KvSheet\" BT=\"KEL_BASE_PTR\">");
        Line(strOut, 3, Member("m_objType", "KelString", "KEL_ENUM", "KEL_BASE"));
        Line(strOut, 3, Member("m_strName", "KelString", "KEL_STRING", "Sheet &quot;" + std::to_string(intSheet) + "&quot;"));
        Line(strOut, 3, "<m_arrCells T=\"Kel1DList\" BT=\"KEL_CONTAINER\" ST=\"TObj\" SBT=\"KEL_BASE_PTR\" N=\"1\">");
        // The size is tested here as well, so the last sheet may stop before 500 cells. The
        // closing tags below still follow, which keeps a shortened sheet well formed.
        for (int intCell = 0; intCell < 500 && strOut.size() < uintBytes; ++intCell) {
            // A linear congruential step that relies on unsigned arithmetic wrapping around. The
            // first step turns 12345 into 3554416254, from which the first cell's number and text
            // are taken.
            uintSeed = uintSeed * 1103515245u + 12345u;
            Line(strOut, 4, "<IT_" + std::to_string(intCell) + " T=\"KvCell\" BT=\"KEL_BASE_PTR\">");
            Line(strOut, 5, Member("m_objType", "KelString", "KEL_ENUM", "KEL_BASE"));
            // Cells fill rows of 20 columns: cell 45 lands in row 2, column 5, and a full sheet
            // has rows 0 to 24.
            Line(strOut, 5, Member("m_intRow", "int", "CPP_INT", std::to_string(intCell / 20)));
            Line(strOut, 5, Member("m_intColumn", "int", "CPP_INT", std::to_string(intCell % 20)));
            // The remainder keeps the value below 7300, so six decimals fit the buffer easily. For
            // the first cell, 416254 / 137 gives 3038.350365.
            std::snprintf(szNumber, sizeof szNumber, "%f", static_cast<double>(uintSeed % 1000000) / 137.0);
            Line(strOut, 5, Member("m_dblValue", "double", "CPP_DOUBLE", szNumber));
            // The entities make a reader decode text, not just copy it. The first cell's remainder
            // is 587, so its decoded text is R&D <587> 'total'.
            Line(strOut, 5, Member("m_strText", "KelString", "KEL_STRING",
                                   "R&amp;D &lt;" + std::to_string(uintSeed % 997) + "&gt; &apos;total&apos;"));
            Line(strOut, 4, "</IT_" + std::to_string(intCell) + ">");
        }
        Line(strOut, 3, "</m_arrCells>");
        Line(strOut, 2, "</IT_" + std::to_string(intSheet) + ">");
    }
    Line(strOut, 1, "</m_arrSheets>");
    Line(strOut, 0, "</Workbook>");
    return strOut;
}

const std::string& Workbook()
{
    // Built on the first call and kept for the whole process, so both libraries read the same
    // bytes. The benchmarks call Workbook before their loops, which keeps the building out of the
    // timed work.
    static const std::string s_strText = MakeWorkbook(DocumentBytes());
    return s_strText;
}

// Bytes the heap holds, from the allocator's own statistics.
size_t HeapInUse()
{
    // The allocator counts blocks it maps separately in hblkhd and not in uordblks. Without the
    // sum, large buffers would be missing from the memory figure.
    struct mallinfo2 objInfo = mallinfo2();
    return objInfo.uordblks + objInfo.hblkhd;
}

// The tree is freed inside the timed work: a reader's tree is always freed
// once, and freeing node by node costs as much as a good part of reading.
void ArchiveReadOurs(benchmark::State& state)
{
    const std::string& strText = Workbook();
    double dblMemory = 0;
    for (auto _ : state) {
        // Reading the allocator's statistics is not part of parsing, so the clock stands still.
        // The count is taken before the root exists, so the root is included in the difference.
        state.PauseTiming();
        size_t uintBefore = HeapInUse();
        state.ResumeTiming();
        auto* ptrRoot = new KelElement();
        ptrRoot->Set_blnRootNode(true);
        KelXMLReader objReader;
        KelElementIndex objIndex;
        // Only a result of 1 counts as a successful read.
        if (objReader.LoadXMLTree(ptrRoot, strText, objIndex) != 1)
            state.SkipWithError("the reader failed");
        state.PauseTiming();
        // Heap growth per byte of input: 3.0 would mean the heap grew by three times the
        // document's size. It must be taken before the delete, and it includes whatever heap
        // objReader and objIndex hold at this point. Each iteration overwrites it, so the counter
        // shows the last one.
        dblMemory = static_cast<double>(HeapInUse() - uintBefore) / static_cast<double>(strText.size());
        state.ResumeTiming();
        // The tree goes first, while objReader and objIndex are still alive; those two are
        // destroyed at the end of the iteration.
        delete ptrRoot;
    }
    // The total over all iterations, from which the library works out bytes per second of XML
    // read.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * strText.size()));
    state.counters["tree_x_input"] = dblMemory;
}

// The same steps as ArchiveReadOurs, so that the two rows can be compared. load_buffer leaves the
// caller's text unchanged and works on a copy of its own, so that copy is part of the heap figure.
void ArchiveReadRef(benchmark::State& state)
{
    const std::string& strText = Workbook();
    double dblMemory = 0;
    for (auto _ : state) {
        state.PauseTiming();
        size_t uintBefore = HeapInUse();
        state.ResumeTiming();
        auto* ptrDoc = new pugi::xml_document();
        if (!ptrDoc->load_buffer(strText.data(), strText.size()))
            state.SkipWithError("pugixml failed");
        state.PauseTiming();
        dblMemory = static_cast<double>(HeapInUse() - uintBefore) / static_cast<double>(strText.size());
        state.ResumeTiming();
        // Deleting the document releases the tree and its text buffer together, inside the timed
        // work as on the other side.
        delete ptrDoc;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * strText.size()));
    state.counters["tree_x_input"] = dblMemory;
}

// Freeing alone: the tree is read outside the timed work.
void ArchiveFreeOurs(benchmark::State& state)
{
    const std::string& strText = Workbook();
    for (auto _ : state) {
        // The tree is built anew in each iteration because the timed delete uses it up. All of the
        // reading happens while the clock is stopped.
        state.PauseTiming();
        auto* ptrRoot = new KelElement();
        ptrRoot->Set_blnRootNode(true);
        KelXMLReader objReader;
        KelElementIndex objIndex;
        if (objReader.LoadXMLTree(ptrRoot, strText, objIndex) != 1)
            state.SkipWithError("the reader failed");
        state.ResumeTiming();
        delete ptrRoot;
    }
}

// Counterpart of ArchiveFreeOurs: parsing runs with the clock stopped, and only the delete of the
// document follows ResumeTiming.
void ArchiveFreeRef(benchmark::State& state)
{
    const std::string& strText = Workbook();
    for (auto _ : state) {
        state.PauseTiming();
        auto* ptrDoc = new pugi::xml_document();
        if (!ptrDoc->load_buffer(strText.data(), strText.size()))
            state.SkipWithError("pugixml failed");
        state.ResumeTiming();
        delete ptrDoc;
    }
}

// Real XML of this machine: every *.xml file below the system's shared data
// folder (MIME database, ISO tables, keyboard rules, D-Bus interfaces ...),
// copied into the build folder first so that a run reads one fixed set.
const std::vector<std::string>& SystemFiles()
{
    // The lambda is called on the spot, so the folder is searched, copied and read once, and later
    // calls return the same texts.
    static const std::vector<std::string> s_arrTexts = [] {
        namespace fs = std::filesystem;
        std::vector<std::string> arrTexts;
        const size_t uintLimit = Smoke() ? 256 * 1024 : 32 * 1024 * 1024;
        // Passing an error code makes these filesystem calls report failure through it and not by
        // an exception. If /usr/share cannot be opened, the iterator equals the end at once and
        // the list stays empty.
        std::error_code objError;
        std::vector<fs::path> arrPaths;
        for (fs::recursive_directory_iterator it("/usr/share", fs::directory_options::skip_permission_denied, objError), itEnd;
             it != itEnd; it.increment(objError)) {
            if (objError)
                break;
            // An error set by this test does not end the walk, because the increment writes
            // objError afresh before it is checked again. Such an entry is just not taken.
            if (it->is_regular_file(objError) && it->path().extension() == ".xml")
                arrPaths.push_back(it->path());
        }
        // A folder walk has no defined order. Sorting makes the choice of files under the size
        // limit, and the number each copy gets, the same from run to run.
        std::sort(arrPaths.begin(), arrPaths.end());
        // The link gives the running program's own path, so the place does not depend on the
        // current directory. Going up twice, /build/bench/program would give /build/bench-xml.
        const fs::path objCopies = fs::read_symlink("/proc/self/exe", objError).parent_path().parent_path() / "bench-xml";
        fs::create_directories(objCopies, objError);
        size_t uintTotal = 0;
        // The limit is tested before a file is read, so the last file taken may carry the total
        // past it.
        for (size_t i = 0; i < arrPaths.size() && uintTotal < uintLimit; ++i) {
            // The index in front keeps files of the same name from different folders apart;
            // without it the later copy would replace the earlier one.
            const fs::path objCopy = objCopies / (std::to_string(i) + "-" + arrPaths[i].filename().string());
            fs::copy_file(arrPaths[i], objCopy, fs::copy_options::overwrite_existing, objError);
            // If the copy failed, the original is read in its place, so the text still joins the
            // set.
            std::ifstream objIn(objError ? arrPaths[i] : objCopy, std::ios::binary);
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration. A file that cannot be opened gives an empty text, which the
            // next test drops.
            std::string strText((std::istreambuf_iterator<char>(objIn)), std::istreambuf_iterator<char>());
            if (strText.empty())
                continue;
            uintTotal += strText.size();
            arrTexts.push_back(std::move(strText));
        }
        return arrTexts;
    }();
    return s_arrTexts;
}

// Adds up the sizes anew on each call, so the benchmarks call it after their loops and not inside
// them.
size_t SystemBytes()
{
    size_t uintTotal = 0;
    for (const std::string& strText : SystemFiles())
        uintTotal += strText.size();
    return uintTotal;
}

// Foreign XML may hold what the reader does not take (see the README): its
// result is not checked, the work is done either way.
void ArchiveSystemOurs(benchmark::State& state)
{
    // This call also triggers the search and the file reading, before the timed loop starts. The
    // return keeps the loop from running with nothing to parse.
    if (SystemFiles().empty()) {
        state.SkipWithError("skipped: no XML files below /usr/share");
        return;
    }
    for (auto _ : state) {
        // One iteration parses the whole set, with a new root, reader and index for each text, so
        // the time shown is for all files together.
        for (const std::string& strText : SystemFiles()) {
            auto* ptrRoot = new KelElement();
            ptrRoot->Set_blnRootNode(true);
            KelXMLReader objReader;
            KelElementIndex objIndex;
            // The result is handed over only so that the compiler cannot drop it as unused.
            benchmark::DoNotOptimize(objReader.LoadXMLTree(ptrRoot, strText, objIndex));
            delete ptrRoot;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SystemBytes()));
}

void ArchiveSystemRef(benchmark::State& state)
{
    if (SystemFiles().empty()) {
        state.SkipWithError("skipped: no XML files below /usr/share");
        return;
    }
    for (auto _ : state) {
        // Walks the same texts in the same order as ArchiveSystemOurs, with a new document for
        // each, and likewise leaves the parse result unchecked.
        for (const std::string& strText : SystemFiles()) {
            auto* ptrDoc = new pugi::xml_document();
            benchmark::DoNotOptimize(ptrDoc->load_buffer(strText.data(), strText.size()));
            delete ptrDoc;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SystemBytes()));
}

// The tree is read on the first call and never deleted, so the pretty and the plain writing rows
// share it. It outlives the reader and the index, which end with the lambda.
KelElement& OurTree()
{
    static KelElement* s_ptrRoot = [] {
        auto* ptrRoot = new KelElement();
        ptrRoot->Set_blnRootNode(true);
        KelXMLReader objReader;
        KelElementIndex objIndex;
        objReader.LoadXMLTree(ptrRoot, Workbook(), objIndex);
        return ptrRoot;
    }();
    return *s_ptrRoot;
}

// The reference tree from the same text, also built once and kept until the process ends.
pugi::xml_document& RefTree()
{
    static pugi::xml_document* s_ptrDoc = [] {
        auto* ptrDoc = new pugi::xml_document();
        ptrDoc->load_buffer(Workbook().data(), Workbook().size());
        return ptrDoc;
    }();
    return *s_ptrDoc;
}

// pugixml hands its output over in pieces, so write must append and not replace. Collecting into a
// string gives the reference the same kind of target as KelXMLWriter.
struct StringWriter : pugi::xml_writer {
    std::string m_strOut;
    void write(const void* ptrData, size_t uintSize) override { m_strOut.append(static_cast<const char*>(ptrData), uintSize); }
};

// blnPretty is the extra argument given at registration. The output string is new in each
// iteration, so its growth is part of the timed work.
void ArchiveWriteOurs(benchmark::State& state, bool blnPretty)
{
    KelElement& objRoot = OurTree();
    size_t uintBytes = 0;
    for (auto _ : state) {
        std::string strOut;
        KelXMLWriter objWriter;
        objWriter.SaveXMLTree(&objRoot, strOut, blnPretty);
        uintBytes = strOut.size();
        benchmark::DoNotOptimize(strOut.data());
    }
    // The rate counts bytes written, not bytes of the source document, so pretty and plain output
    // are each measured by their own size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * uintBytes));
}

void ArchiveWriteRef(benchmark::State& state, bool blnPretty)
{
    pugi::xml_document& objDoc = RefTree();
    size_t uintBytes = 0;
    for (auto _ : state) {
        StringWriter objOut;
        // The indent string matters only with format_indent; format_raw writes neither indentation
        // nor line breaks.
        objDoc.save(objOut, "   ", blnPretty ? pugi::format_indent : pugi::format_raw);
        uintBytes = objOut.m_strOut.size();
        benchmark::DoNotOptimize(objOut.m_strOut.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * uintBytes));
}

// A small persistent object: three archived members besides its type.
class BenchCell : public KelBase {
public:
    // The same text registers the class with the factory below; keep the two alike.
    BenchCell() { m_strType = "BenchCell"; }

    // The base class saves its part first, then each member goes under its own name. There is no
    // early return after a failure: every member is still tried, and CombineResult folds the
    // results into one. A null element gives 0 and nothing is saved.
    int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
        intResult = CombineResult(intResult, SetElementVal(ptrElement, std::string("m_intRow"), m_intRow, blnRecursive));
        intResult = CombineResult(intResult, SetElementVal(ptrElement, std::string("m_dblValue"), m_dblValue, blnRecursive));
        return CombineResult(intResult, SetElementVal(ptrElement, std::string("m_strText"), m_strText, blnRecursive));
    }

    // Mirror of Save: the member names must match the ones used there, letter for letter, or the
    // values are looked for under names that were not written.
    int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        int intResult = KelBase::Load(ptrElement, strName);
        intResult = CombineResult(intResult, GetElementVal(ptrElement, std::string("m_intRow"), m_intRow));
        intResult = CombineResult(intResult, GetElementVal(ptrElement, std::string("m_dblValue"), m_dblValue));
        return CombineResult(intResult, GetElementVal(ptrElement, std::string("m_strText"), m_strText));
    }

    int m_intRow = 0;
    double m_dblValue = 0;
    std::string m_strText;
};

// The variable exists only to make the registration run during static initialisation, before main
// starts any benchmark.
const bool s_blnCellRegistered = GetBaseFactoryPtr()->Register<BenchCell>("BenchCell");

using CellVector = StlVector<BenchCell*, 21>;

// The vector holds plain pointers to cells made here, so the caller must release them with
// FreeCells. Cell 3 gets row 3, value 0.75 and the text "cell 3".
void FillCells(CellVector& objCells, int intCount)
{
    for (int i = 0; i < intCount; ++i) {
        auto* ptrCell = new BenchCell();
        ptrCell->m_intRow = i;
        ptrCell->m_dblValue = i * 0.25;
        ptrCell->m_strText = "cell " + std::to_string(i);
        objCells.push_back(ptrCell);
    }
}

// Deletes the objects before clearing, since clear is not relied on to do so, and leaves no
// dangling pointers in the vector.
void FreeCells(CellVector& objCells)
{
    for (unsigned int i = 0; i < objCells.size(); ++i)
        delete objCells.at(i);
    objCells.clear();
}

// Save and load of N objects through a container's members, in one road:
// objects -> elements -> objects.
void ObjectSaveLoad(benchmark::State& state)
{
    const int intCount = static_cast<int>(state.range(0));
    CellVector objCells;
    FillCells(objCells, intCount);
    // One round trip. A null ptrState means the round runs without touching the clock, which the
    // warm-up call needs because no timing loop is running yet.
    auto fnRound = [&objCells](benchmark::State* ptrState) {
        auto* ptrRoot = new KelElement();
        // Save and Load must be given the same name, since Load looks in ptrRoot for what was
        // stored under it.
        int intSaved = objCells.Save(ptrRoot, "m_arrCells", true);
        CellVector objLoaded;
        int intLoaded = objLoaded.Load(ptrRoot, "m_arrCells");
        if (ptrState)
            ptrState->PauseTiming();
        // The loaded cells are new objects apart from those in objCells, so each round frees its
        // own set. This happens with the clock stopped, so only saving and loading are measured.
        FreeCells(objLoaded);
        delete ptrRoot;
        if (ptrState)
            ptrState->ResumeTiming();
        // Only a negative result counts as a failure; 0 passes.
        return intSaved >= 0 && intLoaded >= 0;
    };
    // One untimed round first: the large input's first round mostly measures
    // the kernel handing the heap its pages.
    fnRound(nullptr);
    for (auto _ : state) {
        if (!fnRound(&state))
            state.SkipWithError("save or load failed");
    }
    // The source cells serve all rounds unchanged and are freed once, after the loop.
    FreeCells(objCells);
    // Reported as objects per second. If the work grows in step with the count, the large and the
    // small row show about the same rate.
    state.SetItemsProcessed(state.iterations() * intCount);
}

void Register()
{
    const bool blnSmoke = Smoke();
    // UseRealTime bases the figures on elapsed time and not on processor time. The parts "/ours"
    // and "/ref" after a common name mark the two rows that belong together.
    benchmark::RegisterBenchmark("ArchiveRead/ours", ArchiveReadOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("ArchiveRead/ref", ArchiveReadRef)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("ArchiveFree/ours", ArchiveFreeOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("ArchiveFree/ref", ArchiveFreeRef)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("ArchiveSystem/ours", ArchiveSystemOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("ArchiveSystem/ref", ArchiveSystemRef)->Unit(benchmark::kMillisecond)->UseRealTime();
    // The value after the function is passed on as blnPretty, so one function serves both the
    // pretty and the plain rows.
    benchmark::RegisterBenchmark("ArchiveWritePretty/ours", ArchiveWriteOurs, true)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("ArchiveWritePretty/ref", ArchiveWriteRef, true)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("ArchiveWritePlain/ours", ArchiveWriteOurs, false)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("ArchiveWritePlain/ref", ArchiveWriteRef, false)->Unit(benchmark::kMillisecond)->UseRealTime();
    // The "small" figure stands where the reference would: the target is how
    // ten times the objects scale.
    benchmark::RegisterBenchmark("ObjectSaveLoad/ours", ObjectSaveLoad)->Arg(blnSmoke ? 1000 : 100000)->Unit(benchmark::kMillisecond)->UseRealTime();
    // The same function with a tenth of the objects, 100 against 1000 or 10000 against 100000.
    // With linear cost, the larger row takes about ten times as long.
    benchmark::RegisterBenchmark("ObjectSaveLoad/ref", ObjectSaveLoad)->Arg(blnSmoke ? 100 : 10000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

// Stands outside the unnamed namespace because it defines the program's main.
KV_BENCH_MAIN(Register)
