// Pasting a long text into the multi-line editor: Control+V of about 1 MB of
// words and line feeds into an empty editor 400 pixels wide, read from the
// clipboard, wrapped and the caret placed. The reference is Pango laying out
// the same text at the same width in the same face and size and counting its
// lines.
#include <pango/pangocairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "kvcore/KvEvent.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvMultiTextEdit.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

#include "bench_main.h"

using KV::KvCore::KvEvent;
using KV::KvCore::KvRectI;
using KV::KvGui::KvMultiTextEdit;

namespace {

size_t TextBytes() { return kvbench::Smoke() ? 10 * 1024 : 1024 * 1024; }

// Words of 2 to 12 letters, a line feed after about 80 characters.
std::string MakeText(size_t uintBytes)
{
    std::string strText;
    strText.reserve(uintBytes + 16);
    uint32_t uintSeed = 12345;
    auto fnNext = [&uintSeed] {
        uintSeed = uintSeed * 1103515245u + 12345u;
        return (uintSeed >> 16) & 0x7FFF;
    };
    size_t uintLine = 0;
    while (strText.size() < uintBytes) {
        const size_t uintWord = 2 + fnNext() % 11;
        for (size_t i = 0; i < uintWord; ++i)
            strText += static_cast<char>('a' + fnNext() % 26);
        uintLine += uintWord + 1;
        if (uintLine >= 80) {
            strText += '\n';
            uintLine = 0;
        } else {
            strText += ' ';
        }
    }
    strText.resize(uintBytes);
    return strText;
}

const std::string& Text()
{
    static const std::string s_strText = MakeText(TextBytes());
    return s_strText;
}

// The window the editor's root reports, made on this thread, so the
// clipboard has an owner.
class Root : public KV::KvCore::KvWidget {
public:
    Root()
    {
        WNDCLASSA objClass{};
        objClass.lpfnWndProc = DefWindowProcA;
        objClass.hInstance = GetModuleHandleA(nullptr);
        objClass.lpszClassName = "KvPasteBench";
        RegisterClassA(&objClass);
        m_hwnd = CreateWindowExA(0, "KvPasteBench", "paste", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        Set_winID(m_hwnd);
    }
    ~Root() override
    {
        DeleteAllSubWidgets();
        DestroyWindow(m_hwnd);
    }
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;
    KV::KvCore::KvWidget* GetRootWidget() override { return this; }

    HWND m_hwnd;
};

// The editor with its line count readable, to set beside Pango's.
class CountingEdit : public KvMultiTextEdit {
public:
    using KvMultiTextEdit::KvMultiTextEdit;
    unsigned int Lines() { return m_arrLines.size(); }
};

bool PutOnClipboard(HWND hwnd, const std::string& strText)
{
    if (!OpenClipboard(hwnd))
        return false;
    EmptyClipboard();
    HGLOBAL ptrBlock = GlobalAlloc(GMEM_MOVEABLE, strText.size() + 1);
    bool blnDone = false;
    if (char* ptrBytes = ptrBlock ? static_cast<char*>(GlobalLock(ptrBlock)) : nullptr) {
        strText.copy(ptrBytes, strText.size());
        ptrBytes[strText.size()] = 0;
        GlobalUnlock(ptrBlock);
        blnDone = SetClipboardData(CF_TEXT, ptrBlock) != nullptr;
    }
    CloseClipboard();
    return blnDone;
}

void TextPasteOurs(benchmark::State& state)
{
    Root objRoot;
    auto* ptrEdit = new CountingEdit(&objRoot);
    ptrEdit->Set_objFrame(KvRectI(0, 399, 0, 300));
    objRoot.AddSubWidget(ptrEdit);
    if (!PutOnClipboard(objRoot.m_hwnd, Text())) {
        state.SkipWithError("the clipboard takes no text");
        return;
    }
    KvEvent objPaste;
    objPaste.m_objType = KV::KvCore::KeyPress;
    objPaste.m_objKey = static_cast<KV::KvCore::KvKey>('V');
    objPaste.m_intModifiers = 4;
    for (auto _ : state) {
        state.PauseTiming();
        ptrEdit->SetTextString("");
        state.ResumeTiming();
        ptrEdit->HandleEvent(&objPaste);
        if (ptrEdit->GetTextString().size() != Text().size()) {
            state.SkipWithError("the paste lost text");
            break;
        }
    }
    state.counters["lines"] = ptrEdit->Lines();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void TextPasteRef(benchmark::State& state)
{
    cairo_surface_t* ptrSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
    cairo_t* ptrCairo = cairo_create(ptrSurface);
    PangoFontDescription* ptrFont = pango_font_description_from_string("Liberation Sans");
    // The editor's 20 is the height of the character cell, ascent and
    // descent together; Pango sizes the em. Scale to the same cell.
    pango_font_description_set_absolute_size(ptrFont, 20 * PANGO_SCALE);
    PangoContext* ptrContext = pango_cairo_create_context(ptrCairo);
    PangoFontMetrics* ptrMetrics = pango_context_get_metrics(ptrContext, ptrFont, nullptr);
    const double dblCell =
        pango_font_metrics_get_ascent(ptrMetrics) + pango_font_metrics_get_descent(ptrMetrics);
    pango_font_metrics_unref(ptrMetrics);
    g_object_unref(ptrContext);
    if (dblCell > 0)
        pango_font_description_set_absolute_size(ptrFont, 20.0 * PANGO_SCALE * (20.0 * PANGO_SCALE) / dblCell);
    int intLines = 0;
    // One layout a paragraph: Pango's own layout of the whole text at once
    // grows far worse than linearly with its length.
    PangoLayout* ptrLayout = pango_cairo_create_layout(ptrCairo);
    pango_layout_set_font_description(ptrLayout, ptrFont);
    pango_layout_set_width(ptrLayout, 400 * PANGO_SCALE);
    pango_layout_set_wrap(ptrLayout, PANGO_WRAP_WORD_CHAR);
    const std::string& strText = Text();
    for (auto _ : state) {
        intLines = 0;
        size_t uintStart = 0;
        while (uintStart <= strText.size()) {
            size_t uintEnd = strText.find('\n', uintStart);
            if (uintEnd == std::string::npos)
                uintEnd = strText.size();
            pango_layout_set_text(ptrLayout, strText.data() + uintStart, static_cast<int>(uintEnd - uintStart));
            intLines += pango_layout_get_line_count(ptrLayout);
            uintStart = uintEnd + 1;
        }
        benchmark::DoNotOptimize(intLines);
    }
    g_object_unref(ptrLayout);
    state.counters["lines"] = intLines;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
    pango_font_description_free(ptrFont);
    cairo_destroy(ptrCairo);
    cairo_surface_destroy(ptrSurface);
}

void Register()
{
    // The clipboard is the process's own store: no X server round trips.
    kvp::testing::UseHeadlessDisplay();
    // Pango's font map lets go of fontconfig before the platform layer
    // closes fontconfig at exit.
    std::atexit([] { pango_cairo_font_map_set_default(nullptr); });
    benchmark::RegisterBenchmark("TextPaste/ours", TextPasteOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("TextPaste/ref", TextPasteRef)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
