/*
 * Makes the Windows font for a text edit, reads its metrics, and paints the edit's background and
 * border.
 */
#include "KvTextEditParts.h"

#include <string>

#include "kvcore/KvPainter.h"

namespace KV {
namespace KvGui {

void MakeEditFont(const KvCore::KvFont& objFont, KvCore::KvWinFont& objWinFont,
                  const std::function<void(HDC)>& fnMeasure)
{
    // Font family names are ASCII, and no locale may change how they are
    // spelled.
    std::string strFace;
    for (wchar_t chrWide : objFont.Get_strFontFamily())
        strFace.push_back(static_cast<char>(chrWide));
    objWinFont.m_ptrFont =
        CreateFontA(objFont.Get_intPoint(), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, strFace.c_str());
    // Text metrics belong to the font selected in a device context, so the screen's is borrowed
    // for measuring.
    HDC ptrScreen = GetDC(nullptr);
    // If no font was created, nothing is selected and the metrics are those of the context's
    // current font.
    HGDIOBJ ptrOld = objWinFont.m_ptrFont ? SelectObject(ptrScreen, objWinFont.m_ptrFont) : nullptr;
    GetTextMetricsA(ptrScreen, &objWinFont.m_objMetrics);
    // Called while the new font is still selected; the handle must not be kept, as it is released
    // below.
    if (fnMeasure)
        fnMeasure(ptrScreen);
    // The old font goes back before the context is released.
    if (ptrOld)
        SelectObject(ptrScreen, ptrOld);
    ReleaseDC(nullptr, ptrScreen);
}

void PaintEditBox(KvCore::KvPainter* ptrPainter, const KvCore::KvWidget& objEdit)
{
    KvCore::KvPen objPen = objEdit.Get_objPen();
    KvCore::KvBrush objBack = objEdit.Get_objBackBrush();
    KvCore::KvFont objFont = objEdit.Get_objFont();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBack);
    ptrPainter->Set_objFont(objFont);
    KvCore::KvRectI objFrame = objEdit.Get_objFrame();
    // Filled first, or the fill would cover the border.
    ptrPainter->KvFillRect(objFrame, false);
    ptrPainter->KvDrawFrame(objFrame, false);
}

} // namespace KvGui
} // namespace KV
