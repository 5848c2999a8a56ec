#include "kelbase/KelXMLWriter.h"

#include "text/TreeTextWriter.h"

namespace KEL {

namespace {

constexpr bool s_blnElementAttributes = true;
constexpr uint32_t s_uintMaxIndentSpaces = 10;

} // namespace

KelXMLWriter::KelXMLWriter() : m_ptrElement(nullptr), m_intNumIndentSpaces(3) {}

int KelXMLWriter::SaveXMLTree(KelElement* ptrRoot, std::ofstream& objOut, bool blnPretty)
{
    return SaveXMLTree(ptrRoot, static_cast<std::ostream&>(objOut), blnPretty);
}

int KelXMLWriter::SaveXMLTree(KelElement* ptrRoot, std::ostream& objOut, bool blnPretty)
{
    std::string strText;
    const int intResult = SaveXMLTree(ptrRoot, strText, blnPretty);
    try {
        objOut << strText;
    } catch (...) {
        return -1;
    }
    return intResult;
}

int KelXMLWriter::SaveXMLTree(KelElement* ptrRoot, std::string& strText, bool blnPretty)
{
    if (!ptrRoot)
        return 0;
    UpdateIndexes(ptrRoot);
    return SaveXMLElement(ptrRoot, strText, blnPretty);
}

// A failure to grow the text ends the save; what was written stays.
int KelXMLWriter::SaveXMLElement(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    try {
        return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).SaveElement(ptrElement, strText, blnPretty);
    } catch (...) {
        return -1;
    }
}

int KelXMLWriter::UpdateIndexes(KelElement* ptrRoot)
{
    if (!ptrRoot)
        return 0;
    return TreeTextWriter::UpdateIndexes(ptrRoot);
}

void KelXMLWriter::Set_intNumIndentSpaces(unsigned int uintSpaces)
{
    m_intNumIndentSpaces = uintSpaces > s_uintMaxIndentSpaces ? s_uintMaxIndentSpaces : uintSpaces;
}

int KelXMLWriter::WriteOpenTag(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteOpenTag(ptrElement, strText, blnPretty);
}

int KelXMLWriter::WriteValue(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteValue(ptrElement, strText, blnPretty);
}

int KelXMLWriter::WriteProcess(KelProcess* ptrProcess, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteProcess(ptrProcess, strText, blnPretty);
}

int KelXMLWriter::WriteComment(KelComment* ptrComment, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteComment(ptrComment, strText, blnPretty);
}

int KelXMLWriter::WriteCloseTag(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteCloseTag(ptrElement, strText, blnPretty);
}

void KelXMLWriter::WriteIndent(std::string& strText, unsigned int uintLevel)
{
    TreeTextWriter(m_intNumIndentSpaces, s_blnElementAttributes).WriteIndent(strText, uintLevel);
}

bool KelXMLWriter::IsAllWhiteSpace(const std::string& strText)
{
    return TreeTextWriter::IsAllWhiteSpace(strText);
}

} // namespace KEL
