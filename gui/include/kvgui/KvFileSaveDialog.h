#pragma once

#include "kvgui/KvFileDialog.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// Chooses any file name through the common dialog (GetSaveFileNameA).
class KVGUI_EXPORT KvFileSaveDialog : public KvFileDialog {
public:
    explicit KvFileSaveDialog(KvCore::KvObject* ptrParent = nullptr);
    KvFileSaveDialog(const KvFileSaveDialog& objSrc);
    KvFileSaveDialog& operator=(const KvFileSaveDialog& objSrc);
    ~KvFileSaveDialog() override;

    int Exec() override;
};

} // namespace KvGui
} // namespace KV
