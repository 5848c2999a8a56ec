#pragma once

#include <string>

#include "kelbase/KelComment.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelProcess.h"

namespace KEL {

// The text grammar shared by the XML and XDL writers; they differ only in
// whether element attributes are written.
class TreeTextWriter {
public:
    TreeTextWriter(unsigned int uintIndentWidth, bool blnElementAttributes)
        : m_uintIndentWidth(uintIndentWidth), m_blnElementAttributes(blnElementAttributes)
    {
    }

    static int UpdateIndexes(KelElement* ptrRoot);
    static bool IsAllWhiteSpace(const std::string& strText);

    int SaveElement(KelElement* ptrElement, std::string& strText, bool blnPretty) const;
    int WriteOpenTag(KelElement* ptrElement, std::string& strText, bool blnPretty) const;
    int WriteValue(KelElement* ptrElement, std::string& strText, bool blnPretty) const;
    int WriteProcess(KelProcess* ptrProcess, std::string& strText, bool blnPretty) const;
    int WriteComment(KelComment* ptrComment, std::string& strText, bool blnPretty) const;
    int WriteCloseTag(KelElement* ptrElement, std::string& strText, bool blnPretty) const;
    void WriteIndent(std::string& strText, unsigned int uintLevel) const;

private:
    // Nodes that no index update reached (comments and instructions made by
    // a reader) carry level -1; they are indented as level 0.
    static unsigned int IndentLevel(const KelNode* ptrNode);
    // A newline and the indentation of the node's level.
    void WriteLineStart(const KelNode* ptrNode, std::string& strText) const;
    static void WriteAttribute(const KelAttribute* ptrAttribute, std::string& strText);

    unsigned int m_uintIndentWidth;
    bool m_blnElementAttributes;
};

} // namespace KEL
