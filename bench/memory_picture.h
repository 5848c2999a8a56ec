#pragma once
// The two ends the picture benchmarks paint to: the GDI painter on a memory
// context standing for the window, through one canvas kept from paint to
// paint; and a cairo canvas surface copied to a target surface, as the
// painter's end of canvas copies its canvas.
#include <cairo.h>

#include "kvcore/KvCanvas.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvRectI.h"
#include "kvplatform/win32.h"

namespace kvbench {

class MemoryPicture {
public:
    MemoryPicture(int intWidth, int intHeight)
    {
        m_ptrTargetDC = CreateCompatibleDC(nullptr);
        m_ptrTargetBitmap = CreateCompatibleBitmap(m_ptrTargetDC, intWidth, intHeight);
        m_ptrOld = SelectObject(m_ptrTargetDC, m_ptrTargetBitmap);
        m_objPainter.SetTarget(m_ptrTargetDC);
        KV::KvCore::KvRectI objWhole(0, intWidth, 0, intHeight);
        m_objCanvas.m_objSourceRect = objWhole;
        m_objCanvas.m_objTargetRect = objWhole;
    }
    ~MemoryPicture()
    {
        m_objCanvas.FreeMemory();
        SelectObject(m_ptrTargetDC, m_ptrOld);
        DeleteObject(m_ptrTargetBitmap);
        DeleteDC(m_ptrTargetDC);
    }
    MemoryPicture(const MemoryPicture&) = delete;
    MemoryPicture& operator=(const MemoryPicture&) = delete;

    KV::KvCore::KvPainterGDI& Painter() { return m_objPainter; }
    void Start() { m_objPainter.KvStartCanvas(m_objCanvas); }
    void End() { m_objPainter.KvEndCanvas(); }

private:
    // The painter draws into whatever context BeginPaint gave it; here that
    // is the memory context.
    class TargetPainter : public KV::KvCore::KvPainterGDI {
    public:
        void SetTarget(HDC ptrDC) { m_ptrPaintHDC = ptrDC; }
    };

    HDC m_ptrTargetDC;
    HBITMAP m_ptrTargetBitmap;
    HGDIOBJ m_ptrOld;
    TargetPainter m_objPainter;
    KV::KvCore::KvCanvas m_objCanvas;
};

// Unantialiased like the platform's surfaces, text included.
class CairoPicture {
public:
    CairoPicture(int intWidth, int intHeight)
    {
        m_ptrCanvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, intWidth, intHeight);
        m_ptrTarget = cairo_image_surface_create(CAIRO_FORMAT_RGB24, intWidth, intHeight);
        m_ptrOptions = cairo_font_options_create();
        cairo_font_options_set_antialias(m_ptrOptions, CAIRO_ANTIALIAS_NONE);
    }
    ~CairoPicture()
    {
        cairo_font_options_destroy(m_ptrOptions);
        cairo_surface_destroy(m_ptrTarget);
        cairo_surface_destroy(m_ptrCanvas);
    }
    CairoPicture(const CairoPicture&) = delete;
    CairoPicture& operator=(const CairoPicture&) = delete;

    // A context on the canvas, the text set in the face the painter's
    // "Arial" resolves to.
    cairo_t* Start()
    {
        cairo_t* cr = cairo_create(m_ptrCanvas);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        return cr;
    }
    void UseTextFace(cairo_t* cr)
    {
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 17);
        cairo_set_font_options(cr, m_ptrOptions);
    }
    // Ends the context and copies the canvas to its target.
    void End(cairo_t* cr)
    {
        cairo_destroy(cr);
        cairo_t* crTarget = cairo_create(m_ptrTarget);
        cairo_set_operator(crTarget, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(crTarget, m_ptrCanvas, 0, 0);
        cairo_paint(crTarget);
        cairo_destroy(crTarget);
        cairo_surface_flush(m_ptrTarget);
    }

private:
    cairo_surface_t* m_ptrCanvas;
    cairo_surface_t* m_ptrTarget;
    cairo_font_options_t* m_ptrOptions;
};

} // namespace kvbench
