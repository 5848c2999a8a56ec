#pragma once

#include "kvcore/KvBitmap.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPoint3DI.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvSimpleTextEdit.h"

namespace KV {
namespace KvGui {

// A modal colour picker: a hue and saturation palette, edits for red, green
// and blue, a swatch of the selected colour, "OK" and "Cancel". A left
// press on the palette takes the colour of the window pixel under it into
// the edits and the swatch; finishing an edit (Enter or Esc) recomputes the
// colour from the three edits, unclamped. Run it with Exec and read
// Get_objSelColor when Exec returns 1.
//
// The constructor builds the whole dialog on the calling thread; the window
// opens once it is built. The dialog deletes its widgets after its loop has
// ended. It cannot be copied: a copy would share, and delete, the widgets.
class KvColorDialog : public KvDialog {
public:
    explicit KvColorDialog(KvCore::KvObject* ptrParent = nullptr);
    KvColorDialog(const KvColorDialog&) = delete;
    KvColorDialog& operator=(const KvColorDialog&) = delete;
    ~KvColorDialog() override;

    // A press on the palette picks its colour; every event returns 0.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Null outside the dialog's frame; the dialog itself over the palette.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;
    void InitializeControls() override;
    void InitializeActions() override;

    KvCore::KvColor Get_objSelColor() const { return m_objSelColor; }
    // Neither the edits nor the swatch change.
    void Set_objSelColor(const KvCore::KvColor& objColor);
    // This class's own flag: Accept and Reject set the dialog's.
    bool Get_blnAccepted() const { return m_blnOwnAccepted; }
    void Set_blnAccepted(bool blnAccepted);

protected:
    KvCore::KvColor ColorRefToKvColor(COLORREF objColorRef);
    // The components from the edits (a missing edit counts 255) into the
    // selected colour and the swatch.
    void OnUpdateColor();

    KvCore::KvColor m_objSelColor;
    bool m_blnOwnAccepted;
    int m_intRed;
    int m_intGreen;
    int m_intBlue;
    KvCore::KvBitmap m_objPaletteBitmap;
    KvLabel* m_ptrRedLabel;
    KvLabel* m_ptrGreenLabel;
    KvLabel* m_ptrBlueLabel;
    KvSimpleTextEdit* m_ptrRedEdit;
    KvSimpleTextEdit* m_ptrGreenEdit;
    KvSimpleTextEdit* m_ptrBlueEdit;
    KvFrame* m_ptrPaletteFrame;
    KvFrame* m_ptrPreviewFrame;
    KvButton* m_ptrOkButton;
    KvButton* m_ptrCancelButton;
};

} // namespace KvGui
} // namespace KV
