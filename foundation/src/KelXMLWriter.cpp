/*
 * Turns a tree of elements into text through the same TreeTextWriter as KelXDLWriter, but with the
 * element attributes flag on. Saving to a stream wraps the string overload in SaveStream, while
 * saving a whole tree uses SaveTree and a single element SaveRoot. The piecewise Write methods
 * take the caller's string by reference and the indent width from the object, so the caller
 * decides their order.
 */
#include "kelbase/KelXMLWriter.h"

#include "text/TreeTextWriter.h"

namespace KEL {

namespace {

constexpr bool s_blnElementAttributes = true;

// Made anew for each call, so no writer keeps an outdated indent width.
TreeTextWriter Writer(unsigned int uintIndentWidth)
{
    return TreeTextWriter(uintIndentWidth, s_blnElementAttributes);
}

} // namespace

KelXMLWriter::KelXMLWriter() : m_ptrElement(nullptr), m_intNumIndentSpaces(3) {}

int KelXMLWriter::SaveXMLTree(KelElement* ptrRoot, std::ofstream& objOut, bool blnPretty)
{
    // The cast steers the call to the ostream overload instead of back to this one.
    return SaveXMLTree(ptrRoot, static_cast<std::ostream&>(objOut), blnPretty);
}

int KelXMLWriter::SaveXMLTree(KelElement* ptrRoot, std::ostream& objOut, bool blnPretty)
{
    return TreeTextWriter::SaveStream(objOut,
                                      [&](std::string& strText) { return SaveXMLTree(ptrRoot, strText, blnPretty); });
}

int KelXMLWriter::SaveXMLTree(KelElement* ptrRoot, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).SaveTree(ptrRoot, strText, blnPretty);
}

int KelXMLWriter::SaveXMLElement(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).SaveRoot(ptrElement, strText, blnPretty);
}

int KelXMLWriter::UpdateIndexes(KelElement* ptrRoot)
{
    // The null test comes first because the static function is given the root as it is.
    if (!ptrRoot)
        return 0;
    return TreeTextWriter::UpdateIndexes(ptrRoot);
}

void KelXMLWriter::Set_intNumIndentSpaces(unsigned int uintSpaces)
{
    // Going through IndentWidth gives this class and KelXDLWriter the same rule for widths.
    m_intNumIndentSpaces = TreeTextWriter::IndentWidth(uintSpaces);
}

int KelXMLWriter::WriteOpenTag(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteOpenTag(ptrElement, strText, blnPretty);
}

int KelXMLWriter::WriteValue(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteValue(ptrElement, strText, blnPretty);
}

int KelXMLWriter::WriteProcess(KelProcess* ptrProcess, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteProcess(ptrProcess, strText, blnPretty);
}

int KelXMLWriter::WriteComment(KelComment* ptrComment, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteComment(ptrComment, strText, blnPretty);
}

int KelXMLWriter::WriteCloseTag(KelElement* ptrElement, std::string& strText, bool blnPretty)
{
    return Writer(m_intNumIndentSpaces).WriteCloseTag(ptrElement, strText, blnPretty);
}

void KelXMLWriter::WriteIndent(std::string& strText, unsigned int uintLevel)
{
    Writer(m_intNumIndentSpaces).WriteIndent(strText, uintLevel);
}

bool KelXMLWriter::IsAllWhiteSpace(const std::string& strText)
{
    // Needs neither a node nor the indent width, so no writer is built.
    return TreeTextWriter::IsAllWhiteSpace(strText);
}

} // namespace KEL
