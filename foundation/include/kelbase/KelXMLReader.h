#pragma once

#include <fstream>
#include <istream>
#include <string>

#include "kelbase/KelElement.h"
#include "kelbase/KelElementIndex.h"
#include "kelbase/KelProcess.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Reads XML text into element trees. A tolerant hand-written scanner: what
// it cannot place it skips, and what was read before a failure stays.
class KELBASE_EXPORT KelXMLReader {
public:
    KelXMLReader();
    KelXMLReader(const KelXMLReader& objSrc) = default;
    KelXMLReader& operator=(const KelXMLReader& objSrc) = default;
    virtual ~KelXMLReader() = default;

    // The stream forms read everything the stream delivers: -1 for a failed
    // stream (after the message on standard output), 0 when there is no text
    // or no root, otherwise 1, or -1 when the text could not be read.
    virtual int LoadXMLTree(KelElement* ptrRoot, std::ifstream& objIn);
    virtual int LoadXMLTree(KelElement* ptrRoot, std::istream& objIn);
    // Reading starts at the index's open-tag start: pass a fresh index. The
    // root is not cleared first. A text that ends before the root element's
    // close tag gives -1, with what it held read.
    virtual int LoadXMLTree(KelElement* ptrRoot, const std::string& strText, KelElementIndex& objIndex);

    int LoadXMLElement(KelElement* ptrElement, const std::string& strText, KelElementIndex& objIndex);

protected:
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

    long FindNextChar(const std::string& strText, unsigned int uintFrom, char chrFind);
    long FindNextWSChar(const std::string& strText, unsigned int uintFrom);
    long FindNextNWSLChar(const std::string& strText, unsigned int uintFrom);
    long FindNextQuote(const std::string& strText, unsigned int uintFrom);
    long FindNextTagStart(const std::string& strText, unsigned int uintFrom, bool& blnClosing);
    bool IsNodeComment(const std::string& strText, long lngPos);
    bool IsNodeProcess(const std::string& strText, long lngPos);
    bool IsNodeElement(const std::string& strText, long lngPos);
    void CleanNameString(std::string& strName);

    // The instruction being filled while one is read.
    KelProcess* m_ptrProcess;
    // Nesting depth of the element being read.
    int m_intDepth;
};

} // namespace KEL
