/*
 * Builds small element trees in memory, saves them through KelXMLWriter and KelXDLWriter, and
 * compares the result code and the exact text. The saves show three results: 1 for text that reads
 * back, -1 for names that do not, and 0 for a null element. The fixture tests share one example
 * tree, while the grammar tests build their own. The name tests also load the text again:
 * BuildNamedTree turns a NamedTree into elements, and ReadsBack checks the reader's tree against
 * the same NamedTree, so the two must change together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "kelbase/KelElement.h"
#include "kelbase/KelXDLWriter.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"
#include "kvtest/TempDir.h"

using namespace KEL;

namespace {

// The example tree: root with the attribute a = 1 and one child with the
// value x.
class ExampleTree : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so a flag or instruction set on
    // m_objRoot in one test does not reach the next.
    void SetUp() override
    {
        m_objRoot.Set_strName("root");
        KelAttribute* ptrAttribute = m_objRoot.AddAttribute();
        ptrAttribute->Set_strName("a");
        ptrAttribute->Set_strValue("1");
        KelElement* ptrChild = m_objRoot.AddSubElement();
        ptrChild->Set_strName("child");
        ptrChild->Set_strValue("x");
    }

    // Kept out of SetUp because the instruction changes the saved text; a test calls it when it
    // wants to compare the output before and after.
    void AddProcess()
    {
        KelProcess* ptrProcess = m_objRoot.AddProcess();
        ptrProcess->Set_strName("xml");
        KelAttribute* ptrVersion = ptrProcess->AddAttribute();
        ptrVersion->Set_strName("version");
        ptrVersion->Set_strValue("1.0");
    }

    KelElement m_objRoot;
};

// Returns the new child so that calls can nest: AddChild(AddChild(&objRoot, "a"), "b", "1") puts b
// inside a. The tests reach the child through its parent and do not delete it.
KelElement* AddChild(KelElement* ptrParent, const char* szName, const char* szValue = "")
{
    KelElement* ptrChild = ptrParent->AddSubElement();
    ptrChild->Set_strName(szName);
    ptrChild->Set_strValue(szValue);
    return ptrChild;
}

} // namespace

// Pins the layout the other tests build on: a pretty save puts a newline before each tag that
// opens a line, the root included, and none at the end. Attributes have spaces around the equals
// sign, and the XDL text has no a = "1" at all.
TEST_F(ExampleTree, PrettyNonPrettyAndXdlTexts)
{
    KelXMLWriter objXml;
    KelXDLWriter objXdl;
    std::string strPretty, strFlat, strXdl, strXdlFlat;
    EXPECT_EQ(objXml.SaveXMLTree(&m_objRoot, strPretty, true), 1);
    EXPECT_EQ(objXml.SaveXMLTree(&m_objRoot, strFlat, false), 1);
    EXPECT_EQ(objXdl.SaveXDLTree(&m_objRoot, strXdl, true), 1);
    EXPECT_EQ(objXdl.SaveXDLTree(&m_objRoot, strXdlFlat, false), 1);
    EXPECT_EQ(strPretty, "\n<root a = \"1\">\n   <child>x</child>\n</root>");
    EXPECT_EQ(strFlat, "<root a = \"1\"><child>x</child></root>");
    EXPECT_EQ(strXdl, "\n<root>\n   <child>x</child>\n</root>");
    EXPECT_EQ(strXdlFlat, "<root><child>x</child></root>");
}

TEST_F(ExampleTree, RootFlagAndRootInstruction)
{
    KelXMLWriter objXml;
    // The root flag removes the newline in front of the first tag. It also decides where
    // instructions go: here the instruction comes out before <root>, while
    // ChildrenAreGroupedByKind, which leaves the flag alone, finds its instructions inside <r>.
    m_objRoot.Set_blnRootNode(true);
    std::string strText;
    objXml.SaveXMLTree(&m_objRoot, strText, true);
    EXPECT_EQ(strText, "<root a = \"1\">\n   <child>x</child>\n</root>");
    AddProcess();
    // A save appends to the string, so without clearing it the second text would follow the first
    // and the comparison would fail.
    strText.clear();
    objXml.SaveXMLTree(&m_objRoot, strText, true);
    EXPECT_EQ(strText, "\n<?xml version = \"1.0\" ?>\n<root a = \"1\">\n   <child>x</child>\n</root>");
    strText.clear();
    objXml.SaveXMLTree(&m_objRoot, strText, false);
    EXPECT_EQ(strText, "<?xml version = \"1.0\" ?><root a = \"1\"><child>x</child></root>");
}

TEST_F(ExampleTree, StreamAndFileFormsWriteTheSameText)
{
    // Declared first and so destroyed last, after objIn has closed tree.xml.
    kvtest::TempDir objDir(true);
    KelXMLWriter objXml;
    // The prefix shows that a string save appends. It is five characters long, hence substr(5)
    // below to get the saved text alone.
    std::string strText("kept:");
    EXPECT_EQ(objXml.SaveXMLTree(&m_objRoot, strText, true), 1);
    EXPECT_EQ(strText, "kept:\n<root a = \"1\">\n   <child>x</child>\n</root>");
    std::ostringstream objStream;
    EXPECT_EQ(objXml.SaveXMLTree(&m_objRoot, objStream, true), 1);
    EXPECT_EQ(objStream.str(), strText.substr(5));
    {
        // The inner block closes the file, which flushes its buffer, before objIn opens it for
        // reading.
        std::ofstream objFile("tree.xml");
        EXPECT_EQ(objXml.SaveXMLTree(&m_objRoot, objFile, true), 1);
    }
    std::ifstream objIn("tree.xml");
    std::stringstream objRead;
    objRead << objIn.rdbuf();
    EXPECT_EQ(objRead.str(), strText.substr(5));

    KelXDLWriter objXdl;
    std::ostringstream objXdlStream;
    EXPECT_EQ(objXdl.SaveXDLTree(&m_objRoot, objXdlStream, false), 1);
    EXPECT_EQ(objXdlStream.str(), "<root><child>x</child></root>");
    EXPECT_EQ(objXml.SaveXMLTree(nullptr, strText, true), 0);
    EXPECT_EQ(objXdl.SaveXDLTree(nullptr, objXdlStream, true), 0);
}

// One tree covers the value rules. The root's value of blanks is not written, an empty value still
// gives an open and a close tag, and a null node ends in "/>" and loses its child. Text beside a
// child element gets its own line at the parent's indent: three spaces for p, six for q.
TEST(WriterGrammar, LeavesNullNodesAndValues)
{
    KelElement objRoot;
    objRoot.Set_strName("r");
    objRoot.Set_strValue("   ");
    AddChild(&objRoot, "empty");
    KelElement* ptrNull = AddChild(&objRoot, "n");
    ptrNull->Set_blnNullNode(true);
    KelAttribute* ptrAttribute = ptrNull->AddAttribute();
    ptrAttribute->Set_strName("k");
    ptrAttribute->Set_strValue("v");
    AddChild(ptrNull, "hidden", "never");
    // The hex escapes end where they should only because 't' is not a hex digit. A letter from a
    // to f in its place would be taken into the escape.
    AddChild(&objRoot, "utf", "\xC3\xA9t\xC3\xA9");
    KelElement* ptrParent = AddChild(&objRoot, "p", "text");
    AddChild(ptrParent, "q", "a<b");

    std::string strXml;
    KelXMLWriter().SaveXMLTree(&objRoot, strXml, true);
    EXPECT_EQ(strXml,
              "\n<r>"
              "\n   <empty></empty>"
              "\n   <n k = \"v\"/>"
              "\n   <utf>\xC3\xA9t\xC3\xA9</utf>"
              "\n   <p>"
              "\n   text"
              "\n      <q>a&lt;b</q>"
              "\n   </p>"
              "\n</r>");
    std::string strXdl;
    KelXDLWriter().SaveXDLTree(&objRoot, strXdl, false);
    EXPECT_EQ(strXdl, "<r><empty></empty><n/><utf>\xC3\xA9t\xC3\xA9</utf><p>text<q>a&lt;b</q></p></r>");
}

// The calls add s, then the comment, then the instructions, but the text holds instructions first,
// comments next and elements last. Order is kept within a kind: bare comes before pi.
TEST(WriterGrammar, ChildrenAreGroupedByKind)
{
    KelElement objRoot;
    objRoot.Set_strName("r");
    AddChild(&objRoot, "s");
    KelComment* ptrComment = objRoot.AddComment();
    ptrComment->Set_strValue("note");
    KelProcess* ptrBare = objRoot.AddProcess();
    ptrBare->Set_strName("bare");
    // An instruction's value is written after its attributes. This one has no attributes and its
    // value does not appear, whereas pi below has two and keeps its tail.
    ptrBare->Set_strValue("dropped");
    KelProcess* ptrFull = objRoot.AddProcess();
    ptrFull->Set_strName("pi");
    ptrFull->Set_strValue("tail");
    KelAttribute* ptrOne = ptrFull->AddAttribute();
    ptrOne->Set_strName("a");
    ptrOne->Set_strValue("1");
    KelAttribute* ptrTwo = ptrFull->AddAttribute();
    ptrTwo->Set_strName("b");
    ptrTwo->Set_strValue("2");

    // Comments and instructions made with a parent carry level -1 and are
    // written at level 0.
    std::string strPretty;
    KelXMLWriter().SaveXMLTree(&objRoot, strPretty, true);
    // Each instruction attribute is written with a space on both sides, so two spaces stand
    // between a and b. The pretty form adds a newline before the value; the flat form has just the
    // trailing space of b.
    EXPECT_EQ(strPretty,
              "\n<r>"
              "\n<?bare?>"
              "\n<?pi a = \"1\"  b = \"2\" \ntail?>"
              "\n<!--note-->"
              "\n   <s></s>"
              "\n</r>");
    std::string strFlat;
    KelXDLWriter().SaveXDLTree(&objRoot, strFlat, false);
    EXPECT_EQ(strFlat, "<r><?bare?><?pi a = \"1\"  b = \"2\" tail?><!--note--><s></s></r>");
}

TEST(WriterGrammar, IndentWidth)
{
    KelXMLWriter objWriter;
    EXPECT_EQ(objWriter.Get_intNumIndentSpaces(), 3u);
    // Widths above 10 are cut to 10, so 25 reads back as 10.
    objWriter.Set_intNumIndentSpaces(25);
    EXPECT_EQ(objWriter.Get_intNumIndentSpaces(), 10u);
    // A width of 0 removes only the indent; the line breaks stay. With a width of 1 below, the
    // indent equals the depth: one space for a, two for b.
    objWriter.Set_intNumIndentSpaces(0);
    KelElement objRoot;
    objRoot.Set_strName("r");
    AddChild(AddChild(&objRoot, "a"), "b", "1");
    std::string strText;
    objWriter.SaveXMLTree(&objRoot, strText, true);
    EXPECT_EQ(strText, "\n<r>\n<a>\n<b>1</b>\n</a>\n</r>");
    objWriter.Set_intNumIndentSpaces(1);
    strText.clear();
    objWriter.SaveXMLTree(&objRoot, strText, true);
    EXPECT_EQ(strText, "\n<r>\n <a>\n  <b>1</b>\n </a>\n</r>");

    KelXMLWriter objCopy(objWriter);
    EXPECT_EQ(objCopy.Get_intNumIndentSpaces(), 1u);
    objCopy.Set_ptrElement(&objRoot);
    EXPECT_EQ(objCopy.Get_ptrElement(), &objRoot);
}

TEST(WriterGrammar, XdlIgnoresElementAttributes)
{
    KelElement objPlain;
    objPlain.Set_strName("r");
    AddChild(&objPlain, "c", "1");
    KelElement objAttributed;
    objAttributed.Set_strName("r");
    KelElement* ptrChild = AddChild(&objAttributed, "c", "1");
    for (KelElement* ptrElement : {&objAttributed, ptrChild}) {
        KelAttribute* ptrAttribute = ptrElement->AddAttribute();
        ptrAttribute->Set_strName("T");
        ptrAttribute->Set_strValue("x");
    }
    std::string strPlain, strAttributed;
    KelXDLWriter().SaveXDLTree(&objPlain, strPlain, true);
    KelXDLWriter().SaveXDLTree(&objAttributed, strAttributed, true);
    EXPECT_EQ(strPlain, strAttributed);
    // Leaving attributes out of the text does not take them off the tree: the child still has its
    // attribute after the save.
    EXPECT_EQ(ptrChild->GetAttribute(0u)->Get_intLevel(), 1);
}

namespace {

// One case for BuildNamedTree and ReadsBack. The tests fill it by position, so a new field belongs
// at the end with a default value; placed earlier, it would shift the existing cases.
struct NamedTree {
    std::string strElement;
    std::string strAttribute;
    bool blnNull = false;
    bool blnProcess = false;
    // Used only when blnProcess is set; the attribute name below needs blnProcessAttribute as
    // well.
    std::string strProcess = {};
    std::string strProcessAttribute = {};
    bool blnProcessAttribute = false;
    // An empty strAttribute normally means no attribute. This flag asks for one whose name is
    // empty, which is a different tree.
    bool blnEmptyAttribute = false;
};

// A root r holding one child made from the names; the child has the value x.
void BuildNamedTree(KelElement& objRoot, const NamedTree& objNames)
{
    objRoot.Set_strName("r");
    KelElement* ptrChild = AddChild(&objRoot, objNames.strElement.c_str(), "x");
    // The child keeps its value x even as a null node; the writer leaves it out, so ReadsBack does
    // not look for it then.
    ptrChild->Set_blnNullNode(objNames.blnNull);
    if (!objNames.strAttribute.empty() || objNames.blnEmptyAttribute) {
        KelAttribute* ptrAttribute = ptrChild->AddAttribute();
        ptrAttribute->Set_strName(objNames.strAttribute);
        ptrAttribute->Set_strValue("v");
    }
    if (objNames.blnProcess) {
        KelProcess* ptrProcess = ptrChild->AddProcess();
        ptrProcess->Set_strName(objNames.strProcess);
        if (objNames.blnProcessAttribute) {
            KelAttribute* ptrAttribute = ptrProcess->AddAttribute();
            ptrAttribute->Set_strName(objNames.strProcessAttribute);
            ptrAttribute->Set_strValue("w");
        }
    }
}

// Whether the tree read from the text holds the names as they were given.
bool ReadsBack(const std::string& strText, const NamedTree& objNames)
{
    KelElement objRead;
    KelElementIndex objIndex;
    // A broken name can still load with result 1 but as a different tree, so the number of
    // children is checked too. That check also makes GetSubElement(0u) valid below.
    if (KelXMLReader().LoadXMLTree(&objRead, strText, objIndex) != 1 || objRead.CountSubElements() != 1)
        return false;
    KelElement* ptrChild = objRead.GetSubElement(0u);
    if (ptrChild->Get_strName() != objNames.strElement)
        return false;
    if (!objNames.blnNull && ptrChild->Get_strValue() != "x")
        return false;
    const bool blnAttribute = !objNames.strAttribute.empty() || objNames.blnEmptyAttribute;
    // Counting first catches a name that was split into several attributes, and ensures there is
    // an attribute 0 to look at.
    if (ptrChild->CountAttributes() != (blnAttribute ? 1 : 0))
        return false;
    if (blnAttribute && (ptrChild->GetAttribute(0u)->Get_strName() != objNames.strAttribute ||
                         ptrChild->GetAttribute(0u)->Get_strValue() != "v"))
        return false;
    // A null node is written without its instructions, so none is expected back even if the case
    // asked for one.
    const bool blnProcess = objNames.blnProcess && !objNames.blnNull;
    if (ptrChild->CountProcesses() != (blnProcess ? 1 : 0))
        return false;
    if (!blnProcess)
        return true;
    KelProcess* ptrProcess = ptrChild->GetProcess(0u);
    if (ptrProcess->Get_strName() != objNames.strProcess)
        return false;
    if (ptrProcess->CountAttributes() != (objNames.blnProcessAttribute ? 1 : 0))
        return false;
    return !objNames.blnProcessAttribute || (ptrProcess->GetAttribute(0u)->Get_strName() == objNames.strProcessAttribute &&
                                             ptrProcess->GetAttribute(0u)->Get_strValue() == "w");
}

} // namespace

// Names the readers cannot read back were written with result 1, so a
// saved file silently lost or changed data when loaded again.
TEST(WriterGrammar, NamesThatWillNotReadBackFailTheSave)
{
    struct Case {
        NamedTree objNames;
        const char* szText;
    };
    // Each entry pairs a tree with its exact flat text. The name "a/" gives <a/>, the same text as
    // a null node named a, so the reader cannot tell them apart. The instruction p has a plain
    // name but no attribute, and that form does not read back either.
    const Case arrCases[] = {
        {{"a/", "", false}, "<r><a/>x</a/></r>"},
        {{"", "", false}, "<r><>x</></r>"},
        {{"a", "k>", false}, "<r><a k> = \"v\">x</a></r>"},
        {{"a", "", false, true, "p"}, "<r><a>x<?p?></a></r>"},
        {{"a b", "", false}, "<r><a b>x</a b></r>"},
        {{"a", "k=", false}, "<r><a k= = \"v\">x</a></r>"},
        {{"a", "", false, true, "p q", "k", true}, "<r><a>x<?p q k = \"w\" ?></a></r>"},
    };
    for (const auto& [objNames, szText] : arrCases) {
        KelElement objRoot;
        BuildNamedTree(objRoot, objNames);
        std::string strText;
        EXPECT_EQ(KelXMLWriter().SaveXMLTree(&objRoot, strText, false), -1) << szText;
        // The bytes are written all the same.
        EXPECT_EQ(strText, szText);
        EXPECT_FALSE(ReadsBack(strText, objNames)) << szText;
        // The same tree saved pretty to a stream must give the same -1, so the result depends on
        // neither target nor layout.
        std::ostringstream objOut;
        EXPECT_EQ(KelXMLWriter().SaveXMLTree(&objRoot, objOut, true), -1) << szText;
    }
    // A '/' that ends the name is harmless when a '/' or an attribute follows;
    // an empty attribute name reads back.
    for (const NamedTree& objNames : {NamedTree{"a/", "", true}, NamedTree{"a/", "k", false},
                                      NamedTree{"a", "", false, false, "", "", false, true}}) {
        // The start tags here are <a//>, <a/ k = "v"> and <a  = "v">. In the first two the slash
        // of the name no longer touches the closing bracket, as it did in <a/>.
        KelElement objRoot;
        BuildNamedTree(objRoot, objNames);
        std::string strText;
        EXPECT_EQ(KelXMLWriter().SaveXMLTree(&objRoot, strText, false), 1) << strText;
        EXPECT_TRUE(ReadsBack(strText, objNames)) << strText;
    }
    // The XDL writer writes no element attributes, so only its names count.
    KelElement objXdl;
    BuildNamedTree(objXdl, NamedTree{"a", "k>", false});
    std::string strXdl;
    EXPECT_EQ(KelXDLWriter().SaveXDLTree(&objXdl, strXdl, false), 1);
    KelElement objXdlSlash;
    // The XML writer accepts this name because the attribute k separates the slash from the
    // bracket. The XDL writer drops k, the tag becomes <a/> again, and the save has to fail.
    BuildNamedTree(objXdlSlash, NamedTree{"a/", "k", false});
    EXPECT_EQ(KelXDLWriter().SaveXDLTree(&objXdlSlash, strXdl, false), -1);
}

// Over many random names: a save with result 1 reads back as it was, and
// one with result -1 does not.
TEST(WriterGrammar, SaveResultTellsWhetherNamesReadBack)
{
    // Two plain letters among characters that have a meaning in markup, plus blank and tab, so
    // that short names often hit a delimiter.
    const std::string strAlphabet = "ab/ =>?!<\\\"'-\t";
    // The fixed seed makes each run produce the same trees, so a failure can be repeated. Adding
    // or moving a draw in the loop changes every tree after it.
    std::mt19937 objRandom(1357);
    auto fnName = [&](size_t uintMax) {
        // The length runs from 0 to uintMax inclusive, so empty names occur as well; the blanks
        // are overwritten below.
        std::string strName(objRandom() % (uintMax + 1), ' ');
        for (char& chrByte : strName)
            chrByte = strAlphabet[objRandom() % strAlphabet.size()];
        return strName;
    };
    int intReadable = 0;
    for (int i = 0; i < 20000; ++i) {
        NamedTree objNames;
        objNames.strElement = fnName(3);
        objNames.strAttribute = fnName(2);
        objNames.blnNull = objRandom() % 4 == 0;
        objNames.blnProcess = objRandom() % 2 == 0;
        objNames.strProcess = fnName(3);
        objNames.blnProcessAttribute = objRandom() % 2 == 0;
        objNames.strProcessAttribute = fnName(2);
        objNames.blnEmptyAttribute = objRandom() % 4 == 0;
        // Cleared after all the draws, so the random sequence does not depend on this choice.
        if (objNames.blnNull)
            objNames.blnProcess = false;
        KelElement objRoot;
        BuildNamedTree(objRoot, objNames);
        std::string strText;
        const int intResult = KelXMLWriter().SaveXMLTree(&objRoot, strText, false);
        // Comparing the two truth values tests both directions: a 1 that does not read back fails,
        // and so does a -1 that does. ASSERT stops at the first mismatch and prints its text.
        ASSERT_EQ(intResult == 1, ReadsBack(strText, objNames)) << strText;
        intReadable += intResult == 1;
    }
    // If every save returned -1 and nothing read back, each comparison above would still hold.
    // Requiring more than 200 readable trees out of 20000 rules that out.
    EXPECT_GT(intReadable, 200);
}
