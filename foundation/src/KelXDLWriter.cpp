#include "kelbase/KelXDLWriter.h"

#include "text/TreeTextWriter.h"

namespace KEL {

namespace {

constexpr bool s_blnElementAttributes = false;
constexpr uint32_t s_uintMaxIndentSpaces = 10;

} // namespace

KelXDLWriter::KelXDLWriter() : m_ptrElement(nullptr), m_intNumIndentSpaces(3) {}

int KelXDLWriter::SaveXDLTree(KelElement* ptrRoot, std::ofstream& objOut, bool blnPretty)
{
    return SaveXDLTree(ptrRoot, static_cast<std::ostream&>(objOut), blnPretty);
}

int KelXDLWriter::SaveXDLTree(KelElement* ptrRoot, std::ostream& objOut, bool blnPretty)
{
    std::string strText;
    const int intResult = SaveXDLTree(ptrRoot, strText, blnPretty);
    try {
        objOut << strText;
    } catch (...) {
        return -1;
    }
    return intResult;
}

int KelXDLWriter::SaveXDLTree(KelElement* ptrRoot, std::string& strText, bool blnPretty)
{
    if (!ptrRoot)
        return 0;
    UpdateIndexes(ptrRoot);
    return SaveXDLElement(ptrRoot, strText, blnPretty);
}

// A failure to grow the text ends the save; what was written stays.
int KelXDLWriter::SaveXDLElement(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    try {
        return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).SaveElement(ptrElement, strText, blnPretty);
    } catch (...) {
        return -1;
    }
}

int KelXDLWriter::UpdateIndexes(KelElement* ptrRoot)
{
    if (!ptrRoot)
        return 0;
    return TreeTextWriter::UpdateIndexes(ptrRoot);
}

void KelXDLWriter::Set_intNumIndentSpaces(unsigned int uintSpaces)
{
    m_intNumIndentSpaces = uintSpaces > s_uintMaxIndentSpaces ? s_uintMaxIndentSpaces : uintSpaces;
}

int KelXDLWriter::WriteOpenTag(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteOpenTag(ptrElement, strText, blnPretty);
}

int KelXDLWriter::WriteValue(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteValue(ptrElement, strText, blnPretty);
}

int KelXDLWriter::WriteProcess(KelProcess* ptrProcess, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteProcess(ptrProcess, strText, blnPretty);
}

int KelXDLWriter::WriteComment(KelComment* ptrComment, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteComment(ptrComment, strText, blnPretty);
}

int KelXDLWriter::WriteCloseTag(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteCloseTag(ptrElement, strText, blnPretty);
}

void KelXDLWriter::WriteIndent(std::string& strText, unsigned int uintLevel)
{
    TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteIndent(strText, uintLevel);
}

bool KelXDLWriter::IsAllWhiteSpace(const std::string& strText)
{
    return TreeTextWriter::IsAllWhiteSpace(strText);
}

} // namespace KEL
