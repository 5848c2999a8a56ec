#include "kelbase/KelXDLReader.h"

#include <cstdint>
#include <iostream>
#include <iterator>

#include "text/TreeTextReader.h"

namespace KEL {

namespace {

constexpr bool s_blnElementAttributes = false;

TreeTextReader Scanner(KelProcess*& ptrProcess, int& intDepth)
{
    return TreeTextReader(ptrProcess, intDepth, s_blnElementAttributes);
}

} // namespace

KelXDLReader::KelXDLReader() : m_ptrProcess(nullptr), m_intDepth(0) {}

int KelXDLReader::LoadXDLTree(KelElement* ptrRoot, std::ifstream& objIn)
{
    return LoadXDLTree(ptrRoot, static_cast<std::istream&>(objIn));
}

int KelXDLReader::LoadXDLTree(KelElement* ptrRoot, std::istream& objIn)
{
    if (objIn.fail()) {
        std::cout << "While opening a file an error is encountered" << std::endl;
        return -1;
    }
    std::string strText;
    try {
        strText.assign(std::istreambuf_iterator<char>(objIn), std::istreambuf_iterator<char>());
    } catch (...) {
        return -1;
    }
    if (strText.empty())
        return 0;
    KelElementIndex objIndex;
    const int intResult = LoadXDLTree(ptrRoot, strText, objIndex);
    return intResult < 0 ? -1 : intResult;
}

int KelXDLReader::LoadXDLTree(KelElement* ptrRoot, const std::string& strText, KelElementIndex& objIndex)
{
    return LoadXDLElement(ptrRoot, strText, objIndex);
}

int KelXDLReader::LoadXDLElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    if (!ptrElement || strText.empty())
        return 0;
    // Positions are 32-bit.
    if (strText.size() > static_cast<size_t>(INT32_MAX))
        return -1;
    const int intDepth = m_intDepth;
    try {
        return Scanner(m_ptrProcess, m_intDepth).LoadElement(ptrElement, strText, objIndex);
    } catch (...) {
        m_intDepth = intDepth;
        m_ptrProcess = nullptr;
        return -1;
    }
}

int KelXDLReader::LoadOpenTag(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex, bool& blnSelfClosing)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadOpenTag(ptrElement, strText, objIndex, blnSelfClosing);
}

int KelXDLReader::LoadAttributes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadAttributes(ptrElement, strText, objIndex);
}

int KelXDLReader::LoadValue(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadValue(ptrElement, strText, objIndex);
}

int KelXDLReader::LoadSubNodes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadSubNodes(ptrElement, strText, objIndex);
}

int KelXDLReader::LoadSubElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadSubElement(ptrElement, strText, objIndex);
}

int KelXDLReader::LoadComment(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadComment(ptrElement, strText, objIndex);
}

int KelXDLReader::LoadProcess(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadProcess(ptrElement, strText, objIndex);
}

int KelXDLReader::LoadProcessOpenTag(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadProcessOpenTag(ptrElement, strText, objIndex);
}

int KelXDLReader::LoadProcessAttributes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadProcessAttributes(ptrElement, strText, objIndex);
}

int KelXDLReader::LoadProcessValue(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadProcessValue(ptrElement, strText, objIndex);
}

long KelXDLReader::FindNextChar(const std::string& strText, unsigned int uintFrom, char chrFind)
{
    return TreeTextReader::FindNextChar(strText, uintFrom, chrFind);
}

long KelXDLReader::FindNextWSChar(const std::string& strText, unsigned int uintFrom)
{
    return TreeTextReader::FindNextWSChar(strText, uintFrom);
}

long KelXDLReader::FindNextNWSLChar(const std::string& strText, unsigned int uintFrom)
{
    return TreeTextReader::FindNextNWSLChar(strText, uintFrom);
}

long KelXDLReader::FindNextQuote(const std::string& strText, unsigned int uintFrom)
{
    return TreeTextReader::FindNextQuote(strText, uintFrom);
}

long KelXDLReader::FindNextTagStart(const std::string& strText, unsigned int uintFrom, bool& blnClosing)
{
    return TreeTextReader::FindNextTagStart(strText, uintFrom, blnClosing);
}

bool KelXDLReader::IsNodeComment(const std::string& strText, long lngPos)
{
    return TreeTextReader::IsNodeComment(strText, lngPos);
}

bool KelXDLReader::IsNodeProcess(const std::string& strText, long lngPos)
{
    return TreeTextReader::IsNodeProcess(strText, lngPos);
}

bool KelXDLReader::IsNodeElement(const std::string& strText, long lngPos)
{
    return TreeTextReader::IsNodeElement(strText, lngPos);
}

void KelXDLReader::CleanNameString(std::string& strName)
{
    TreeTextReader::CleanNameString(strName);
}

} // namespace KEL
