#pragma once

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>

#include "kelbase/KelComment.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelProcess.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Writes element trees as XDL text: the XML grammar without element attributes.
// Values are written as stored (already encoded); names as given.
class KELBASE_EXPORT KelXDLWriter {
public:
    KelXDLWriter();
    KelXDLWriter(const KelXDLWriter& objSrc) = default;
    KelXDLWriter& operator=(const KelXDLWriter& objSrc) = default;
    virtual ~KelXDLWriter() = default;

    // The stream forms build the whole text first and send it in one piece.
    virtual int SaveXDLTree(KelElement* ptrRoot, std::ofstream& objOut, bool blnPretty);
    virtual int SaveXDLTree(KelElement* ptrRoot, std::ostream& objOut, bool blnPretty);
    // Appends to strText. -1 when a name in the tree would not read back
    // as written (the text is written all the same).
    virtual int SaveXDLTree(KelElement* ptrRoot, std::string& strText, bool blnPretty);

    int SaveXDLElement(KelElement* ptrElement, std::string& strText, bool blnPretty);
    int UpdateIndexes(KelElement* ptrRoot);

    // At most 10 spaces per level.
    void Set_intNumIndentSpaces(unsigned int uintSpaces);
    unsigned int Get_intNumIndentSpaces() const { return m_intNumIndentSpaces; }
    void Set_ptrElement(KelElement* ptrElement) { m_ptrElement = ptrElement; }
    KelElement* Get_ptrElement() const { return m_ptrElement; }

protected:
    int WriteOpenTag(KelElement* ptrElement, std::string& strText, bool blnPretty);
    int WriteValue(KelElement* ptrElement, std::string& strText, bool blnPretty);
    int WriteProcess(KelProcess* ptrProcess, std::string& strText, bool blnPretty);
    int WriteComment(KelComment* ptrComment, std::string& strText, bool blnPretty);
    int WriteCloseTag(KelElement* ptrElement, std::string& strText, bool blnPretty);
    void WriteIndent(std::string& strText, unsigned int uintLevel);
    bool IsAllWhiteSpace(const std::string& strText);

    KelElement* m_ptrElement;
    uint32_t m_intNumIndentSpaces;
};

} // namespace KEL
