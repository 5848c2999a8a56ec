#include "kvgui/KvFileSaveDialog.h"

#include "KvFileDialogRun.h"

namespace KV {
namespace KvGui {

KvFileSaveDialog::KvFileSaveDialog(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_blnAccepted(false), m_objOpenFileName{}
{
    m_strType = "KvFileSaveDialog";
    Set_strText("KvFileSaveDialog");
}

// Written out only for the type name, which the frame part's copy resets.
KvFileSaveDialog::KvFileSaveDialog(const KvFileSaveDialog& objSrc)
    : KvFrame(objSrc), m_strFilePath(objSrc.m_strFilePath), m_strFilter(objSrc.m_strFilter),
      m_blnAccepted(objSrc.m_blnAccepted), m_sigAccepted(objSrc.m_sigAccepted), m_sigRejected(objSrc.m_sigRejected),
      m_objOpenFileName(objSrc.m_objOpenFileName)
{
    m_strType = "KvFileSaveDialog";
}

KvFileSaveDialog& KvFileSaveDialog::operator=(const KvFileSaveDialog& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    m_strType = "KvFileSaveDialog";
    m_strFilePath = objSrc.m_strFilePath;
    m_strFilter = objSrc.m_strFilter;
    m_blnAccepted = objSrc.m_blnAccepted;
    m_sigAccepted = objSrc.m_sigAccepted;
    m_sigRejected = objSrc.m_sigRejected;
    m_objOpenFileName = objSrc.m_objOpenFileName;
    return *this;
}

KvFileSaveDialog::~KvFileSaveDialog() = default;

void KvFileSaveDialog::AddFilter(const std::string& strName, const std::string& strExtension)
{
    AppendFileFilter(m_strFilter, strName, strExtension);
}

void KvFileSaveDialog::ClearFilter()
{
    m_strFilter.clear();
}

int KvFileSaveDialog::Exec()
{
    std::string strPath;
    m_blnAccepted = RunFileDialog(m_objOpenFileName, m_strFilter, "KV Save File Dialog", 0, true, strPath);
    if (!m_blnAccepted) {
        Reject();
        return 0;
    }
    m_strFilePath = strPath;
    m_sigAccepted.Emit();
    return 1;
}

void KvFileSaveDialog::Accept()
{
    m_blnAccepted = true;
    m_sigAccepted.Emit();
    Close();
}

void KvFileSaveDialog::Reject()
{
    m_blnAccepted = false;
    m_sigRejected.Emit();
    Close();
}

void KvFileSaveDialog::Close()
{
    m_strFilePath.clear();
}

void KvFileSaveDialog::Set_strFilePath(const std::string& strFilePath)
{
    m_strFilePath = strFilePath;
    SetModified(true);
}

void KvFileSaveDialog::Set_strFilter(const std::string& strFilter)
{
    m_strFilter = strFilter;
    SetModified(true);
}

void KvFileSaveDialog::Set_blnAccepted(bool blnAccepted)
{
    m_blnAccepted = blnAccepted;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
