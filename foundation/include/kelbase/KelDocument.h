/*
 * Adds prologue settings to an element: texts for version, encoding, standalone and document type,
 * and two switches for including the prologue and the document type. The accessors just store and
 * return these values; they check no text, and setting a text does not turn its switch on. Child
 * nodes and their ownership stay with KelElement.
 */
#pragma once

#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "kelbase/KelElement.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// An element standing for a whole document, with prologue settings. Its
// load and save entry points do nothing; trees go through the readers and
// writers.
class KELBASE_EXPORT KelDocument : public KelElement {
public:
    KelDocument();
    explicit KelDocument(KelNode* ptrParent);
    // Takes nothing from the source: a plain element with empty texts.
    KelDocument(const KelDocument& objSrc);
    KelDocument& operator=(const KelDocument& objSrc);
    // The strings free themselves and the child nodes are KelElement's to release, so nothing is
    // left to do here.
    ~KelDocument() override = default;

    // The overload follows the static type: an ifstream takes this one, a string stream the
    // istream one. A derived class that overrides just one hides the others unless it adds a using
    // declaration.
    virtual int LoadKelTree(std::ifstream& objIn);
    virtual int LoadKelTree(std::istream& objIn);
    virtual int LoadKelTree(std::string& strText);
    virtual int SaveKelTree(std::ofstream& objOut, bool blnPretty);
    virtual int SaveKelTree(std::ostream& objOut, bool blnPretty);
    virtual int SaveKelTree(std::string& strText, bool blnPretty);

    bool Get_blnIncludePrologue() const { return m_blnIncludePrologue; }
    void Set_blnIncludePrologue(bool blnInclude) { m_blnIncludePrologue = blnInclude; }
    bool Get_blnIncludeDocType() const { return m_blnIncludeDocType; }
    void Set_blnIncludeDocType(bool blnInclude) { m_blnIncludeDocType = blnInclude; }
    std::string Get_strVersion() const { return m_strVersion; }
    void Set_strVersion(const std::string& strVersion) { m_strVersion = strVersion; }
    std::string Get_strEncoding() const { return m_strEncoding; }
    void Set_strEncoding(const std::string& strEncoding) { m_strEncoding = strEncoding; }
    std::string Get_strDocType() const { return m_strDocType; }
    void Set_strDocType(const std::string& strDocType) { m_strDocType = strDocType; }
    // Just the exact text "yes" counts, so an empty text and "no" both read as false.
    bool Get_blnStandalone() const { return m_strStandalone == "yes"; }
    void Set_blnStandalone(bool blnStandalone) { m_strStandalone = blnStandalone ? "yes" : "no"; }

protected:
    bool m_blnIncludePrologue;
    std::string m_strVersion;
    std::string m_strEncoding;
    std::string m_strStandalone;
    bool m_blnIncludeDocType;
    std::string m_strDocType;
};

} // namespace KEL
