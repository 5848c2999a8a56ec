#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kelbase/KelElement.h"
#include "kelbase/KelXDLWriter.h"
#include "kelbase/KelXMLWriter.h"
#include "kvtest/TempDir.h"

using namespace KEL;

namespace {

// The example tree: root with the attribute a = 1 and one child with the
// value x.
class ExampleTree : public ::testing::Test {
protected:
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

KelElement* AddChild(KelElement* ptrParent, const char* szName, const char* szValue = "")
{
    KelElement* ptrChild = ptrParent->AddSubElement();
    ptrChild->Set_strName(szName);
    ptrChild->Set_strValue(szValue);
    return ptrChild;
}

} // namespace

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
    m_objRoot.Set_blnRootNode(true);
    std::string strText;
    objXml.SaveXMLTree(&m_objRoot, strText, true);
    EXPECT_EQ(strText, "<root a = \"1\">\n   <child>x</child>\n</root>");
    AddProcess();
    strText.clear();
    objXml.SaveXMLTree(&m_objRoot, strText, true);
    EXPECT_EQ(strText, "\n<?xml version = \"1.0\" ?>\n<root a = \"1\">\n   <child>x</child>\n</root>");
    strText.clear();
    objXml.SaveXMLTree(&m_objRoot, strText, false);
    EXPECT_EQ(strText, "<?xml version = \"1.0\" ?><root a = \"1\"><child>x</child></root>");
}

TEST_F(ExampleTree, StreamAndFileFormsWriteTheSameText)
{
    kvtest::TempDir objDir(true);
    KelXMLWriter objXml;
    std::string strText("kept:");
    EXPECT_EQ(objXml.SaveXMLTree(&m_objRoot, strText, true), 1);
    EXPECT_EQ(strText, "kept:\n<root a = \"1\">\n   <child>x</child>\n</root>");
    std::ostringstream objStream;
    EXPECT_EQ(objXml.SaveXMLTree(&m_objRoot, objStream, true), 1);
    EXPECT_EQ(objStream.str(), strText.substr(5));
    {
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

TEST(WriterGrammar, ChildrenAreGroupedByKind)
{
    KelElement objRoot;
    objRoot.Set_strName("r");
    AddChild(&objRoot, "s");
    KelComment* ptrComment = objRoot.AddComment();
    ptrComment->Set_strValue("note");
    KelProcess* ptrBare = objRoot.AddProcess();
    ptrBare->Set_strName("bare");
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
    objWriter.Set_intNumIndentSpaces(25);
    EXPECT_EQ(objWriter.Get_intNumIndentSpaces(), 10u);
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
    EXPECT_EQ(ptrChild->GetAttribute(0u)->Get_intLevel(), 1);
}
