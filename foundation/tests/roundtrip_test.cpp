/*
 * Saves a filled sample object to an element tree, writes the tree as text, reads it back and
 * checks that neither the text nor the values change. The first test runs this path in four forms,
 * XML and XDL each with and without pretty output, by handing a Form to the Write and Read
 * helpers. The second compares parts of the flat XML with literal text, because a round trip alone
 * would miss a change made alike in writer and reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "ArchiveSample.h"
#include "kelbase/KelXDLReader.h"
#include "kelbase/KelXDLWriter.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"

using namespace KEL;
using sample::Sample;

namespace {

// Compares member by member, the inner object included, so a member added to Sample needs a line
// here or its loss goes unnoticed by this check.
void ExpectSameValues(const Sample& objA, const Sample& objB)
{
    EXPECT_EQ(objA.m_blnFlag, objB.m_blnFlag);
    EXPECT_EQ(objA.m_chrLetter, objB.m_chrLetter);
    EXPECT_EQ(objA.m_uchrByte, objB.m_uchrByte);
    EXPECT_EQ(objA.m_shtSmall, objB.m_shtSmall);
    EXPECT_EQ(objA.m_ushtSmall, objB.m_ushtSmall);
    EXPECT_EQ(objA.m_intCount, objB.m_intCount);
    EXPECT_EQ(objA.m_uintCount, objB.m_uintCount);
    EXPECT_EQ(objA.m_lngValue, objB.m_lngValue);
    EXPECT_EQ(objA.m_ulngValue, objB.m_ulngValue);
    // Exact comparison suits values that survive being written with a few decimals. The XML test
    // shows 0.375000 and -1234567.125000, both of which binary floating point holds exactly.
    EXPECT_EQ(objA.m_sngRatio, objB.m_sngRatio);
    EXPECT_EQ(objA.m_dblRatio, objB.m_dblRatio);
    EXPECT_EQ(objA.m_objMode, objB.m_objMode);
    EXPECT_EQ(objA.m_strText, objB.m_strText);
    EXPECT_TRUE(objA.m_objGUID == objB.m_objGUID);
    EXPECT_EQ(objA.m_objInner.m_lngCount, objB.m_objInner.m_lngCount);
    EXPECT_EQ(objA.m_objInner.m_strLabel, objB.m_objInner.m_strLabel);
    EXPECT_TRUE(objA.m_objInner.m_objPos == objB.m_objInner.m_objPos);
}

// Selects the writer and reader pair and the layout. Only Write looks at blnPretty, as the readers
// are expected to take both layouts unprompted.
struct Form {
    const char* szName;
    bool blnXdl;
    bool blnPretty;
};

// A failed save is recorded and the text returned anyway, because GoogleTest's ASSERT macros
// cannot be used in a function that returns a value.
std::string Write(KelElement* ptrRoot, const Form& objForm)
{
    std::string strText;
    if (objForm.blnXdl)
        EXPECT_EQ(KelXDLWriter().SaveXDLTree(ptrRoot, strText, objForm.blnPretty), 1);
    else
        EXPECT_EQ(KelXMLWriter().SaveXMLTree(ptrRoot, strText, objForm.blnPretty), 1);
    return strText;
}

int Read(KelElement* ptrRoot, const std::string& strText, const Form& objForm)
{
    KelElementIndex objIndex;
    if (objForm.blnXdl)
        return KelXDLReader().LoadXDLTree(ptrRoot, strText, objIndex);
    return KelXMLReader().LoadXMLTree(ptrRoot, strText, objIndex);
}

} // namespace

class RoundTrip : public ::testing::TestWithParam<Form> {};

TEST_P(RoundTrip, WriterReaderWriterIsAFixedPoint)
{
    const Form& objForm = GetParam();
    Sample objSaved;
    objSaved.Fill();
    KelElement objTree;
    ASSERT_EQ(objSaved.Save(&objTree, "sample", true), 1);
    const std::string strFirst = Write(&objTree, objForm);

    KelElement objRead;
    ASSERT_EQ(Read(&objRead, strFirst, objForm), 1);
    const std::string strSecond = Write(&objRead, objForm);
    EXPECT_EQ(strFirst, strSecond);

    // The second pass starts from text written from a read tree, not from a saved object, and must
    // still give the same output.
    KelElement objReadAgain;
    ASSERT_EQ(Read(&objReadAgain, strSecond, objForm), 1);
    EXPECT_EQ(Write(&objReadAgain, objForm), strSecond);

    Sample objLoaded;
    // Loads from the tree that was read, not from objTree, so the compared values have been
    // through both writer and reader.
    EXPECT_EQ(objLoaded.Load(&objRead, "sample"), 1);
    ExpectSameValues(objSaved, objLoaded);
    EXPECT_EQ(objLoaded.Get_strType(), "Sample");
    EXPECT_EQ(objLoaded.Get_objType(), KEL_BASE);
}

// The last argument turns szName into the test name, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, RoundTrip,
                         ::testing::Values(Form{"XmlPretty", false, true}, Form{"XmlFlat", false, false},
                                           Form{"XdlPretty", true, true}, Form{"XdlFlat", true, false}),
                         [](const ::testing::TestParamInfo<Form>& objInfo) { return std::string(objInfo.param.szName); });

TEST(RoundTripText, SavedTreeAsWritten)
{
    Sample objSaved;
    objSaved.Fill();
    KelElement objTree;
    objSaved.Save(&objTree, "s", true);
    // The flat form is used so that the expected fragments need no line breaks or indentation.
    const std::string strText = Write(&objTree, Form{"", false, false});
    const std::string strExpectedStart =
        "<s T = \"Sample\" BT = \"KEL_BASE\">"
        "<m_objType T = \"KelString\" BT = \"KEL_ENUM\">KEL_BASE</m_objType>"
        "<m_blnFlag T = \"bool\" BT = \"CPP_BOOL\">1</m_blnFlag>"
        "<m_chrLetter T = \"char\" BT = \"CPP_CHAR\">&lt;</m_chrLetter>";
    EXPECT_EQ(strText.substr(0, strExpectedStart.size()), strExpectedStart);
    EXPECT_NE(strText.find("<m_sngRatio T = \"float\" BT = \"CPP_FLOAT\">0.375000</m_sngRatio>"), std::string::npos);
    EXPECT_NE(strText.find("<m_dblRatio T = \"double\" BT = \"CPP_DOUBLE\">-1234567.125000</m_dblRatio>"),
              std::string::npos);
    EXPECT_NE(strText.find("<m_objMode T = \"KelString\" BT = \"KEL_ENUM\">Fast</m_objMode>"), std::string::npos);
    // Besides XML's five predefined entities the text uses one named eq, which a general XML
    // parser would not know without a declaration.
    EXPECT_NE(strText.find("<m_strText T = \"KelString\" BT = \"KEL_STRING\">"
                           "a&amp;b &lt;c&gt; &quot;d&quot; &apos;e&apos; &eq; f</m_strText>"),
              std::string::npos);
    EXPECT_NE(strText.find("<m_objGUID T = \"KelGUID128\" BT = \"KEL_GUID128\">"
                           "DEADBEEF-00000001-80000000-0BADF00D</m_objGUID>"),
              std::string::npos);
    EXPECT_NE(strText.find("<m_objInner T = \"Inner\" BT = \"KEL_BASE\"><m_objType"), std::string::npos);
    EXPECT_NE(strText.find("<m_objPos T = \"\" BT = \"KEL_BASE\">"), std::string::npos);
}
