#include "text/TreeTextWriter.h"

namespace KEL {

namespace {

constexpr unsigned int s_uintMaxIndentSpaces = 10;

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

void TreeTextWriter::WriteAttribute(const KelAttribute* ptrAttribute, std::string& strText)
{
    strText += ' ';
    strText += ptrAttribute->Get_strName();
    strText += " = \"";
    strText += ptrAttribute->Get_strValue();
    strText += '"';
}

int TreeTextWriter::WriteOpenTag(KelElement* ptrElement, std::string& strText, bool blnPretty) const
{
    if (blnPretty) {
        if (!ptrElement->IsRootNode())
            strText += '\n';
        WriteIndent(strText, IndentLevel(ptrElement));
    }
    strText += '<';
    strText += ptrElement->Get_strName();
    if (m_blnElementAttributes) {
        for (unsigned int i = 0; i < static_cast<unsigned int>(ptrElement->CountAttributes()); ++i)
            WriteAttribute(ptrElement->GetAttribute(i), strText);
    }
    if (ptrElement->IsNullNode())
        strText += '/';
    strText += '>';
    return 1;
}

int TreeTextWriter::WriteValue(KelElement* ptrElement, std::string& strText, bool blnPretty) const
{
    const std::string strValue = ptrElement->Get_strValue();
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
    strText += "<?";
    strText += ptrProcess->Get_strName();
    if (ptrProcess->HasAttributes()) {
        for (unsigned int i = 0; i < static_cast<unsigned int>(ptrProcess->CountAttributes()); ++i) {
            WriteAttribute(ptrProcess->GetAttribute(i), strText);
            strText += ' ';
        }
        const std::string strValue = ptrProcess->Get_strValue();
        if (!IsAllWhiteSpace(strValue)) {
            if (blnPretty)
                WriteLineStart(ptrProcess, strText);
            strText += strValue;
        }
    }
    strText += "?>";
    return 1;
}

int TreeTextWriter::WriteComment(KelComment* ptrComment, std::string& strText, bool blnPretty) const
{
    if (blnPretty)
        WriteLineStart(ptrComment, strText);
    strText += "<!--";
    strText += ptrComment->Get_strValue();
    strText += "-->";
    return 1;
}

int TreeTextWriter::WriteCloseTag(KelElement* ptrElement, std::string& strText, bool blnPretty) const
{
    if (blnPretty)
        WriteLineStart(ptrElement, strText);
    strText += "</";
    strText += ptrElement->Get_strName();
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
    const unsigned int uintComments = static_cast<unsigned int>(ptrElement->CountComments());
    const unsigned int uintProcesses = static_cast<unsigned int>(ptrElement->CountProcesses());
    const unsigned int uintSubElements = static_cast<unsigned int>(ptrElement->CountSubElements());
    const bool blnLeaf = uintComments == 0 && uintProcesses == 0 && uintSubElements == 0;

    // A root's instructions stand before its open tag.
    if (ptrElement->IsRootNode() && uintProcesses > 0) {
        for (unsigned int i = 0; i < uintProcesses; ++i)
            fnStep(WriteProcess(ptrElement->GetProcess(i), strText, blnPretty));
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
        for (unsigned int i = 0; i < uintProcesses; ++i)
            fnStep(WriteProcess(ptrElement->GetProcess(i), strText, blnPretty));
    }
    for (unsigned int i = 0; i < uintComments; ++i)
        fnStep(WriteComment(ptrElement->GetComment(i), strText, blnPretty));
    for (unsigned int i = 0; i < uintSubElements; ++i)
        fnStep(SaveElement(ptrElement->GetSubElement(i), strText, blnPretty));
    fnStep(WriteCloseTag(ptrElement, strText, blnPretty));
    return intResult;
}

} // namespace KEL
