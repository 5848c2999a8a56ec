#include "KvLatch.h"

namespace KV {
namespace KvGui {

int HandleLatchEvent(KvCore::KvWidget& objButton, KvCore::KvEvent* ptrEvent, bool& blnToggle, bool& blnButtonUp,
                     KEL::KelSignal01<bool>& sigToggled, KEL::KelSignal00& sigPressed, KEL::KelSignal00& sigClicked)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    blnToggle = !blnToggle;
    sigToggled.Emit(blnToggle);
    blnButtonUp = !blnButtonUp;
    sigPressed.Emit();
    if (blnButtonUp) {
        objButton.Set_strText("OFF");
    } else {
        objButton.Set_strText("ON");
        sigClicked.Emit();
    }
    objButton.PostPaint();
    return 1;
}

} // namespace KvGui
} // namespace KV
