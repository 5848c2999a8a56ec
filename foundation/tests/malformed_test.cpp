/*
 * Feeds damaged and random text to the XML and XDL readers and checks that the resulting trees
 * stay within bounds. The tests differ in how they make the text: cut short, random bytes, random
 * markup, or edits to a valid document. They all hand it to ReadBoth, which parses it, counts the
 * nodes against the '<' characters and writes the tree out again. Fixed seeds make the random
 * inputs the same on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "ArchiveSample.h"
#include "kelbase/KelXDLReader.h"
#include "kelbase/KelXDLWriter.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"

using namespace KEL;

namespace {

// A deterministic byte source, so a failure can be replayed.
class Bytes {
public:
    // The seed must not be zero: shifts and XORs of a zero state give zero forever.
    explicit Bytes(uint64_t ulngSeed) : m_ulngState(ulngSeed) {}
    uint32_t Next()
    {
        // An xorshift step. Each line works on the result of the one before, so reordering them
        // changes the whole sequence and the inputs of the tests below.
        m_ulngState ^= m_ulngState << 13;
        m_ulngState ^= m_ulngState >> 7;
        m_ulngState ^= m_ulngState << 17;
        return static_cast<uint32_t>(m_ulngState >> 16);
    }

private:
    uint64_t m_ulngState;
};

// Counts the nodes below an element, not the element itself: one child holding one comment gives
// 2. Attributes are left out because they have no '<' of their own.
long CountNodes(KelElement* ptrElement)
{
    long lngCount = ptrElement->CountComments() + ptrElement->CountProcesses();
    for (unsigned int i = 0; i < static_cast<unsigned int>(ptrElement->CountSubElements()); ++i)
        lngCount += 1 + CountNodes(ptrElement->GetSubElement(i));
    return lngCount;
}

// Reads the text with both readers and writes the trees again; every node
// must come from a '<' of its own.
void ReadBoth(const std::string& strText)
{
    const long lngTags = static_cast<long>(std::count(strText.begin(), strText.end(), '<'));
    {
        // Each reader gets a fresh root and index, so nodes built by one cannot count against the
        // other.
        KelElement objRoot;
        KelElementIndex objIndex;
        // Damaged text may be accepted or refused, so just the range of the result is checked. The
        // tree is counted and written whatever the result, so even a partly built one must be fit
        // to walk.
        const int intResult = KelXMLReader().LoadXMLTree(&objRoot, strText, objIndex);
        EXPECT_GE(intResult, -1);
        EXPECT_LE(intResult, 1);
        EXPECT_LE(CountNodes(&objRoot), lngTags) << strText;
        std::string strOut;
        KelXMLWriter().SaveXMLTree(&objRoot, strOut, true);
    }
    {
        KelElement objRoot;
        KelElementIndex objIndex;
        KelXDLReader().LoadXDLTree(&objRoot, strText, objIndex);
        EXPECT_LE(CountNodes(&objRoot), lngTags) << strText;
        std::string strOut;
        KelXDLWriter().SaveXDLTree(&objRoot, strOut, false);
    }
}

std::string ValidDocument()
{
    sample::Sample objSample;
    objSample.Fill();
    KelElement objTree;
    objSample.Save(&objTree, "sample", true);
    objTree.Set_blnRootNode(true);
    // The process, comment and null node add further kinds of markup for the cuts and edits to
    // land in.
    KelProcess* ptrProcess = objTree.AddProcess();
    ptrProcess->Set_strName("xml");
    KelAttribute* ptrVersion = ptrProcess->AddAttribute();
    ptrVersion->Set_strName("version");
    ptrVersion->Set_strValue("1.0");
    objTree.AddComment()->Set_strValue(" a note ");
    KelElement* ptrEmpty = objTree.AddSubElement();
    ptrEmpty->Set_strName("empty");
    ptrEmpty->Set_blnNullNode(true);
    std::string strText;
    KelXMLWriter().SaveXMLTree(&objTree, strText, true);
    return strText;
}

} // namespace

TEST(MalformedInput, EveryPrefixOfAValidDocument)
{
    const std::string strDocument = ValidDocument();
    // Guards against a nearly empty document, with which the loop below would pass while testing
    // little.
    ASSERT_GT(strDocument.size(), 1000u);
    for (size_t n = 0; n <= strDocument.size(); ++n)
        ReadBoth(strDocument.substr(0, n));
}

TEST(MalformedInput, RandomBytes)
{
    Bytes objBytes(0x2545F4914F6CDD1DULL);
    for (int intRound = 0; intRound < 3000; ++intRound) {
        const size_t uintLength = objBytes.Next() % 300;
        std::string strText(uintLength, '\0');
        for (char& chrByte : strText)
            chrByte = static_cast<char>(objBytes.Next() & 0xFF);
        ReadBoth(strText);
    }
}

// Bytes drawn mostly from the markup characters reach far more of the
// scanner than uniform bytes do.
TEST(MalformedInput, RandomMarkup)
{
    const std::string strAlphabet = "<<<>>>//?" "?!!--==\"\"''  \nab";
    Bytes objBytes(0x9E3779B97F4A7C15ULL);
    for (int intRound = 0; intRound < 5000; ++intRound) {
        const size_t uintLength = objBytes.Next() % 120;
        std::string strText(uintLength, ' ');
        for (char& chrByte : strText)
            chrByte = strAlphabet[objBytes.Next() % strAlphabet.size()];
        ReadBoth(strText);
    }
}

TEST(MalformedInput, MutatedDocuments)
{
    const std::string strDocument = ValidDocument();
    Bytes objBytes(12345);
    for (int intRound = 0; intRound < 300; ++intRound) {
        std::string strText = strDocument;
        const int intEdits = 1 + static_cast<int>(objBytes.Next() % 8);
        for (int i = 0; i < intEdits; ++i) {
            // The modulo needs a non-empty string. An erase can remove the last character, so the
            // check after each edit puts back a single "<".
            const size_t uintPos = objBytes.Next() % strText.size();
            switch (objBytes.Next() % 3) {
            case 0:
                strText[uintPos] = static_cast<char>(objBytes.Next() & 0xFF);
                break;
            case 1:
                // Removes 1 to 20 characters; erase() stops at the end of the string when fewer
                // remain.
                strText.erase(uintPos, 1 + objBytes.Next() % 20);
                break;
            default:
                // The modulus 9 matches the nine characters of the literal and must change with
                // it, or the terminating zero could be picked.
                strText.insert(uintPos, 1, "<>/\"'=!?-"[objBytes.Next() % 9]);
                break;
            }
            if (strText.empty())
                strText = "<";
        }
        ReadBoth(strText);
    }
}
