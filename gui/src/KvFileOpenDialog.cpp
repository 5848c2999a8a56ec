#include "kvgui/KvFileOpenDialog.h"

#include "KvFileDialogRun.h"

namespace KV {
namespace KvGui {

KvFileOpenDialog::KvFileOpenDialog(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_blnAccepted(false), m_objOpenFileName{}
{
    m_strType = "KvFileOpenDialog";
    Set_strText("KvFileOpenDialog");
}

// Written out only for the type name, which the frame part's copy resets.
KvFileOpenDialog::KvFileOpenDialog(const KvFileOpenDialog& objSrc)
    : KvFrame(objSrc), m_strFilePath(objSrc.m_strFilePath), m_strFilter(objSrc.m_strFilter),
      m_blnAccepted(objSrc.m_blnAccepted), m_sigAccepted(objSrc.m_sigAccepted), m_sigRejected(objSrc.m_sigRejected),
      m_objOpenFileName(objSrc.m_objOpenFileName)
{
    m_strType = "KvFileOpenDialog";
}

KvFileOpenDialog& KvFileOpenDialog::operator=(const KvFileOpenDialog& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    m_strType = "KvFileOpenDialog";
    m_strFilePath = objSrc.m_strFilePath;
    m_strFilter = objSrc.m_strFilter;
    m_blnAccepted = objSrc.m_blnAccepted;
    m_sigAccepted = objSrc.m_sigAccepted;
    m_sigRejected = objSrc.m_sigRejected;
    m_objOpenFileName = objSrc.m_objOpenFileName;
    return *this;
}

KvFileOpenDialog::~KvFileOpenDialog() = default;

void KvFileOpenDialog::AddFilter(const std::string& strName, const std::string& strExtension)
{
    AppendFileFilter(m_strFilter, strName, strExtension);
}

void KvFileOpenDialog::ClearFilter()
{
    m_strFilter.clear();
}

int KvFileOpenDialog::Exec()
{
    std::string strPath;
    m_blnAccepted = RunFileDialog(m_objOpenFileName, m_strFilter, "KV Open File Dialog", OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, false, strPath);
    if (!m_blnAccepted) {
        Reject();
        return 0;
    }
    m_strFilePath = strPath;
    m_sigAccepted.Emit();
    return 1;
}

void KvFileOpenDialog::Accept()
{
    m_blnAccepted = true;
    m_sigAccepted.Emit();
    Close();
}

void KvFileOpenDialog::Reject()
{
    m_blnAccepted = false;
    m_sigRejected.Emit();
    Close();
}

void KvFileOpenDialog::Close()
{
    m_strFilePath.clear();
}

void KvFileOpenDialog::Set_strFilePath(const std::string& strFilePath)
{
    m_strFilePath = strFilePath;
    SetModified(true);
}

void KvFileOpenDialog::Set_strFilter(const std::string& strFilter)
{
    m_strFilter = strFilter;
    SetModified(true);
}

void KvFileOpenDialog::Set_blnAccepted(bool blnAccepted)
{
    m_blnAccepted = blnAccepted;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
