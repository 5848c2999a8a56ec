/*
 * Checks what a KelDocument reports when it is fresh, what a copy or an assignment carries over,
 * and that the load and save calls change nothing. Each test builds its own documents on the
 * stack, so no state passes between tests and they can run in any order. The results are read back
 * through the getters, with string streams joining in for the load and save calls.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "kelbase/KelDocument.h"

using namespace KEL;

TEST(Document, DefaultsAndStandalone)
{
    KelDocument objDocument;
    EXPECT_EQ(objDocument.Get_objNodeType(), KEL_NODE_DOCUMENT);
    EXPECT_EQ(objDocument.Get_strVersion(), "1.0");
    EXPECT_EQ(objDocument.Get_strEncoding(), "UTF-8");
    EXPECT_EQ(objDocument.Get_strDocType(), "");
    EXPECT_TRUE(objDocument.Get_blnStandalone());
    EXPECT_TRUE(objDocument.Get_blnIncludePrologue());
    EXPECT_TRUE(objDocument.Get_blnIncludeDocType());
    objDocument.Set_blnStandalone(false);
    EXPECT_FALSE(objDocument.Get_blnStandalone());
    objDocument.Set_blnStandalone(true);
    EXPECT_TRUE(objDocument.Get_blnStandalone());
    KelElement objParent;
    KelDocument objChild(&objParent);
    EXPECT_EQ(objChild.Get_objNodeType(), KEL_NODE_DOCUMENT);
    // The level stays -1 although a parent was passed, so construction alone does not number the
    // document within a tree.
    EXPECT_EQ(objChild.Get_intLevel(), -1);
}

TEST(Document, CopyIsAPlainElementWithDefaultFlags)
{
    KelDocument objSource;
    objSource.Set_strName("doc");
    objSource.Set_blnIncludePrologue(false);
    objSource.Set_blnIncludeDocType(false);
    KelDocument objCopy(objSource);
    EXPECT_EQ(objCopy.Get_objNodeType(), KEL_NODE_ELEMENT);
    EXPECT_EQ(objCopy.Get_strName(), "");
    EXPECT_EQ(objCopy.Get_strVersion(), "");
    EXPECT_EQ(objCopy.Get_strEncoding(), "");
    EXPECT_FALSE(objCopy.Get_blnStandalone());
    EXPECT_TRUE(objCopy.Get_blnIncludePrologue());
    EXPECT_TRUE(objCopy.Get_blnIncludeDocType());

    KelDocument objTarget;
    // "2.0" differs from the "1.0" that objSource holds, so finding it again after the assignment
    // shows that the version was not taken from the source.
    objTarget.Set_strVersion("2.0");
    objTarget = objSource;
    EXPECT_EQ(objTarget.Get_strVersion(), "2.0");
    EXPECT_TRUE(objTarget.Get_blnIncludePrologue());
}

TEST(Document, EntryPointsDoNothing)
{
    KelDocument objDocument;
    objDocument.AddSubElement()->Set_strName("x");
    std::string strText("<a>1</a>");
    std::istringstream objIn(strText);
    std::ostringstream objOut;
    EXPECT_EQ(objDocument.LoadKelTree(objIn), 0);
    EXPECT_EQ(objDocument.LoadKelTree(strText), 0);
    EXPECT_EQ(objDocument.SaveKelTree(objOut, true), 0);
    EXPECT_EQ(objDocument.SaveKelTree(strText, false), 0);
    EXPECT_EQ(strText, "<a>1</a>");
    EXPECT_EQ(objOut.str(), "");
    // Position 0 shows that nothing was read. A stream in a failed state would answer -1 here.
    EXPECT_EQ(objIn.tellg(), 0);
    EXPECT_EQ(objDocument.CountSubElements(), 1);
}
