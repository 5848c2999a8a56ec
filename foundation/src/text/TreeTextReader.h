#pragma once

#include <istream>
#include <string>
#include <vector>

#include "kelbase/KelElement.h"
#include "kelbase/KelElementIndex.h"
#include "kelbase/KelProcess.h"
#include "text/SearchMemo.h"

namespace KEL {

class NodeArena;

// The scanner shared by the XML and XDL readers; they differ only in
// whether element attributes are read. It works on the reader's own state
// (the instruction being filled and the nesting depth). A scanner reads one
// text: its searches for '>', '=', quotes and name characters
// remember what they found, so the text is scanned once for each.
class TreeTextReader {
public:
    // Deeper elements fail, so malformed text cannot exhaust the stack.
    static constexpr int s_intMaxDepth = 256;

    TreeTextReader(KelProcess*& ptrProcess, int& intDepth, bool blnElementAttributes)
        : m_ptrProcess(ptrProcess), m_intDepth(intDepth), m_blnElementAttributes(blnElementAttributes)
    {
    }

    // The whole stream as text: -1 for a failed stream (after the message on
    // standard output) or a failed read, 0 for no text, else 1.
    static int ReadStream(std::istream& objIn, std::string& strText);
    // A reader's stream form: loadText(strText, objIndex) reads the stream's
    // text from a fresh index; any failure is -1.
    template <class LoadText>
    static int LoadStream(std::istream& objIn, LoadText loadText)
    {
        std::string strText;
        const int intRead = ReadStream(objIn, strText);
        if (intRead <= 0)
            return intRead;
        KelElementIndex objIndex;
        const int intResult = loadText(strText, objIndex);
        return intResult < 0 ? -1 : intResult;
    }

    // LoadElement as a reader's entry point: 0 without an element or text;
    // -1 for text too long for 32-bit positions, a failed allocation (after
    // which the depth is as before and no instruction is being filled) or a
    // root element whose close tag the scan did not reach.
    int LoadTree(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadOpenTag(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex, bool& blnSelfClosing);
    int LoadAttributes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadValue(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadSubNodes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadSubElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadComment(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadProcess(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadProcessOpenTag(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadProcessAttributes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    int LoadProcessValue(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);

    static long FindNextChar(const std::string& strText, unsigned int uintFrom, char chrFind);
    static long FindNextWSChar(const std::string& strText, unsigned int uintFrom);
    static long FindNextNWSLChar(const std::string& strText, unsigned int uintFrom);
    static long FindNextQuote(const std::string& strText, unsigned int uintFrom);
    static long FindNextTagStart(const std::string& strText, unsigned int uintFrom, bool& blnClosing);
    static bool IsNodeComment(const std::string& strText, long lngPos);
    static bool IsNodeProcess(const std::string& strText, long lngPos);
    static bool IsNodeElement(const std::string& strText, long lngPos);
    static void CleanNameString(std::string& strName);

private:
    // Where a scan goes on after a comment or instruction at lngStart.
    // LoadElement and LoadSubNodes telling whether an element was opened
    // and its close tag not found.
    int ReadElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex, bool& blnUnclosed);
    int ScanSubNodes(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex, bool& blnUnclosed);
    int ReadChild(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);
    static long ResumeAfter(int intResult, const KelElementIndex& objNodeIndex, long lngStart);
    template <class N>
    int LoadAttributePairs(N* ptrTarget, const std::string& strText, long lngStart, long lngTagEnd);

    // Hands a complete node to the open arena, if any.
    template <class T>
    void Keep(T* ptrNode);

    // The text's last white space byte, or -1; found once per text.
    long LastWhiteSpace(const std::string& strText);
    static void StoreValue(KelNode* ptrNode, const std::string& strText, long lngFrom, long lngLength, bool blnEncode);

    // The sub-elements one element's scan reads, kept on the stack of all
    // open scans and handed to the element when its scan ends (however it
    // ends), so that its list grows once, to the exact count.
    class ChildBatch {
    public:
        ChildBatch(std::vector<KelElement*>& arrStack, KelElement* ptrElement)
            : m_arrStack(arrStack), m_ptrElement(ptrElement), m_uintStart(arrStack.size())
        {
        }
        ~ChildBatch();
        ChildBatch(const ChildBatch&) = delete;
        ChildBatch& operator=(const ChildBatch&) = delete;

    private:
        std::vector<KelElement*>& m_arrStack;
        KelElement* m_ptrElement;
        size_t m_uintStart;
    };

    // One name = "value" pair of a tag: where the name and the value lie.
    struct AttributeSpan {
        long m_lngName;
        long m_lngNameLength;
        long m_lngValue;
        long m_lngValueLength;
        bool m_blnEncode;
        // The name runs through a white space byte.
        bool m_blnSpaced;
    };

    KelProcess*& m_ptrProcess;
    // The arena of the tree LoadTree is filling.
    NodeArena* m_ptrArena = nullptr;
    int& m_intDepth;
    bool m_blnElementAttributes;
    // The byte tests of the remembered searches.
    struct QuoteTest {
        bool operator()(char chrByte) const;
    };
    struct NameCharTest {
        bool operator()(char chrByte) const;
    };

    std::vector<KelElement*> m_arrChildren;
    // The pairs of the tag being read; reused from tag to tag.
    std::vector<AttributeSpan> m_arrPairs;
    SearchMemo<SearchByte> m_objTagEnds{SearchByte{'>'}};
    SearchMemo<SearchByte> m_objEquals{SearchByte{'='}};
    // Where LoadValue found the next '<' after an open tag's '>' (-1: none).
    const std::string* m_ptrValueText = nullptr;
    long m_lngValueFrom = -1;
    long m_lngValueTag = -1;
    const std::string* m_ptrLastText = nullptr;
    size_t m_uintLastSize = 0;
    long m_lngLastWhiteSpace = -1;
    SearchMemo<SearchTest<QuoteTest>> m_objQuotes{SearchTest<QuoteTest>{}};
    SearchMemo<SearchTest<NameCharTest>> m_objNameChars{SearchTest<NameCharTest>{}};
};

} // namespace KEL
