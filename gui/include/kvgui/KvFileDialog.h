#pragma once

#include <string>

#include "kvcore/KelSignal00.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// What the open and save dialogs share: the filter list, the chosen path,
// the accepted flag with its signals and the common-dialog block of the
// last Exec. The dialog runs modally on the calling thread: no window, no
// thread, never painted. Add filters, run Exec and read Get_strFilePath
// when it returned 1; a cancel and a failed dialog (a path longer than 512
// characters among them) both give 0 and an empty path. Made only as
// KvFileOpenDialog or KvFileSaveDialog, which differ in the common-dialog
// function, the title and the flags.
class KVGUI_EXPORT KvFileDialog : public KvFrame {
public:
    ~KvFileDialog() override;

    // Appends the name, a NUL, "*." and the extension, and a NUL.
    void AddFilter(const std::string& strName, const std::string& strExtension);
    void ClearFilter();
    virtual int Exec() = 0;
    // The flag, its signal, then Close (which empties the path).
    void Accept();
    void Reject();
    // Empties the path.
    void Close() override;

    std::string Get_strFilePath() const { return m_strFilePath; }
    std::string Get_strFilter() const { return m_strFilter; }
    bool Get_blnAccepted() const { return m_blnAccepted; }
    void Set_strFilePath(const std::string& strFilePath);
    void Set_strFilter(const std::string& strFilter);
    void Set_blnAccepted(bool blnAccepted);

protected:
    // The type name and the text are the dialog's own class name.
    KvFileDialog(KvCore::KvObject* ptrParent, const char* szType);
    KvFileDialog(const KvFileDialog& objSrc) = default;
    KvFileDialog& operator=(const KvFileDialog& objSrc) = default;

    // Clears and fills the block (88 bytes as the 32-bit block counts, no
    // owner, the filter list, the first filter, a 512-character buffer of
    // the call starting empty, the title and the flags), runs the open or
    // the save dialog and keeps the chosen path: 1, the accepted signal;
    // else Reject and 0. The block's file and filter pointers are null
    // afterwards.
    int Run(const char* szTitle, DWORD uintFlags, bool blnSave);

    std::string m_strFilePath;
    std::string m_strFilter;
    bool m_blnAccepted;

public:
    KEL::KelSignal00 m_sigAccepted;
    KEL::KelSignal00 m_sigRejected;

protected:
    // As the last Exec filled it; its file and filter pointers belonged to
    // that call and are null afterwards.
    OPENFILENAMEA m_objOpenFileName;
};

} // namespace KvGui
} // namespace KV
