/*
 * Runs a dialog that picks a colour from a palette picture or from three typed components. Both
 * routes meet in OnUpdateColor: a palette press writes the pixel's components into the edits, and
 * a finished edit triggers the same slot directly. The slot reads the edits back, stores the
 * result in m_objSelColor and colours the preview frame. The edit texts are therefore the source
 * of the chosen colour, and anything that changes it through the controls has to write them first.
 */
#include "kvgui/KvColorDialog.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "KvCLocale.h"
#include "KvDialogParts.h"
#include "KvPaletteResource.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

// A component typed into an edit, truncated toward zero like the C cast,
// but defined for every text: NaN is 0 and values past the int range stop
// at its ends ("1e10" is 2147483647). Nothing else is corrected.
int ComponentOf(const KvSimpleTextEdit* ptrEdit)
{
    // A missing edit counts as a full component, matching the "255" the edits start with.
    if (!ptrEdit)
        return 255;
    const std::string strText = ptrEdit->GetTextString();
    const double dblValue = strtod_l(strText.c_str(), nullptr, CLocale());
    // This test has to come before the range checks: comparisons with NaN are false, so it would
    // slip through both and reach the cast, which is undefined for it.
    if (std::isnan(dblValue))
        return 0;
    // Casting a double outside the int range is undefined, so both ends are cut off before the
    // cast. Values between them lose their fraction: "12.9" gives 12 and "-3.7" gives -3.
    if (dblValue >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (dblValue <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(dblValue);
}

std::string Decimal(int intValue)
{
    // The longest int, "-2147483648", needs 11 characters and the zero, so 16 is enough.
    char szText[16];
    std::snprintf(szText, sizeof szText, "%d", intValue);
    return szText;
}

} // namespace

KvColorDialog::KvColorDialog(KvCore::KvObject* ptrParent)
    : KvDialog(ptrParent), m_objSelColor(255, 255, 255, 255), m_blnOwnAccepted(false), m_intRed(0), m_intGreen(0),
      m_intBlue(0), m_ptrRedLabel(nullptr), m_ptrGreenLabel(nullptr), m_ptrBlueLabel(nullptr),
      m_ptrRedEdit(nullptr), m_ptrGreenEdit(nullptr), m_ptrBlueEdit(nullptr), m_ptrPaletteFrame(nullptr),
      m_ptrPreviewFrame(nullptr), m_ptrOkButton(nullptr), m_ptrCancelButton(nullptr)
{
    m_strType = "KvColorDialog";
    Set_strText("KvColorDialog");
    InitializeDialog();
    PostPaint();
}

KvColorDialog::~KvColorDialog()
{
    // The loop paints and hit-tests the widgets: it ends before they go.
    EndLoop();
    DeleteAllSubWidgets();
}

void KvColorDialog::Set_objSelColor(const KvColor& objColor)
{
    m_objSelColor = objColor;
    SetModified(true);
}

void KvColorDialog::Set_blnAccepted(bool blnAccepted)
{
    m_blnOwnAccepted = blnAccepted;
    SetModified(true);
}

KvColor KvColorDialog::ColorRefToKvColor(COLORREF objColorRef)
{
    // Besides converting, this overwrites the dialog's selected colour; the returned value is a
    // copy of it. Alpha is set to 255 because a COLORREF carries none.
    m_objSelColor.SetRGB(GetRValue(objColorRef), GetGValue(objColorRef), GetBValue(objColorRef), 255);
    return m_objSelColor;
}

void KvColorDialog::InitializeControls()
{
    const KvBrush objGrey = SolidBrush(200, 200, 200);
    const KvBrush objRed = SolidBrush(255, 0, 0);
    const KvBrush objGreen = SolidBrush(0, 255, 0);

    Set_objFrame(KvRectI(0, 400, 0, 450));
    Set_objBackBrush(objGrey);

    // The rectangle's arguments are xMin, xMax, yMin, yMax, so this is 275 wide and 225 high. The
    // bitmap is scaled to the same rectangle to fill the frame.
    const KvRectI objPaletteRect(25, 300, 25, 250);
    m_ptrPaletteFrame = AddPart<KvFrame>(this, objPaletteRect, "", &objGrey);
    m_objPaletteBitmap.m_intResourceID = kPaletteResourceId;
    m_objPaletteBitmap.Load("kvgui.dll");
    m_objPaletteBitmap.ScaleBitmap(objPaletteRect);
    m_ptrPaletteFrame->Set_objBitmap(m_objPaletteBitmap);

    m_ptrRedLabel = AddPart<KvLabel>(this, KvRectI(25, 100, 275, 300), "Red", &objRed);
    m_ptrGreenLabel = AddPart<KvLabel>(this, KvRectI(125, 200, 275, 300), "Green", &objRed);
    m_ptrBlueLabel = AddPart<KvLabel>(this, KvRectI(225, 325, 275, 300), "Blue", &objRed);
    m_ptrRedEdit = AddPart<KvSimpleTextEdit>(this, KvRectI(25, 100, 300, 325), "255");
    m_ptrGreenEdit = AddPart<KvSimpleTextEdit>(this, KvRectI(125, 200, 300, 325), "255");
    m_ptrBlueEdit = AddPart<KvSimpleTextEdit>(this, KvRectI(225, 300, 300, 325), "255");
    m_ptrPreviewFrame = AddPart<KvFrame>(this, KvRectI(300, 350, 350, 375), "");
    // The preview is a plain swatch: only its background brush matters, and OnUpdateColor replaces
    // that.
    m_ptrPreviewFrame->Set_blnDrawFrameText(false);
    m_ptrOkButton = AddPart<KvButton>(this, KvRectI(25, 100, 350, 400), "OK", &objGreen);
    m_ptrCancelButton = AddPart<KvButton>(this, KvRectI(150, 250, 350, 400), "Cancel", &objGrey);
}

void KvColorDialog::InitializeActions()
{
    // The cast makes the receiver's type agree with the class that declares Accept and Reject.
    if (m_ptrOkButton)
        m_ptrOkButton->m_sigClicked.SlotConnect(static_cast<KvDialog*>(this), &KvDialog::Accept);
    if (m_ptrCancelButton)
        m_ptrCancelButton->m_sigClicked.SlotConnect(static_cast<KvDialog*>(this), &KvDialog::Reject);
    // The three edits share one slot, since it reads all of them whichever one was finished.
    for (KvSimpleTextEdit* ptrEdit : {m_ptrRedEdit, m_ptrGreenEdit, m_ptrBlueEdit})
        if (ptrEdit)
            ptrEdit->m_sigEditingFinished.SlotConnect(this, &KvColorDialog::OnUpdateColor);
}

KvCore::KvWidget* KvColorDialog::SetFocusWidget(const KvPoint3DI& objPoint)
{
    if (!m_objFrame.Contains(objPoint)) {
        m_blnFocus = false;
        return nullptr;
    }
    // The palette frame is passed over in favour of the dialog itself, because the colour picking
    // sits in this class's HandleEvent and not in the frame.
    if (m_ptrPaletteFrame && m_ptrPaletteFrame->Contains(objPoint))
        return this;
    return KvWidget::SetFocusWidget(objPoint);
}

int KvColorDialog::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    const int intX = gRound(ptrEvent->m_objPos.x);
    const int intY = gRound(ptrEvent->m_objPos.y);
    if (ptrEvent->m_objType != KvCore::MouseLeftPress || !m_ptrPaletteFrame ||
        !m_ptrPaletteFrame->Contains(KvPoint3DI(intX, intY, 0)))
        return 0;
    HDC ptrDC = GetDC(m_winID);
    // Reads the colour as it is shown in the window, so the picked value is that of the scaled
    // bitmap on screen. The event position is used directly as a position in that window's device
    // context.
    const COLORREF objPixel = GetPixel(ptrDC, intX, intY);
    ReleaseDC(m_winID, ptrDC);
    // The edits must hold the new components before OnUpdateColor runs, or it would read the old
    // texts and restore the previous colour.
    if (m_ptrRedEdit)
        m_ptrRedEdit->SetTextString(Decimal(GetRValue(objPixel)));
    if (m_ptrGreenEdit)
        m_ptrGreenEdit->SetTextString(Decimal(GetGValue(objPixel)));
    if (m_ptrBlueEdit)
        m_ptrBlueEdit->SetTextString(Decimal(GetBValue(objPixel)));
    ColorRefToKvColor(objPixel);
    OnUpdateColor();
    return 0;
}

void KvColorDialog::OnUpdateColor()
{
    // Reading all three again keeps the members, the stored colour and the swatch in step, whether
    // a press or an edit led here.
    m_intRed = ComponentOf(m_ptrRedEdit);
    m_intGreen = ComponentOf(m_ptrGreenEdit);
    m_intBlue = ComponentOf(m_ptrBlueEdit);
    m_objSelColor.SetRGB(m_intRed, m_intGreen, m_intBlue, 255);
    if (m_ptrPreviewFrame)
        m_ptrPreviewFrame->Set_objBackBrush(KvBrush(m_objSelColor, KvCore::SolidPattern));
    // The edits and the swatch show the new colour.
    PostPaint();
}

} // namespace KvGui
} // namespace KV
