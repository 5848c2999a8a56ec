#pragma once

#include <cstddef>
#include <string>

#include "kelbase/Kel3DIndex.h"
#include "kelbase/KelArchNodeType.h"
#include "kelbase/KelObjectType.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Base of the document tree's nodes. The value is held entity-encoded;
// typed values keep the code of their type so a getter of another type
// refuses them.
class KELBASE_EXPORT KelNode {
public:
    KelNode() : m_ptrParentNode(nullptr), m_objNodeType(static_cast<KelArchNodeType>(0)), m_objType(KEL_STRING)
    {
        m_objIndex.Zero();
    }
    // With a parent the position stays unset (-1) until an index update.
    explicit KelNode(KelNode* ptrParent)
        : m_ptrParentNode(ptrParent), m_objNodeType(static_cast<KelArchNodeType>(0)), m_objType(KEL_STRING)
    {
        if (!ptrParent)
            m_objIndex.Zero();
    }
    KelNode(const KelNode& objSrc);
    KelNode& operator=(const KelNode& objSrc);
    virtual ~KelNode();

    // A reader's nodes lie side by side in blocks of its document (freed
    // with their last node); other nodes come from the heap. Each node is
    // deleted on its own either way.
    static void* operator new(size_t uintSize);
    static void operator delete(void* ptrNode, size_t uintSize) noexcept;

    std::string Get_strName() const { return m_strName; }
    void Set_strName(const std::string& strName);
    KelObjectType Get_objType() const { return m_objType; }
    void Set_objType(KelObjectType objType) { m_objType = objType; }
    KelArchNodeType Get_objNodeType() const { return m_objNodeType; }
    void Set_objNodeType(KelArchNodeType objNodeType) { m_objNodeType = objNodeType; }
    KelNode* Get_ptrParentNode() const { return m_ptrParentNode; }
    void Set_ptrParentNode(KelNode* ptrParent);
    Kel3DIndex Get_objIndex() const { return m_objIndex; }
    void Set_objIndex(const Kel3DIndex& objIndex) { m_objIndex = objIndex; }

    long Get_intRow() const { return m_objIndex.m_lngX; }
    long Get_intColumn() const { return m_objIndex.m_lngY; }
    long Get_intLevel() const { return m_objIndex.m_lngZ; }
    void Set_intRow(long lngRow) { m_objIndex.m_lngX = lngRow; }
    void Set_intColumn(long lngColumn) { m_objIndex.m_lngY = lngColumn; }
    void Set_intLevel(long lngLevel) { m_objIndex.m_lngZ = lngLevel; }

    // Text values: stored encoded, type KEL_STRING.
    void Set_strValue(const std::string& strValue);
    void Set_strValue(const char* szValue);
    std::string Get_strValue() const { return m_strValue; }
    void Get_strValue(std::string& strOut) const { strOut = m_strValue; }
    void Get_strValueDecode(std::string& strOut) const;

    // Typed values.
    void Set_strValue(bool blnValue);
    void Set_strValue(char chrValue);
    void Set_strValue(unsigned char uchrValue);
    void Set_strValue(short shtValue);
    void Set_strValue(unsigned short ushtValue);
    void Set_strValue(int intValue);
    void Set_strValue(unsigned int uintValue);
    void Set_strValue(long lngValue);
    void Set_strValue(unsigned long ulngValue);
    void Set_strValue(float sngValue);
    void Set_strValue(double dblValue);

    void Get_strValue(bool& blnOut) const;
    void Get_strValue(char& chrOut) const;
    void Get_strValue(unsigned char& uchrOut) const;
    void Get_strValue(short& shtOut) const;
    void Get_strValue(unsigned short& ushtOut) const;
    void Get_strValue(int& intOut) const;
    void Get_strValue(unsigned int& uintOut) const;
    void Get_strValue(long& lngOut) const;
    void Get_strValue(unsigned long& ulngOut) const;
    void Get_strValue(float& sngOut) const;
    void Get_strValue(double& dblOut) const;

    // In place; the six entities are "&amp;", "&lt;", "&gt;", "&quot;",
    // "&apos;" and "&eq;".
    void EncodeSpecialChars(std::string& strText) const;
    void DecodeSpecialChars(std::string& strText) const;

protected:
    // The readers fill names and values in place; the writers read them
    // without copies.
    friend class TreeTextReader;
    friend class TreeTextWriter;
    // A read tree's memory notes the heap blocks of its nodes.
    friend class NodeArena;

    KelNode* m_ptrParentNode;
    KelArchNodeType m_objNodeType;
    Kel3DIndex m_objIndex;
    std::string m_strName;
    KelObjectType m_objType;
    std::string m_strValue;

private:
    void SetTypedText(std::string strText, KelObjectType objType);
    bool IsReadableAs(KelObjectType objType) const;
    long long ParseInteger(long long llngMin, long long llngMax, KelObjectType objType) const;
    char FirstDecodedChar(KelObjectType objType) const;
};

} // namespace KEL
