#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelbase/KelAttribute.h"
#include "kelbase/KelNode.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// A processing instruction: its name is the target; it owns its attributes.
class KELBASE_EXPORT KelProcess : public KelNode {
public:
    KelProcess();
    explicit KelProcess(KelNode* ptrParent);
    // Attributes are never copied.
    KelProcess(const KelProcess& objSrc);
    KelProcess& operator=(const KelProcess& objSrc);
    ~KelProcess() override;

    int AddAttribute(KelAttribute* ptrAttribute);
    KelAttribute* AddAttribute();
    long CountAttributes() const;
    bool HasAttributes() const;
    KelAttribute* GetAttribute(unsigned int uintIndex) const;
    KelAttribute* GetAttribute(const std::string& strName) const;
    bool DoesAttributeExist(const std::string& strName) const;
    int DeleteAttribute(unsigned int uintIndex);
    int DeleteAttribute(const std::string& strName);
    int DeleteAllAttributes();
    int Clear();
    KelAttribute* FirstAttribute();
    KelAttribute* LastAttribute();
    KelAttribute* NextAttribute();
    KelAttribute* PreviousAttribute();
    int SortAttributes();

protected:
    // The readers size the list once they know the count; the writers walk
    // it directly.
    friend class TreeTextReader;
    friend class TreeTextWriter;
    friend class NodeArena;

    std::vector<KelAttribute*> m_arrAttributes;
    uint32_t m_ulngCurrAttribute;
};

} // namespace KEL
