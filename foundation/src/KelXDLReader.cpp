/*
 * Reads text into a tree of elements by handing the work to TreeTextReader with the element
 * attributes flag off. A stream goes through LoadStream to the string overload and on to
 * LoadXDLElement, whose LoadTree call does the whole read. The single-step methods instead get a
 * scanner for one call from Scanner, which first notes a tree change. Both kinds of scanner are
 * given m_ptrProcess and m_intDepth, so calls on one reader object share them.
 */
#include "kelbase/KelXDLReader.h"

#include "text/NodeArena.h"
#include "text/TreeTextReader.h"

namespace KEL {

namespace {

// The one argument in which these scanners differ from those of KelXMLReader, which passes true.
constexpr bool s_blnElementAttributes = false;

// The scanner of the single steps, which may fill a node of a read tree.
TreeTextReader Scanner(KelProcess*& ptrProcess, int& intDepth)
{
    // NodeArena::FreeReadTrees frees a read tree in whole blocks only while the change count
    // equals the one stored when its read ended. A step may add nodes or strings that the tree's
    // record does not list, so the count has to move: a tree stored with 5 then finds 6 and is
    // freed node by node. With no read tree alive, nothing is counted.
    NodeArena::NoteChange();
    return TreeTextReader(ptrProcess, intDepth, s_blnElementAttributes);
}

} // namespace

KelXDLReader::KelXDLReader() : m_ptrProcess(nullptr), m_intDepth(0) {}

int KelXDLReader::LoadXDLTree(KelElement* ptrRoot, std::ifstream& objIn)
{
    // The cast selects the istream overload; without it this call would pick itself and recurse
    // without end.
    return LoadXDLTree(ptrRoot, static_cast<std::istream&>(objIn));
}

int KelXDLReader::LoadXDLTree(KelElement* ptrRoot, std::istream& objIn)
{
    return TreeTextReader::LoadStream(objIn, [&](const std::string& strText, KelElementIndex& objIndex) {
        return LoadXDLTree(ptrRoot, strText, objIndex);
    });
}

int KelXDLReader::LoadXDLTree(KelElement* ptrRoot, const std::string& strText, KelElementIndex& objIndex)
{
    return LoadXDLElement(ptrRoot, strText, objIndex);
}

int KelXDLReader::LoadXDLElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex)
{
    // Built without Scanner, so this line counts no change. Counting one for each whole read would
    // keep every earlier read tree, related or not, from being freed in blocks.
    return TreeTextReader(m_ptrProcess, m_intDepth, s_blnElementAttributes).LoadTree(ptrElement, strText, objIndex);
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

// The searches call static functions that get no node, so they need no scanner and count no tree
// change. The result is signed but the start is unsigned: check the sign before using a result as
// the next start, since a negative value would turn into a very large one.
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
    // The string is handed on by modifiable reference, so the work is done on the caller's own
    // string; pass a copy if the raw name is still needed.
    TreeTextReader::CleanNameString(strName);
}

} // namespace KEL
