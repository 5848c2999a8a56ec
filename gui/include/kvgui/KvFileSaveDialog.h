#pragma once

#include <string>

#include "kvcore/KelSignal00.h"
#include "kvgui/KvFrame.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// Chooses any file name through the common dialog (GetSaveFileNameA),
// modally on the calling thread: no window, no thread, never painted. Add
// filters, run Exec and read Get_strFilePath when it returned 1; a cancel
// and a failed dialog (a path longer than 512 characters among them) both
// give 0 and an empty path.
class KvFileSaveDialog : public KvFrame {
public:
    explicit KvFileSaveDialog(KvCore::KvObject* ptrParent = nullptr);
    KvFileSaveDialog(const KvFileSaveDialog& objSrc);
    KvFileSaveDialog& operator=(const KvFileSaveDialog& objSrc);
    ~KvFileSaveDialog() override;

    // Appends the name, a NUL, "*." and the extension, and a NUL.
    void AddFilter(const std::string& strName, const std::string& strExtension);
    void ClearFilter();
    int Exec();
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
