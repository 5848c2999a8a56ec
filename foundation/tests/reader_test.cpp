/*
 * Checks the XML and XDL readers: text goes through LoadXMLTree or LoadXDLTree into a KelElement
 * tree, and the result code and the tree are compared with what the text holds. The code is 1 for
 * a root read up to its close tag, 0 for empty text or a null target, and -1 for text without an
 * element or text that breaks off. The XDL reader passes over the attributes of elements. Loads
 * add to their target without clearing it. Further tests cover the scan functions, the release of
 * read nodes, and inputs that could make a scan slow or deep.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "kelbase/KelElement.h"
#include "kelbase/KelXDLReader.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"
#include "kvtest/TempDir.h"
#include "kvtest/Watchdog.h"
#include "text/SearchMemo.h"

using namespace KEL;

namespace {

int ReadXml(KelElement& objRoot, const std::string& strText)
{
    // Reader and index are made anew for each call, so no position or count carries over from one
    // text to the next.
    KelXMLReader objReader;
    KelElementIndex objIndex;
    return objReader.LoadXMLTree(&objRoot, strText, objIndex);
}

int ReadXdl(KelElement& objRoot, const std::string& strText)
{
    KelXDLReader objReader;
    KelElementIndex objIndex;
    return objReader.LoadXDLTree(&objRoot, strText, objIndex);
}

std::string AttrValue(KelElement* ptrElement, const char* szName)
{
    KelAttribute* ptrAttribute = ptrElement->GetAttribute(std::string(szName));
    // A marker text stands for an absent attribute, which keeps it apart from one that is present
    // with an empty value.
    return ptrAttribute ? ptrAttribute->Get_strValue() : std::string("<missing>");
}

// Exposes the scanner functions.
class ScannerProbe : public KelXMLReader {
public:
    using KelXMLReader::CleanNameString;
    using KelXMLReader::FindNextChar;
    using KelXMLReader::FindNextNWSLChar;
    using KelXMLReader::FindNextQuote;
    using KelXMLReader::FindNextTagStart;
    using KelXMLReader::FindNextWSChar;
    using KelXMLReader::IsNodeComment;
    using KelXMLReader::IsNodeElement;
    using KelXMLReader::IsNodeProcess;
};

} // namespace

TEST(ReaderScanners, FindAndTest)
{
    ScannerProbe objProbe;
    // Positions used below: white space at 0, 1 and 5, quotes at 6 and 8, the comment opening at
    // 9, the instruction opening at 13 and the close tag at 15. The text has 18 characters.
    const std::string strText = "  ?/x 'a\"<!--<?</b";
    EXPECT_EQ(objProbe.FindNextWSChar(strText, 2), 5);
    // White space, '?' and '/' are passed over alike, so the search stops at the x.
    EXPECT_EQ(objProbe.FindNextNWSLChar(strText, 0), 4);
    EXPECT_EQ(objProbe.FindNextQuote(strText, 0), 6);
    EXPECT_EQ(objProbe.FindNextQuote(strText, 7), 8);
    bool blnClosing = true;
    EXPECT_EQ(objProbe.FindNextTagStart(strText, 0, blnClosing), 9);
    EXPECT_FALSE(blnClosing);
    EXPECT_EQ(objProbe.FindNextTagStart(strText, 14, blnClosing), 15);
    EXPECT_TRUE(blnClosing);
    // From 16 on there is no further '<': the result is -1, and the flag, still true from the call
    // before, must be set back to false.
    EXPECT_EQ(objProbe.FindNextTagStart(strText, 16, blnClosing), -1);
    EXPECT_FALSE(blnClosing);
    EXPECT_EQ(objProbe.FindNextWSChar(strText, 100), -1);
    EXPECT_TRUE(objProbe.IsNodeComment(strText, 9));
    EXPECT_FALSE(objProbe.IsNodeComment(strText, 13));
    EXPECT_TRUE(objProbe.IsNodeProcess(strText, 13));
    EXPECT_FALSE(objProbe.IsNodeElement(strText, 9));
    EXPECT_FALSE(objProbe.IsNodeElement(strText, 15));
    // A '<' at the very end has no byte after it to judge by, so it is no element. A position of
    // -1 is turned down as well.
    EXPECT_FALSE(objProbe.IsNodeElement("<", 0));
    EXPECT_TRUE(objProbe.IsNodeElement("<a", 0));
    EXPECT_FALSE(objProbe.IsNodeElement("<a", -1));
    std::string strName = " a = b=";
    // Takes out spaces and '=' wherever they stand, between letters too, not just at the ends.
    objProbe.CleanNameString(strName);
    EXPECT_EQ(strName, "ab");
}

TEST(ReaderRules, WriterOutputReadsBack)
{
    KelElement objTree;
    objTree.Set_strName("root");
    KelAttribute* ptrAttribute = objTree.AddAttribute();
    ptrAttribute->Set_strName("a");
    ptrAttribute->Set_strValue("1");
    KelElement* ptrParent = objTree.AddSubElement();
    ptrParent->Set_strName("parent");
    KelElement* ptrLeaf = ptrParent->AddSubElement();
    ptrLeaf->Set_strName("leaf");
    ptrLeaf->Set_strValue("x y");
    std::string strText;
    // The line breaks and indentation written here are text to the reader: they come back as the
    // parent's value below, a newline and six spaces.
    KelXMLWriter().SaveXMLTree(&objTree, strText, true);

    KelElement objBack;
    EXPECT_EQ(ReadXml(objBack, strText), 1);
    EXPECT_EQ(objBack.Get_strName(), "root");
    EXPECT_EQ(AttrValue(&objBack, "a"), "1");
    ASSERT_EQ(objBack.CountSubElements(), 1);
    KelElement* ptrParentBack = objBack.GetSubElement(0u);
    EXPECT_EQ(ptrParentBack->Get_strName(), "parent");
    // A parent's value is the text before its first child.
    EXPECT_EQ(ptrParentBack->Get_strValue(), "\n      ");
    ASSERT_EQ(ptrParentBack->CountSubElements(), 1);
    EXPECT_EQ(ptrParentBack->GetSubElement(0u)->Get_strValue(), "x y");
}

TEST(ReaderRules, AttributesSelfClosingAndCloseTags)
{
    KelElement objA;
    EXPECT_EQ(ReadXml(objA, "<a b = \"1\" c = \"\"></a>"), 1);
    EXPECT_EQ(objA.Get_strName(), "a");
    EXPECT_EQ(AttrValue(&objA, "b"), "1");
    EXPECT_EQ(AttrValue(&objA, "c"), "");

    KelXMLReader objReader;
    KelElementIndex objIndex;
    KelElement objSelf;
    EXPECT_EQ(objReader.LoadXMLTree(&objSelf, std::string("<a/>"), objIndex), 1);
    EXPECT_EQ(objSelf.Get_strName(), "a");
    EXPECT_EQ(objSelf.Get_strValue(), "");
    EXPECT_EQ(objSelf.CountSubElements(), 0);
    // Without a close tag of its own, the element's '>' at position 3 serves for all three
    // positions.
    EXPECT_EQ(objIndex.m_lngOpenTagEnd, 3);
    EXPECT_EQ(objIndex.m_lngCloseTagStart, 3);
    EXPECT_EQ(objIndex.m_lngCloseTagEnd, 3);

    KelElement objWrongClose;
    // The name in a close tag is not compared: the one for c ends a, and d then lies behind the
    // root and is ignored.
    EXPECT_EQ(ReadXml(objWrongClose, "<a><b>x</b></c><d></d>"), 1);
    EXPECT_EQ(objWrongClose.CountSubElements(), 1);
    EXPECT_EQ(objWrongClose.GetSubElement(0u)->Get_strValue(), "x");

    KelElement objXdl;
    EXPECT_EQ(ReadXdl(objXdl, "<a b = \"1\">v</a>"), 1);
    EXPECT_EQ(objXdl.Get_strValue(), "v");
    EXPECT_EQ(objXdl.CountAttributes(), 0);

    KelElement objTight;
    // Here no white space follows the attribute's name, and the read ends with the element named
    // but without attributes. Elsewhere in these tests, elements written with no spaces around '='
    // have white space somewhere after it, such as the newline that ends a text.
    EXPECT_EQ(ReadXml(objTight, "<a b=\"1\"></a>"), -1);
    EXPECT_EQ(objTight.Get_strName(), "a");
    EXPECT_EQ(objTight.CountAttributes(), 0);
}

TEST(ReaderRules, InstructionsAndComments)
{
    KelElement objRoot;
    EXPECT_EQ(ReadXml(objRoot, "\n<?xml version = \"1.0\" ?>\n<root></root>"), 1);
    EXPECT_EQ(objRoot.Get_strName(), "root");
    // An instruction in front of the root ends up in the root element itself. The '?' before its
    // '>' must not turn into a second attribute.
    ASSERT_EQ(objRoot.CountProcesses(), 1);
    KelProcess* ptrProcess = objRoot.GetProcess(0u);
    EXPECT_EQ(ptrProcess->Get_strName(), "xml");
    ASSERT_EQ(ptrProcess->CountAttributes(), 1);
    EXPECT_EQ(ptrProcess->GetAttribute(0u)->Get_strName(), "version");
    EXPECT_EQ(ptrProcess->GetAttribute(0u)->Get_strValue(), "1.0");

    KelElement objComments;
    EXPECT_EQ(ReadXml(objComments, "<a><!--x--><!--xy--><b></b></a>"), 1);
    ASSERT_EQ(objComments.CountComments(), 1);
    EXPECT_EQ(objComments.GetComment(0u)->Get_strValue(), "xy");
    EXPECT_EQ(objComments.CountSubElements(), 1);

    // Markup that is no node is stepped over.
    KelElement objSkipped;
    EXPECT_EQ(ReadXml(objSkipped, "<!DOCTYPE a><a><![CDATA[z]]><b>1</b></a>"), 1);
    EXPECT_EQ(objSkipped.Get_strName(), "a");
    ASSERT_EQ(objSkipped.CountSubElements(), 1);
    EXPECT_EQ(objSkipped.GetSubElement(0u)->Get_strName(), "b");
}

TEST(ReaderRules, TextWithoutElementsAndUnclosedElements)
{
    KelElement objNone;
    EXPECT_EQ(ReadXml(objNone, "no markup"), -1);
    KelElement objEmpty;
    // Empty text is 0 and not -1, so having nothing to read stays distinct from text that holds no
    // element.
    EXPECT_EQ(ReadXml(objEmpty, ""), 0);
    KelElementIndex objIndex;
    EXPECT_EQ(KelXMLReader().LoadXMLElement(nullptr, "<a></a>", objIndex), 0);

    // Never closed: read as far as it goes, and reported.
    KelElement objOpen;
    EXPECT_EQ(ReadXml(objOpen, "<a>text"), -1);
    EXPECT_EQ(objOpen.Get_strName(), "a");
    EXPECT_EQ(objOpen.Get_strValue(), "text");

    KelElement objValues;
    // A bare '=' is stored as &eq; while the &lt; already in the text stays as it is and is not
    // encoded a second time.
    EXPECT_EQ(ReadXml(objValues, "<a>x=y &lt;</a>"), 1);
    EXPECT_EQ(objValues.Get_strValue(), "x&eq;y &lt;");
}

TEST(ReaderRules, RootIsNotClearedFirst)
{
    KelElement objRoot;
    objRoot.Set_strName("old");
    objRoot.AddSubElement()->Set_strName("kept");
    // The name is replaced, but children go behind those already present: kept stays at index 0
    // and b follows it.
    EXPECT_EQ(ReadXml(objRoot, "<new><b></b></new>"), 1);
    EXPECT_EQ(objRoot.Get_strName(), "new");
    ASSERT_EQ(objRoot.CountSubElements(), 2);
    EXPECT_EQ(objRoot.GetSubElement(0u)->Get_strName(), "kept");
}

// A read tree's nodes are deleted one by one in any order, live beside
// nodes made and adopted afterwards, and outlive the reader; values that
// need the encoding and values that do not are stored as the setter would.
TEST(ReaderRules, ReadNodesAreDeletedOneByOne)
{
    std::string strText = "<root>";
    // The text of each element mixes a complete &lt; with an &amp that lacks its semicolon, so one
    // value holds both a finished entity and an ampersand without one.
    for (int i = 0; i < 2000; ++i)
        strText += "<e" + std::to_string(i) + " n=\"" + std::to_string(i) + "\" v=\"a&amp;b\">x &lt; y &amp z</e" +
                   std::to_string(i) + ">";
    strText += "<!--note--></root>";
    auto* ptrRoot = new KelElement();
    ASSERT_EQ(ReadXml(*ptrRoot, strText), 1);
    ASSERT_EQ(ptrRoot->CountSubElements(), 2000);
    KelNode objSetter;
    objSetter.Set_strValue(std::string("x &lt; y &amp z"));
    // The expected value comes from the setter, so the check follows the encoding rules without
    // spelling them out.
    EXPECT_EQ(ptrRoot->GetSubElement(7u)->Get_strValue(), objSetter.Get_strValue());
    EXPECT_EQ(AttrValue(ptrRoot->GetSubElement(7u), "v"), "a&amp;b");
    EXPECT_EQ(ptrRoot->GetComment(0u)->Get_strValue(), "note");

    // A fixed seed gives the same order of deletions on each run, so a failure can be repeated.
    std::mt19937 objRandom(7);
    for (int i = 0; i < 1500; ++i) {
        const unsigned int uintAt = static_cast<unsigned int>(objRandom() % ptrRoot->CountSubElements());
        // A third of the rounds strip the attributes first, so that elements are also deleted
        // after their attributes are gone.
        if (i % 3 == 0) {
            ptrRoot->GetSubElement(uintAt)->DeleteAllAttributes();
        }
        ASSERT_EQ(ptrRoot->DeleteSubElement(uintAt), 1);
        if (i % 5 == 0)
            ptrRoot->AddSubElement()->Set_strName("made");
        // The element made with new passes to the tree, which deletes it later; the test must not
        // do so itself.
        if (i % 7 == 0) {
            ASSERT_EQ(ptrRoot->AddSubElement(new KelElement()), 1);
        }
    }
    // 1500 deletions against two kinds of additions: multiples of 5 below 1500 make 300, and
    // multiples of 7, from 0 to 1498, make 215.
    EXPECT_EQ(ptrRoot->CountSubElements(), 2000 - 1500 + 300 + 215);
    // A second read into the same tree, then the whole tree at once.
    EXPECT_EQ(ReadXml(*ptrRoot->GetSubElement(0u), "<again a=\"1\"><b/></again>\n"), 1);
    delete ptrRoot;
}

// Names, values and texts of every length around the widths the scans take
// at once are stored as the setter stores them.
TEST(ReaderRules, ValuesOfEveryLengthAreStoredAsTheSetterWould)
{
    const char* arrPieces[] = {"a", "&amp;", "&", "=", "&lt;", "&q", "\xe9", " "};
    std::mt19937 objRandom(4242);
    for (int intLength = 0; intLength < 90; ++intLength) {
        std::string strValue;
        // Pieces are up to five bytes long, so a value can run a few bytes past intLength. The
        // name is exactly one byte longer than intLength.
        while (static_cast<int>(strValue.size()) < intLength)
            strValue += arrPieces[objRandom() % std::size(arrPieces)];
        const std::string strName = "n" + std::string(static_cast<size_t>(intLength), 'x');
        KelElement objRoot;
        // The '<' before the closing quote shows that markup inside a quoted value does not end
        // the tag. No piece contains a quote or '<', so value and text end where they are meant
        // to. The final newline leaves white space behind the last attribute.
        ASSERT_EQ(ReadXml(objRoot, "<" + strName + " k=\"" + strValue + "<\" " + strName + "=\"1\">" + strValue +
                                       "</" + strName + ">\n"),
                  1)
            << strValue;
        KelNode objSetter;
        objSetter.Set_strValue(strValue + "<");
        EXPECT_EQ(AttrValue(&objRoot, "k"), objSetter.Get_strValue()) << strValue;
        EXPECT_EQ(AttrValue(&objRoot, strName.c_str()), "1") << strName;
        objSetter.Set_strValue(strValue);
        EXPECT_EQ(objRoot.Get_strValue(), objSetter.Get_strValue()) << strValue;
        EXPECT_EQ(objRoot.Get_strName(), strName);
    }
}

// A read tree goes at once with the element it was read into, unless one of
// its nodes changed after the read: then node by node. Either way every
// string and list block goes exactly once (the sanitizer build sees leaks
// and double frees), whatever the change was.
TEST(ReaderRules, ReadTreesGoWholeOrNodeByNode)
{
    // Forty characters exceed the buffer that common std::string implementations keep inside the
    // object, so such strings need heap blocks, and a missed or doubled release can be noticed.
    const std::string strLong(40, 'L');
    std::string strText = "<?pi a=\"" + strLong + "\" b=\"2\"?><root k=\"" + strLong + "\"><!--" + strLong + "-->";
    for (int i = 0; i < 300; ++i)
        strText += "<child_with_a_long_name_" + std::to_string(i) + " n=\"" + std::to_string(i) + "\"><g v=\"" + strLong +
                   "\">" + strLong + "</g><!--c--><?p q=\"1\"?></child_with_a_long_name_" + std::to_string(i) + ">";
    strText += "</root>";
    // Picks the g element two levels below the root, so a change made there happens far from the
    // element that is later cleared or deleted.
    auto fnDeep = [](KelElement& objRoot) { return objRoot.GetSubElement(7u)->GetSubElement(0u); };
    // Each change is applied to freshly read trees. The first entry alters nothing and so covers
    // the release in one go; the others alter strings, child lists, ownership or order.
    const std::pair<const char*, std::function<void(KelElement&)>> arrChanges[] = {
        {"nothing", [](KelElement&) {}},
        {"long name", [&](KelElement& objRoot) { fnDeep(objRoot)->GetAttribute(0u)->Set_strName(strLong + strLong); }},
        {"long value", [&](KelElement& objRoot) { fnDeep(objRoot)->Set_strValue(strLong + strLong); }},
        {"typed value", [&](KelElement& objRoot) { fnDeep(objRoot)->GetAttribute(0u)->Set_strValue(1.0e300); }},
        {"assigned node", [&](KelElement& objRoot) { *fnDeep(objRoot) = *objRoot.GetSubElement(9u); }},
        {"adopted attribute", [&](KelElement& objRoot) { fnDeep(objRoot)->AddAttribute(new KelAttribute()); }},
        {"made children", [&](KelElement& objRoot) {
             for (int i = 0; i < 40; ++i)
                 fnDeep(objRoot)->AddSubElement()->Set_strName(strLong);
         }},
        {"deleted attribute", [&](KelElement& objRoot) { fnDeep(objRoot)->DeleteAttribute(0u); }},
        {"deleted child", [](KelElement& objRoot) { objRoot.DeleteSubElement(3u); }},
        {"read into a node", [&](KelElement& objRoot) {
             // The target is itself a read node, so one read tree comes to hang inside another.
             EXPECT_EQ(ReadXml(*fnDeep(objRoot), "<again a=\"" + strLong + "\"><b/></again>\n"), 1);
         }},
        {"second read into the root", [&](KelElement& objRoot) { EXPECT_EQ(ReadXml(objRoot, strText), 1); }},
        {"adopted by the root", [](KelElement& objRoot) { objRoot.AddComment(new KelComment()); }},
        {"sorted", [](KelElement& objRoot) { objRoot.SortSubElements(); }},
    };
    for (const auto& [szChange, fnChange] : arrChanges) {
        auto* ptrRoot = new KelElement();
        // Made by hand ahead of the read, so the root owns a child that no reader produced. With
        // the 300 read children that makes 301, and index 7 now means child 6.
        ptrRoot->AddSubElement()->Set_strName("before");
        ASSERT_EQ(ReadXml(*ptrRoot, strText), 1) << szChange;
        ASSERT_EQ(ptrRoot->CountSubElements(), 301) << szChange;
        EXPECT_EQ(AttrValue(ptrRoot, "k"), strLong);
        EXPECT_EQ(AttrValue(fnDeep(*ptrRoot), "v"), strLong);
        // The change is made twice, here before Clear and further down before delete, so both ways
        // of releasing a tree meet it.
        fnChange(*ptrRoot);
        // Cleared, the element keeps nothing and reads again.
        ptrRoot->Clear();
        EXPECT_EQ(ptrRoot->CountSubElements() + ptrRoot->CountAttributes() + ptrRoot->CountComments() +
                      ptrRoot->CountProcesses(),
                  0)
            << szChange;
        // Reading again shows that Clear left the element usable. Without the child made by hand
        // the read ones start at index 0, so the last is at 299.
        ASSERT_EQ(ReadXml(*ptrRoot, strText), 1) << szChange;
        EXPECT_EQ(ptrRoot->GetSubElement(299u)->Get_strName(), "child_with_a_long_name_299") << szChange;
        fnChange(*ptrRoot);
        delete ptrRoot;
    }
    // A tree read into an element on the stack, and one freed by another
    // thread than its reader's.
    {
        KelElement objRoot;
        ASSERT_EQ(ReadXml(objRoot, strText), 1);
    }
    auto* ptrRoot = new KelElement();
    ASSERT_EQ(ReadXml(*ptrRoot, strText), 1);
    // The whole release runs on the other thread, so it must not lean on anything the reader keeps
    // per thread. Joining first makes sure it is over before the test returns.
    std::thread objOther([ptrRoot] { delete ptrRoot; });
    objOther.join();
}

// A child whose open tag has no '>' once made the scan start over.
TEST(ReaderMalformed, TruncatedTagsFailOnceAndEnd)
{
    const std::pair<const char*, int> arrCases[] = {
        {"<a", -1},           {"<a><b", -1}, {"<a><b><c", -1}, {"<a>x<b y", -1},
        {"<a><b>1</b><c", -1}, {"<a></", -1}, {"<a><!--x", -1}, {"<a><?p", -1},
    };
    for (const auto& [szText, intExpected] : arrCases) {
        KelElement objRoot;
        EXPECT_EQ(ReadXml(objRoot, szText), intExpected) << szText;
        // Two is the most these texts can give: b and c in the fifth one. A scan that started over
        // would add more.
        EXPECT_LE(objRoot.CountSubElements(), 2) << szText;
    }
    KelElement objRoot;
    ReadXml(objRoot, "<a><b");
    ASSERT_EQ(objRoot.CountSubElements(), 1);
    // b is kept although its tag never ends, but it must stay empty: a scan begun again at the
    // start would hang further elements below it.
    EXPECT_EQ(objRoot.GetSubElement(0u)->CountSubElements(), 0);
}

// A cut file once loaded what it held with result 1, so a damaged file
// looked like a good one with fewer entries.
TEST(ReaderMalformed, TextCutInsideTheRootFails)
{
    KelElement objTree;
    objTree.Set_strName("settings");
    objTree.Set_blnRootNode(true);
    KelProcess* ptrProcess = objTree.AddProcess();
    ptrProcess->Set_strName("xml");
    KelAttribute* ptrVersion = ptrProcess->AddAttribute();
    ptrVersion->Set_strName("version");
    ptrVersion->Set_strValue("1.0");
    for (int i = 0; i < 20; ++i) {
        KelElement* ptrSetting = objTree.AddSubElement();
        ptrSetting->Set_strName("s" + std::to_string(i));
        KelAttribute* ptrType = ptrSetting->AddAttribute();
        ptrType->Set_strName("T");
        ptrType->Set_strValue("int");
        ptrSetting->Set_strValue(i);
    }
    std::string strDocument;
    ASSERT_EQ(KelXMLWriter().SaveXMLTree(&objTree, strDocument, true), 1);
    // n starts at 1 because empty text gives 0, not -1. The longest cut lacks just the last byte
    // and must still fail, so the written document has to end with the '>' of its root; a newline
    // behind it would make that cut a complete text.
    for (size_t n = 1; n < strDocument.size(); ++n) {
        const std::string strCut = strDocument.substr(0, n);
        KelElement objXml;
        ASSERT_EQ(ReadXml(objXml, strCut), -1) << strCut;
        KelElement objXdl;
        ASSERT_EQ(ReadXdl(objXdl, strCut), -1) << strCut;
        // The stream overload gets the same cuts, as it has to pass the failure on too.
        std::istringstream objIn(strCut);
        KelElement objStream;
        ASSERT_EQ(KelXMLReader().LoadXMLTree(&objStream, objIn), -1) << strCut;
    }
    // What the cut text holds is still read.
    const std::string strHalf = strDocument.substr(0, strDocument.find("<s10"));
    KelElement objHalf;
    EXPECT_EQ(ReadXml(objHalf, strHalf), -1);
    // The cut falls just before s10, so s0 to s9 are complete, and these ten are kept although the
    // result is -1.
    EXPECT_EQ(objHalf.CountSubElements(), 10);
    KelElement objWhole;
    EXPECT_EQ(ReadXml(objWhole, strDocument), 1);
    EXPECT_EQ(objWhole.CountSubElements(), 20);
    // Text after the root's close tag is ignored, as before.
    KelElement objTrailing;
    EXPECT_EQ(ReadXml(objTrailing, strDocument + "<extra"), 1);
}

// Unclosed children used to be read again by every ancestor.
TEST(ReaderMalformed, UnclosedNestingIsReadOnce)
{
    std::string strText;
    for (int i = 0; i < 40; ++i)
        strText += "<e>";
    KelElement objRoot;
    // If each level read its children a second time, the work would double from level to level, up
    // to 2^39 for forty tags, and the test would not end.
    EXPECT_EQ(ReadXml(objRoot, strText), -1);
    int intDepth = 0;
    // Follows the first child down. The root is the first of the 40 tags, which leaves 39 steps,
    // and a second child on the way would show that something was read twice.
    for (KelElement* ptrElement = &objRoot; ptrElement->CountSubElements() > 0; ptrElement = ptrElement->GetSubElement(0u)) {
        EXPECT_EQ(ptrElement->CountSubElements(), 1);
        ++intDepth;
    }
    EXPECT_EQ(intDepth, 39);
}

TEST(ReaderMalformed, NestingDepthIsCapped)
{
    std::string strText;
    for (int i = 0; i < 1000; ++i)
        strText += "<e>";
    for (int i = 0; i < 1000; ++i)
        strText += "</e>";
    KelElement objRoot;
    // The refused nesting leaves every element above it without its close
    // tag, so the tree is not all the text holds.
    EXPECT_EQ(ReadXml(objRoot, strText), -1);
    int intDepth = 0;
    for (KelElement* ptrElement = &objRoot; ptrElement->CountSubElements() > 0; ptrElement = ptrElement->GetSubElement(0u))
        ++intDepth;
    // The root is not counted, so the tree is 257 elements deep and the deeper ones are refused.
    EXPECT_EQ(intDepth, 256);
    // The reader is usable again afterwards.
    KelXMLReader objReader;
    KelElementIndex objIndex;
    KelElement objSecond;
    // The result is not checked here; the call just drives this reader into the cap before the
    // next text.
    objReader.LoadXMLTree(&objSecond, strText, objIndex);
    KelElementIndex objFresh;
    KelElement objThird;
    // A depth count left standing by the refused nesting would spoil this small text. It gets its
    // own index, since the used one holds positions from the long text.
    EXPECT_EQ(objReader.LoadXMLTree(&objThird, std::string("<a><b></b></a>"), objFresh), 1);
    EXPECT_EQ(objThird.CountSubElements(), 1);
}

// The remembered searches answer as the plain searches do, in whatever
// order they are asked.
TEST(ReaderScanners, RememberedSearchesMatchPlainSearches)
{
    ScannerProbe objProbe;
    // Bytes above 127 and below 32 besides the markup: white space is a
    // byte of at most 32, compared without sign.
    const std::string strAlphabet = std::string("ab= \"'<>/?!\n\t\x1f!") + '\x80' + '\xe9' + '\xff';
    std::mt19937 objRandom(97531);
    for (int intRound = 0; intRound < 300; ++intRound) {
        // Lengths run from 0 to 199, so empty text can occur as well.
        std::string strText(objRandom() % 200, ' ');
        for (char& chrByte : strText)
            chrByte = strAlphabet[objRandom() % strAlphabet.size()];
        auto fnQuote = [](char chrByte) { return chrByte == '"' || chrByte == '\''; };
        auto fnWhiteSpace = [](char chrByte) { return static_cast<unsigned char>(chrByte) <= 32; };
        // The memos are built anew for each text, because a remembered position means nothing in a
        // different one.
        SearchMemo objQuotes(SearchTest<decltype(fnQuote)>{fnQuote});
        SearchMemo objWhiteSpace(SearchTest<decltype(fnWhiteSpace)>{fnWhiteSpace});
        SearchMemo objEquals(SearchByte{'='});
        for (int i = 0; i < 200; ++i) {
            // Starts run up to one past the length, where both searches must agree as well; the +
            // 2 also keeps the divisor above zero for empty text. Random starts jump back behind a
            // remembered answer as often as they move ahead of it.
            const unsigned int uintFrom = static_cast<unsigned int>(objRandom() % (strText.size() + 2));
            const long lngFrom = static_cast<long>(uintFrom);
            ASSERT_EQ(objQuotes.Find(strText, lngFrom), objProbe.FindNextQuote(strText, uintFrom)) << strText << " " << uintFrom;
            ASSERT_EQ(objWhiteSpace.Find(strText, lngFrom), objProbe.FindNextWSChar(strText, uintFrom)) << strText << " " << uintFrom;
            ASSERT_EQ(objEquals.Find(strText, lngFrom), objProbe.FindNextChar(strText, uintFrom, '='))
                << strText << " " << uintFrom;
        }
    }
}

// A tag without '=' (or without a quote after its '=') searched the whole
// rest of the text again, so many such tags took quadratic time: here each
// would scan the 32 MB after the root once more.
TEST(ReaderMalformed, TagsWithoutSeparatorsReadInLinearTime)
{
    const struct {
        const char* szTag;
        const char* szInstruction;
        const char* szShape;
    } arrShapes[] = {{"<a b></a>", "<?p b ?>", "no '='"},
                     {"<a b=></a>", "<?p b= ?>", "no quote"},
                     {"<a b = ></a>", "<?p b = ?>", "no quote after white space"}};
    // The filler holds no white space, '=' or quote, so a search for a missing one runs to the
    // very end. Done anew for 40000 tags, that is about 1.3e12 bytes, far too much for the 15
    // seconds allowed below.
    const std::string strTrailing(32 << 20, 'x');
    for (const auto& objShape : arrShapes) {
        kvtest::RunWithWatchdog(
            [&] {
                constexpr int intTags = 40000;
                std::string strText = "<r>";
                for (int i = 0; i < intTags; ++i)
                    strText += objShape.szTag;
                strText += "</r>" + strTrailing;
                KelElement objXml;
                EXPECT_EQ(ReadXml(objXml, strText), 1) << objShape.szShape;
                // A failing ASSERT here returns from the lambda alone, not from the test function.
                ASSERT_EQ(objXml.CountSubElements(), intTags) << objShape.szShape;
                // The first tag is read before any search can be remembered, the second and the
                // last after it, and the outcome must be the same.
                for (unsigned int i : {0u, 1u, static_cast<unsigned int>(intTags - 1)}) {
                    EXPECT_EQ(objXml.GetSubElement(i)->Get_strName(), "a") << objShape.szShape;
                    EXPECT_EQ(objXml.GetSubElement(i)->CountAttributes(), 0) << objShape.szShape;
                }
                // Instructions' attributes are read by both readers.
                std::string strInstructions = "<r>";
                for (int i = 0; i < intTags; ++i)
                    strInstructions += objShape.szInstruction;
                strInstructions += "</r>" + strTrailing;
                KelElement objXdl;
                // Elements went through the XML reader above; the instructions go through the XDL
                // reader, so each shape meets both.
                EXPECT_EQ(ReadXdl(objXdl, strInstructions), 1) << objShape.szShape;
                ASSERT_EQ(objXdl.CountProcesses(), intTags) << objShape.szShape;
                EXPECT_EQ(objXdl.GetProcess(0u)->CountAttributes(), 0) << objShape.szShape;
            },
            std::chrono::seconds(15));
    }
    // Small texts of the same shapes give the tree the scan always gave: a
    // word without '=' pairs with the next '=' and quotes found later.
    KelElement objRoot;
    EXPECT_EQ(ReadXml(objRoot, "<r><a b></a><a b=></a><c d = \"2\"></c></r>"), 1);
    ASSERT_EQ(objRoot.CountSubElements(), 3);
    // A name runs to the next white space or '='. The first one therefore takes in the tags up to
    // the second a, the second stops at its own '=', and all three get the one quoted text, 2.
    EXPECT_EQ(AttrValue(objRoot.GetSubElement(0u), "b></a><a"), "2");
    EXPECT_EQ(AttrValue(objRoot.GetSubElement(1u), "b"), "2");
    EXPECT_EQ(AttrValue(objRoot.GetSubElement(2u), "d"), "2");
}

TEST(ReaderStreams, FailedStreamEmptyTextAndFiles)
{
    kvtest::TempDir objDir(true);
    KelXMLReader objReader;
    KelElement objRoot;
    std::ifstream objMissing("does-not-exist.xml");
    // Capturing starts before the load and ends after it, so the reader's message can be compared
    // as a whole, newline included.
    testing::internal::CaptureStdout();
    EXPECT_EQ(objReader.LoadXMLTree(&objRoot, objMissing), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "While opening a file an error is encountered\n");

    std::istringstream objEmpty("");
    // An intact stream with nothing in it gives 0, as empty text does, while the failed stream
    // above gave -1.
    EXPECT_EQ(objReader.LoadXMLTree(&objRoot, objEmpty), 0);

    std::istringstream objNoMarkup("text");
    EXPECT_EQ(objReader.LoadXMLTree(&objRoot, objNoMarkup), -1);

    {
        // The inner block destroys the ofstream, which writes out its buffer and closes the file
        // before it is opened for reading.
        std::ofstream objOut("tree.xdl");
        objOut << "<a b = \"1\"><c>2</c></a>";
    }
    std::ifstream objFile("tree.xdl");
    KelXDLReader objXdl;
    EXPECT_EQ(objXdl.LoadXDLTree(&objRoot, objFile), 1);
    EXPECT_EQ(objRoot.Get_strName(), "a");
    EXPECT_EQ(objRoot.CountAttributes(), 0);
    // objRoot has been through three loads that read nothing. As loads do not clear their target,
    // a single child also shows that those left none behind.
    ASSERT_EQ(objRoot.CountSubElements(), 1);
    EXPECT_EQ(objRoot.GetSubElement(0u)->Get_strValue(), "2");

    std::istringstream objText("<a></a>");
    // A null target gives 0 even though the stream holds a complete element.
    EXPECT_EQ(objXdl.LoadXDLTree(nullptr, objText), 0);
}
