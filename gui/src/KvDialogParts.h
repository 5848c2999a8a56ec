#pragma once
// Building the widgets of the colour and date dialogs.

#include <string>

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"

namespace KV {
namespace KvGui {

inline KvCore::KvBrush SolidBrush(int intRed, int intGreen, int intBlue)
{
    return KvCore::KvBrush(KvCore::KvColor(intRed, intGreen, intBlue, 255), KvCore::SolidPattern);
}

// A widget of the dialog: made with the dialog as parent object, given its
// frame, text and (unless null) back brush, and added to the dialog's
// sub-widgets, which paint in the order added.
template <class W>
W* AddPart(KvCore::KvWidget* ptrDialog, const KvCore::KvRectI& objFrame, const std::string& strText,
           const KvCore::KvBrush* ptrBackBrush = nullptr)
{
    W* ptrWidget = new W(ptrDialog);
    ptrWidget->Set_objFrame(objFrame);
    if (ptrBackBrush)
        ptrWidget->Set_objBackBrush(*ptrBackBrush);
    ptrWidget->Set_strText(strText);
    ptrDialog->AddSubWidget(ptrWidget);
    return ptrWidget;
}

} // namespace KvGui
} // namespace KV
