/*
 * Turns a tree of elements into text by handing the work to TreeTextWriter with the element
 * attributes flag off. The stream overloads go through SaveStream, which is given the string
 * overload as its way to make the text. Each call that needs an indent width builds a new writer
 * from m_intNumIndentSpaces, so a changed width applies from the next call on.
 */
#include "kelbase/KelXDLWriter.h"

#include "text/TreeTextWriter.h"

namespace KEL {

namespace {

constexpr bool s_blnElementAttributes = false;

TreeTextWriter Writer(unsigned int uintIndentWidth)
{
    return TreeTextWriter(uintIndentWidth, s_blnElementAttributes);
}

} // namespace

// The default width of 3 is set directly, without passing through IndentWidth.
KelXDLWriter::KelXDLWriter() : m_ptrElement(nullptr), m_intNumIndentSpaces(3) {}

int KelXDLWriter::SaveXDLTree(KelElement* ptrRoot, std::ofstream& objOut, bool blnPretty)
{
    // Without the cast the ofstream overload would match again and call itself forever.
    return SaveXDLTree(ptrRoot, static_cast<std::ostream&>(objOut), blnPretty);
}

int KelXDLWriter::SaveXDLTree(KelElement* ptrRoot, std::ostream& objOut, bool blnPretty)
{
    // The lambda holds its captures by reference and so is valid only until this call returns.
    return TreeTextWriter::SaveStream(objOut,
                                      [&](std::string& strText) { return SaveXDLTree(ptrRoot, strText, blnPretty); });
}

int KelXDLWriter::SaveXDLTree(KelElement* ptrRoot, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).SaveTree(ptrRoot, strText, blnPretty);
}

int KelXDLWriter::SaveXDLElement(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).SaveRoot(ptrElement, strText, blnPretty);
}

int KelXDLWriter::UpdateIndexes(KelElement* ptrRoot)
{
    // A null root gives 0 here and never reaches TreeTextWriter.
    if (!ptrRoot)
        return 0;
    return TreeTextWriter::UpdateIndexes(ptrRoot);
}

void KelXDLWriter::Set_intNumIndentSpaces(unsigned int uintSpaces)
{
    // What is kept is the width IndentWidth returns for the request, not the request itself.
    m_intNumIndentSpaces = TreeTextWriter::IndentWidth(uintSpaces);
}

int KelXDLWriter::WriteOpenTag(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteOpenTag(ptrElement, strText, blnPretty);
}

int KelXDLWriter::WriteValue(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteValue(ptrElement, strText, blnPretty);
}

int KelXDLWriter::WriteProcess(KelProcess* ptrProcess, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteProcess(ptrProcess, strText, blnPretty);
}

int KelXDLWriter::WriteComment(KelComment* ptrComment, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteComment(ptrComment, strText, blnPretty);
}

int KelXDLWriter::WriteCloseTag(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteCloseTag(ptrElement, strText, blnPretty);
}

void KelXDLWriter::WriteIndent(std::string& strText, unsigned int uintLevel)
{
    Writer(m_intNumIndentSpaces).WriteIndent(strText, uintLevel);
}

bool KelXDLWriter::IsAllWhiteSpace(const std::string& strText)
{
    return TreeTextWriter::IsAllWhiteSpace(strText);
}

} // namespace KEL
