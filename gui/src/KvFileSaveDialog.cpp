#include "kvgui/KvFileSaveDialog.h"

namespace KV {
namespace KvGui {

KvFileSaveDialog::KvFileSaveDialog(KvCore::KvObject* ptrParent) : KvFileDialog(ptrParent, "KvFileSaveDialog") {}

// Written out only for the type name, which the frame part's copy resets.
KvFileSaveDialog::KvFileSaveDialog(const KvFileSaveDialog& objSrc) : KvFileDialog(objSrc)
{
    m_strType = "KvFileSaveDialog";
}

KvFileSaveDialog& KvFileSaveDialog::operator=(const KvFileSaveDialog& objSrc)
{
    KvFileDialog::operator=(objSrc);
    m_strType = "KvFileSaveDialog";
    return *this;
}

KvFileSaveDialog::~KvFileSaveDialog() = default;

int KvFileSaveDialog::Exec()
{
    return Run("KV Save File Dialog", 0, true);
}

} // namespace KvGui
} // namespace KV
