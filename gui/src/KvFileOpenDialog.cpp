#include "kvgui/KvFileOpenDialog.h"

namespace KV {
namespace KvGui {

KvFileOpenDialog::KvFileOpenDialog(KvCore::KvObject* ptrParent) : KvFileDialog(ptrParent, "KvFileOpenDialog") {}

// Written out only for the type name, which the frame part's copy resets.
KvFileOpenDialog::KvFileOpenDialog(const KvFileOpenDialog& objSrc) : KvFileDialog(objSrc)
{
    m_strType = "KvFileOpenDialog";
}

KvFileOpenDialog& KvFileOpenDialog::operator=(const KvFileOpenDialog& objSrc)
{
    KvFileDialog::operator=(objSrc);
    m_strType = "KvFileOpenDialog";
    return *this;
}

KvFileOpenDialog::~KvFileOpenDialog() = default;

int KvFileOpenDialog::Exec()
{
    return Run("KV Open File Dialog", OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, false);
}

} // namespace KvGui
} // namespace KV
