#pragma once
// What the two property dialogs share: making a widget in its place, and
// running a handler on the dialog's own thread.

#include <functional>
#include <string>

#include "kvcore/KvEventManager.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvDialog.h"

namespace KV {
namespace KvCalc {

// A new widget of the dialog with its frame (and text, when given), added
// as the dialog's sub-widget.
template <class W>
W* AddDialogWidget(KvGui::KvDialog& objDialog, const KvCore::KvRectI& objFrame, const char* szText)
{
    auto* ptrWidget = new W(&objDialog);
    ptrWidget->Set_objFrame(objFrame);
    if (szText)
        ptrWidget->Set_strText(szText);
    objDialog.AddSubWidget(ptrWidget);
    return ptrWidget;
}

// The dialog's widgets belong to its thread: work asked from elsewhere is
// handed over and waited for (it runs at once on the dialog's thread).
inline void OnDialogThread(KvGui::KvDialog& objDialog, std::function<void()> fnWork)
{
    if (KvCore::KvEventManager* ptrManager = objDialog.GetEventManager())
        ptrManager->SendWork(std::move(fnWork));
    else
        fnWork();
}

} // namespace KvCalc
} // namespace KV
