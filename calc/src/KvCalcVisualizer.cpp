#include "kvcalc/KvCalcVisualizer.h"

#include "kvcore/KvBrush.h"

namespace KV {
namespace KvCalc {

KvCalcVisualizer::KvCalcVisualizer(KvCore::KvObject* ptrParent) : KvGui::KvDialog(ptrParent), m_ptrCell(nullptr)
{
    m_strType = "KvCalcVisualizer";
    KvGui::KvDialog::Set_objFrame(KvCore::KvRectI(0, 600, 0, 800));
    Set_blnDrawFrameText(false);
    Set_objBackBrush(KvCore::KvBrush(KvCore::KvColor(100, 150, 255, 255), KvCore::SolidPattern));
    InitializeDialog();
    PostPaint();
}

KvCalcVisualizer::~KvCalcVisualizer()
{
    // The loop calls this dialog's operations: it ends before the members go.
    EndLoop();
}

} // namespace KvCalc
} // namespace KV
