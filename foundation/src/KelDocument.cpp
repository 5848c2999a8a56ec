/*
 * Sets up document nodes with their XML prologue defaults and supplies base versions of the tree
 * load and save calls. Those versions leave their stream or string untouched and return 0,
 * whatever the arguments.
 */
#include "kelbase/KelDocument.h"

namespace KEL {

KelDocument::KelDocument()
    : m_blnIncludePrologue(true), m_strVersion("1.0"), m_strEncoding("UTF-8"), m_strStandalone("yes"),
      m_blnIncludeDocType(true)
{
    m_objNodeType = KEL_NODE_DOCUMENT;
}

// Keep these defaults in step with the constructor above, since each lists them separately.
KelDocument::KelDocument(KelNode* ptrParent)
    : KelElement(ptrParent), m_blnIncludePrologue(true), m_strVersion("1.0"), m_strEncoding("UTF-8"),
      m_strStandalone("yes"), m_blnIncludeDocType(true)
{
    m_objNodeType = KEL_NODE_DOCUMENT;
}

// The flags still get their defaults so a copy never reads unset values.
KelDocument::KelDocument(const KelDocument&) : KelElement(), m_blnIncludePrologue(true), m_blnIncludeDocType(true) {}

// Takes nothing from the source: the target keeps its own settings and content.
KelDocument& KelDocument::operator=(const KelDocument&)
{
    return *this;
}

int KelDocument::LoadKelTree(std::ifstream&)
{
    return 0;
}

int KelDocument::LoadKelTree(std::istream&)
{
    return 0;
}

int KelDocument::LoadKelTree(std::string&)
{
    return 0;
}

int KelDocument::SaveKelTree(std::ofstream&, bool)
{
    return 0;
}

int KelDocument::SaveKelTree(std::ostream&, bool)
{
    return 0;
}

int KelDocument::SaveKelTree(std::string&, bool)
{
    return 0;
}

} // namespace KEL
