/*
 * Reads text into a tree of elements through the same TreeTextReader as KelXDLReader, but with the
 * element attributes flag on. The stream overloads end in the string overload, which calls
 * LoadXMLElement and its LoadTree for the whole read. The finer methods each run one step on a
 * scanner made for that call, after noting a tree change. The searches and node tests go straight
 * to static functions and use none of the reader's state.
 */
#include "kelbase/KelXMLReader.h"

#include "text/NodeArena.h"
#include "text/TreeTextReader.h"

namespace KEL {

namespace {

// Passed to both the whole-tree reader and the step scanner, so a tree is read by the same rule
// either way.
constexpr bool s_blnElementAttributes = true;

// The scanner of the single steps, which may fill a node of a read tree.
TreeTextReader Scanner(KelProcess*& ptrProcess, int& intDepth)
{
    // A step can give a node of an already read tree new children or a longer string, which the
    // arena's list of heap blocks for that tree would not hold; freeing it in one go would then
    // miss them. The count is shared by the whole process, so one step here sends every read tree
    // then alive to node-by-node freeing, which is slower but complete.
    NodeArena::NoteChange();
    return TreeTextReader(ptrProcess, intDepth, s_blnElementAttributes);
}

} // namespace

KelXMLReader::KelXMLReader() : m_ptrProcess(nullptr), m_intDepth(0) {}

int KelXMLReader::LoadXMLTree(KelElement* ptrRoot, std::ifstream& objIn)
{
    // The static type must become istream here, or overload resolution would choose this same
    // method again.
    return LoadXMLTree(ptrRoot, static_cast<std::istream&>(objIn));
}

int KelXMLReader::LoadXMLTree(KelElement* ptrRoot, std::istream& objIn)
{
    // LoadStream supplies the text and the index. With three arguments the inner call picks the
    // string overload, so stream and string input share one path from there on.
    return TreeTextReader::LoadStream(objIn, [&](const std::string& strText, KelElementIndex& objIndex) {
        return LoadXMLTree(ptrRoot, strText, objIndex);
    });
}

int KelXMLReader::LoadXMLTree(KelElement* ptrRoot, const std::string& strText, KelElementIndex& objIndex)
{
    return LoadXMLElement(ptrRoot, strText, objIndex);
}

int KelXMLReader::LoadXMLElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    // The change count is left alone on this path. NodeArena's constructor counts one itself when
    // the root it is given has a parent, as the read may then alter an older tree.
    return TreeTextReader(m_ptrProcess, m_intDepth, s_blnElementAttributes).LoadTree(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadOpenTag(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex, bool& blnSelfClosing)
{
    // The temporary scanner lasts until the end of this statement, so anything a later step needs
    // must be in the arguments or in the reader's members. The same holds for each step below.
    return Scanner(m_ptrProcess, m_intDepth).LoadOpenTag(ptrElement, strText, objIndex, blnSelfClosing);
}

int KelXMLReader::LoadAttributes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadAttributes(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadValue(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadValue(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadSubNodes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadSubNodes(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadSubElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadSubElement(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadComment(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadComment(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadProcess(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadProcess(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadProcessOpenTag(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadProcessOpenTag(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadProcessAttributes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadProcessAttributes(ptrElement, strText, objIndex);
}

int KelXMLReader::LoadProcessValue(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    return Scanner(m_ptrProcess, m_intDepth).LoadProcessValue(ptrElement, strText, objIndex);
}

long KelXMLReader::FindNextChar(const std::string& strText, unsigned int uintFrom, char chrFind)
{
    return TreeTextReader::FindNextChar(strText, uintFrom, chrFind);
}

long KelXMLReader::FindNextWSChar(const std::string& strText, unsigned int uintFrom)
{
    return TreeTextReader::FindNextWSChar(strText, uintFrom);
}

long KelXMLReader::FindNextNWSLChar(const std::string& strText, unsigned int uintFrom)
{
    return TreeTextReader::FindNextNWSLChar(strText, uintFrom);
}

long KelXMLReader::FindNextQuote(const std::string& strText, unsigned int uintFrom)
{
    return TreeTextReader::FindNextQuote(strText, uintFrom);
}

// The closing flag is an output passed through by reference, beside the position that is returned.
long KelXMLReader::FindNextTagStart(const std::string& strText, unsigned int uintFrom, bool& blnClosing)
{
    return TreeTextReader::FindNextTagStart(strText, uintFrom, blnClosing);
}

bool KelXMLReader::IsNodeComment(const std::string& strText, long lngPos)
{
    return TreeTextReader::IsNodeComment(strText, lngPos);
}

bool KelXMLReader::IsNodeProcess(const std::string& strText, long lngPos)
{
    return TreeTextReader::IsNodeProcess(strText, lngPos);
}

bool KelXMLReader::IsNodeElement(const std::string& strText, long lngPos)
{
    return TreeTextReader::IsNodeElement(strText, lngPos);
}

void KelXMLReader::CleanNameString(std::string& strName)
{
    TreeTextReader::CleanNameString(strName);
}

} // namespace KEL
