#include "text/TreeTextWriter.h"

namespace KEL {

namespace {

constexpr unsigned int s_uintMaxIndentSpaces = 10;

// Bytes that end a name where the readers look for one.
bool EndsName(char chrByte)
{
    return static_cast<unsigned char>(chrByte) <= 32 || chrByte == '>';
}

// Bytes a reader skips, or takes as other markup, where a name starts.
bool CannotStartName(char chrByte)
{
    switch (chrByte) {
    case '?':
    case '\\':
    case '/':
    case '!':
    case '<':
    case '>':
        return true;
    default:
        return static_cast<unsigned char>(chrByte) <= 32;
    }
}

bool HasNameEnd(const std::string& strName)
{
    for (char chrByte : strName) {
        if (EndsName(chrByte))
            return true;
    }
    return false;
}

// blnEndsTag: the name is followed by the tag's '>', where a '/' would make
// the element self-closing. An empty name reads back only when the space
// of an attribute follows it.
bool ReadsBackAsElementName(const std::string& strName, bool blnEndsTag, bool blnAttributes)
{
    if (strName.empty())
        return blnAttributes;
    if (CannotStartName(strName.front()) || HasNameEnd(strName))
        return false;
    return !(blnEndsTag && strName.back() == '/');
}

// The reader takes an attribute name through the first white space byte
// and then drops spaces and '=': a last byte of white space other than a
// space survives, any other white space or '=' cuts the name. An empty name
// reads back (the reader's name then starts at the '=').
bool ReadsBackAsAttributeName(const std::string& strName)
{
    if (strName.empty())
        return true;
    if (CannotStartName(strName.front()) || strName.back() == ' ')
        return false;
    for (size_t p = 0; p < strName.size(); ++p) {
        const char chrByte = strName[p];
        if (chrByte == '>' || chrByte == '=' || (static_cast<unsigned char>(chrByte) <= 32 && p + 1 < strName.size()))
            return false;
    }
    return true;
}

// Without attributes an instruction needs two bytes between "<?" and "?>".
bool ReadsBackAsInstructionName(const std::string& strName, bool blnHasAttributes)
{
    return !HasNameEnd(strName) && (blnHasAttributes || strName.size() >= 2);
}

} // namespace

unsigned int TreeTextWriter::IndentWidth(unsigned int uintSpaces)
{
    return uintSpaces > s_uintMaxIndentSpaces ? s_uintMaxIndentSpaces : uintSpaces;
}

int TreeTextWriter::SaveTree(KelElement* ptrRoot, std::string& strText, bool blnPretty) const
{
    if (!ptrRoot)
        return 0;
    UpdateIndexes(ptrRoot);
    return SaveRoot(ptrRoot, strText, blnPretty);
}

int TreeTextWriter::SaveRoot(KelElement* ptrElement, std::string& strText, bool blnPretty) const
{
    try {
        return SaveElement(ptrElement, strText, blnPretty);
    } catch (...) {
        return -1;
    }
}

// With the root at level 0 the element's own update numbers the rest.
int TreeTextWriter::UpdateIndexes(KelElement* ptrRoot)
{
    ptrRoot->Set_intLevel(0);
    return ptrRoot->UpdateIndexes();
}

bool TreeTextWriter::IsAllWhiteSpace(const std::string& strText)
{
    for (char chrByte : strText) {
        if (static_cast<unsigned char>(chrByte) > 32)
            return false;
    }
    return true;
}

void TreeTextWriter::WriteIndent(std::string& strText, unsigned int uintLevel) const
{
    strText.append(static_cast<size_t>(uintLevel) * m_uintIndentWidth, ' ');
}

unsigned int TreeTextWriter::IndentLevel(const KelNode* ptrNode)
{
    const long lngLevel = ptrNode->Get_intLevel();
    return lngLevel < 0 ? 0u : static_cast<unsigned int>(lngLevel);
}

void TreeTextWriter::WriteLineStart(const KelNode* ptrNode, std::string& strText) const
{
    strText += '\n';
    WriteIndent(strText, IndentLevel(ptrNode));
}

int TreeTextWriter::WriteAttribute(const KelAttribute* ptrAttribute, std::string& strText)
{
    const std::string& strName = ptrAttribute->m_strName;
    strText += ' ';
    strText += strName;
    strText += " = \"";
    strText += ptrAttribute->m_strValue;
    strText += '"';
    return ReadsBackAsAttributeName(strName) ? 1 : -1;
}

int TreeTextWriter::WriteOpenTag(KelElement* ptrElement, std::string& strText, bool blnPretty) const
{
    if (blnPretty) {
        if (!ptrElement->IsRootNode())
            strText += '\n';
        WriteIndent(strText, IndentLevel(ptrElement));
    }
    int intResult = 1;
    const std::string& strName = ptrElement->m_strName;
    strText += '<';
    strText += strName;
    const unsigned int uintAttributes =
        m_blnElementAttributes ? static_cast<unsigned int>(ptrElement->m_arrAttributes.size()) : 0u;
    for (unsigned int i = 0; i < uintAttributes; ++i) {
        if (WriteAttribute(ptrElement->m_arrAttributes[i], strText) < 0)
            intResult = -1;
    }
    if (ptrElement->IsNullNode())
        strText += '/';
    strText += '>';
    // The bytes stay as they are; the result tells that they will not read
    // back as this element.
    if (!ReadsBackAsElementName(strName, uintAttributes == 0 && !ptrElement->IsNullNode(), uintAttributes > 0))
        intResult = -1;
    return intResult;
}

int TreeTextWriter::WriteValue(KelElement* ptrElement, std::string& strText, bool blnPretty) const
{
    const std::string& strValue = ptrElement->m_strValue;
    if (IsAllWhiteSpace(strValue))
        return 1;
    if (blnPretty)
        WriteLineStart(ptrElement, strText);
    strText += strValue;
    return 1;
}

int TreeTextWriter::WriteProcess(KelProcess* ptrProcess, std::string& strText, bool blnPretty) const
{
    if (blnPretty)
        WriteLineStart(ptrProcess, strText);
    const std::string& strName = ptrProcess->m_strName;
    int intResult = ReadsBackAsInstructionName(strName, ptrProcess->HasAttributes()) ? 1 : -1;
    strText += "<?";
    strText += strName;
    if (ptrProcess->HasAttributes()) {
        for (KelAttribute* ptrAttribute : ptrProcess->m_arrAttributes) {
            if (WriteAttribute(ptrAttribute, strText) < 0)
                intResult = -1;
            strText += ' ';
        }
        const std::string& strValue = ptrProcess->m_strValue;
        if (!IsAllWhiteSpace(strValue)) {
            if (blnPretty)
                WriteLineStart(ptrProcess, strText);
            strText += strValue;
        }
    }
    strText += "?>";
    return intResult;
}

int TreeTextWriter::WriteComment(KelComment* ptrComment, std::string& strText, bool blnPretty) const
{
    if (blnPretty)
        WriteLineStart(ptrComment, strText);
    strText += "<!--";
    strText += ptrComment->m_strValue;
    strText += "-->";
    return 1;
}

int TreeTextWriter::WriteCloseTag(KelElement* ptrElement, std::string& strText, bool blnPretty) const
{
    if (blnPretty)
        WriteLineStart(ptrElement, strText);
    strText += "</";
    strText += ptrElement->m_strName;
    strText += '>';
    return 1;
}

int TreeTextWriter::SaveElement(KelElement* ptrElement, std::string& strText, bool blnPretty) const
{
    if (!ptrElement)
        return 0;
    int intResult = 1;
    auto fnStep = [&intResult](int intStep) {
        if (intStep < 0)
            intResult = -1;
    };
    const auto& arrComments = ptrElement->m_arrComments;
    const auto& arrProcesses = ptrElement->m_arrProcesses;
    const auto& arrSubElements = ptrElement->m_arrSubElements;
    const bool blnLeaf = arrComments.empty() && arrProcesses.empty() && arrSubElements.empty();

    // A root's instructions stand before its open tag.
    if (ptrElement->IsRootNode() && !arrProcesses.empty()) {
        for (KelProcess* ptrProcess : arrProcesses)
            fnStep(WriteProcess(ptrProcess, strText, blnPretty));
        if (blnPretty)
            strText += '\n';
    }
    fnStep(WriteOpenTag(ptrElement, strText, blnPretty));
    if (ptrElement->IsNullNode())
        return intResult;
    if (blnLeaf) {
        fnStep(WriteValue(ptrElement, strText, false));
        fnStep(WriteCloseTag(ptrElement, strText, false));
        return intResult;
    }
    fnStep(WriteValue(ptrElement, strText, blnPretty));
    if (!ptrElement->IsRootNode()) {
        for (KelProcess* ptrProcess : arrProcesses)
            fnStep(WriteProcess(ptrProcess, strText, blnPretty));
    }
    for (KelComment* ptrComment : arrComments)
        fnStep(WriteComment(ptrComment, strText, blnPretty));
    for (KelElement* ptrSub : arrSubElements)
        fnStep(SaveElement(ptrSub, strText, blnPretty));
    fnStep(WriteCloseTag(ptrElement, strText, blnPretty));
    return intResult;
}

} // namespace KEL
