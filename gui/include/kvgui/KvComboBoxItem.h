#pragma once

#include <string>

#include "kvcore/KvVariant.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// What the application hands a combo box for one row, and what it reads
// back: the text, a value and an object that is not owned.
struct KVGUI_EXPORT KvComboBoxItem {
    KvComboBoxItem() : m_ptrObj(nullptr) {}
    KvComboBoxItem(const KvComboBoxItem& objSrc) = default;
    KvComboBoxItem(KvComboBoxItem&& objSrc) = default;
    KvComboBoxItem& operator=(const KvComboBoxItem& objSrc) = default;
    KvComboBoxItem& operator=(KvComboBoxItem&& objSrc) = default;
    ~KvComboBoxItem() = default;

    std::string m_strText;
    KvCore::KvVariant m_varData;
    void* m_ptrObj;
};

} // namespace KvGui
} // namespace KV
