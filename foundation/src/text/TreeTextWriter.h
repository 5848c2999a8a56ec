#pragma once

#include <ostream>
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

    // A writer's indentation: at most 10 spaces per level.
    static unsigned int IndentWidth(unsigned int uintSpaces);
    // A writer's stream form: saveText(strText) builds the whole text, which
    // then goes to the stream in one piece.
    template <class SaveText>
    static int SaveStream(std::ostream& objOut, SaveText saveText)
    {
        std::string strText;
        const int intResult = saveText(strText);
        try {
            objOut << strText;
        } catch (...) {
            return -1;
        }
        return intResult;
    }

    static int UpdateIndexes(KelElement* ptrRoot);
    static bool IsAllWhiteSpace(const std::string& strText);

    // The whole tree appended to strText: 0 without a root; the indexes are
    // updated first.
    int SaveTree(KelElement* ptrRoot, std::string& strText, bool blnPretty) const;
    // SaveElement as a writer's entry point: a failure to grow the text ends
    // the save with -1; what was written stays.
    int SaveRoot(KelElement* ptrElement, std::string& strText, bool blnPretty) const;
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
    // -1 when the name will not read back.
    static int WriteAttribute(const KelAttribute* ptrAttribute, std::string& strText);

    unsigned int m_uintIndentWidth;
    bool m_blnElementAttributes;
};

} // namespace KEL
