/*
 * Runs the Windows open and save dialogs and reports the outcome through a result code, a flag, a
 * path and two signals. Callers build up the filter, then a derived class's Exec calls Run with
 * its title and flags. Run blocks until the user is done.
 */
#include "kvgui/KvFileDialog.h"

#include <cstring>
#include <vector>

namespace KV {
namespace KvGui {

namespace {

constexpr DWORD kFileBufferSize = 512;

} // namespace

KvFileDialog::KvFileDialog(KvCore::KvObject* ptrParent, const char* szType)
    : KvFrame(ptrParent), m_blnAccepted(false), m_objOpenFileName{}
{
    m_strType = szType;
    Set_strText(szType);
}

KvFileDialog::~KvFileDialog() = default;

void KvFileDialog::AddFilter(const std::string& strName, const std::string& strExtension)
{
    // "Text" and "txt" append "Text\0*.txt\0". The NULs are added as single characters, because
    // appending a "\0" literal would add nothing.
    m_strFilter += strName;
    m_strFilter += '\0';
    m_strFilter += "*.";
    m_strFilter += strExtension;
    m_strFilter += '\0';
}

void KvFileDialog::ClearFilter()
{
    m_strFilter.clear();
}

int KvFileDialog::Run(const char* szTitle, DWORD uintFlags, bool blnSave)
{
    // The zeroed buffer also means that the dialog opens with no file name filled in.
    std::vector<char> arrFile(kFileBufferSize, '\0');
    OPENFILENAMEA& objBlock = m_objOpenFileName;
    std::memset(&objBlock, 0, sizeof objBlock);
    objBlock.lStructSize = OPENFILENAME_SIZE_32BIT;
    objBlock.hwndOwner = nullptr;
    // The string's own terminator closes the list with a second NUL.
    objBlock.lpstrFilter = m_strFilter.c_str();
    objBlock.nFilterIndex = 1;
    objBlock.lpstrFile = arrFile.data();
    objBlock.nMaxFile = kFileBufferSize;
    objBlock.lpstrTitle = szTitle;
    objBlock.Flags = uintFlags;
    const BOOL blnChosen = blnSave ? GetSaveFileNameA(&objBlock) : GetOpenFileNameA(&objBlock);
    // The buffer dies with this call and the filter string may change later, so the kept block
    // must not hold on to either.
    objBlock.lpstrFile = nullptr;
    objBlock.lpstrFilter = nullptr;
    m_blnAccepted = blnChosen != FALSE;
    // The call also returns FALSE on an error, such as a path too long for the buffer, so that
    // counts as a rejection too.
    if (!m_blnAccepted) {
        Reject();
        return 0;
    }
    // The buffer holds a terminated path; a full one without a NUL is cut.
    m_strFilePath.assign(arrFile.data(), strnlen(arrFile.data(), arrFile.size()));
    // The path is set before the signal, so handlers can read it. Accept is not called here, since
    // its Close would clear the path again.
    m_sigAccepted.Emit();
    return 1;
}

void KvFileDialog::Accept()
{
    m_blnAccepted = true;
    // Handlers still see the path during the signal; Close empties it afterwards.
    m_sigAccepted.Emit();
    Close();
}

void KvFileDialog::Reject()
{
    m_blnAccepted = false;
    m_sigRejected.Emit();
    Close();
}

void KvFileDialog::Close()
{
    m_strFilePath.clear();
}

void KvFileDialog::Set_strFilePath(const std::string& strFilePath)
{
    m_strFilePath = strFilePath;
    SetModified(true);
}

// Takes the whole list in the form AddFilter builds, embedded NULs included; a string made from a
// plain C literal would end at the first one.
void KvFileDialog::Set_strFilter(const std::string& strFilter)
{
    m_strFilter = strFilter;
    SetModified(true);
}

void KvFileDialog::Set_blnAccepted(bool blnAccepted)
{
    m_blnAccepted = blnAccepted;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
