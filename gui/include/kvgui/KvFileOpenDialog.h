#pragma once

#include "kvgui/KvFileDialog.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// Chooses an existing file in an existing folder through the common dialog (GetOpenFileNameA).
class KVGUI_EXPORT KvFileOpenDialog : public KvFileDialog {
public:
    explicit KvFileOpenDialog(KvCore::KvObject* ptrParent = nullptr);
    KvFileOpenDialog(const KvFileOpenDialog& objSrc);
    KvFileOpenDialog& operator=(const KvFileOpenDialog& objSrc);
    ~KvFileOpenDialog() override;

    int Exec() override;
};

} // namespace KvGui
} // namespace KV
