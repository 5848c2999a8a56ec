/*
 * Checks how a node keeps its value as text: special characters are turned into six entity
 * spellings when a value is stored and turned back on request, and typed setters and getters
 * convert to and from that text. The entity tests compare the node's in-place encoder and decoder
 * with a slow reference written here, first on fixed texts, then on random ones, and then run
 * megabyte inputs under a time limit. The remaining tests pin the stored type code, the clamping
 * of numbers, the row, level and column given at construction, and the attribute list of a process
 * node, whose walking calls share one current position and so depend on call order.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "kelbase/KelAttribute.h"
#include "kelbase/KelComment.h"
#include "kelbase/KelNode.h"
#include "kelbase/KelProcess.h"
#include "kvtest/Watchdog.h"

using namespace KEL;

namespace {

// The encoder changes its argument in place, so it works on a copy made here. The node is a
// throwaway that only gives access to the method.
std::string Encoded(const std::string& strText)
{
    KelNode objNode;
    std::string strOut = strText;
    objNode.EncodeSpecialChars(strOut);
    return strOut;
}

std::string Decoded(const std::string& strText)
{
    KelNode objNode;
    std::string strOut = strText;
    objNode.DecodeSpecialChars(strOut);
    return strOut;
}

// The six passes done the plain way, one replacement at a time: the result
// the sweeping passes must give.
bool PassByPassStartsWithEntity(const std::string& strText, size_t p)
{
    // Near the end of the text compare() takes just the characters that are left, so a cut-off
    // "&am" is no match and nothing is read past the end. The closing ';' is part of each
    // spelling: "&amp" alone does not count as an entity.
    for (const char* szEntity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&eq;"}) {
        if (strText.compare(p, std::string(szEntity).size(), szEntity) == 0)
            return true;
    }
    return false;
}

std::string PassByPassEncoded(std::string strText)
{
    // Ampersands go first. The replacements below insert '&' themselves, and a later ampersand
    // pass would have to tell those from the ones in the input. Searching on from p + 1 steps over
    // the '&' just handled: "&&" becomes "&amp;&" and then "&amp;&amp;".
    for (size_t p = strText.find('&'); p != std::string::npos; p = strText.find('&', p + 1)) {
        if (!PassByPassStartsWithEntity(strText, p))
            strText.replace(p, 1, "&amp;");
    }
    // The order of these five does not matter, since no replacement text contains a character that
    // another one looks for.
    for (const auto& [chrFrom, strTo] : {std::pair<char, std::string>{'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"},
                                         {'\'', "&apos;"}, {'=', "&eq;"}}) {
        for (size_t p = strText.find(chrFrom); p != std::string::npos; p = strText.find(chrFrom, p + strTo.size()))
            strText.replace(p, 1, strTo);
    }
    return strText;
}

std::string PassByPassDecoded(std::string strText)
{
    // The order decides the result. "&amp;" comes after four of the others, so "&amp;lt;" becomes
    // "&lt;" and stays that way, the "&lt;" pass being over. "&eq;" comes last, so "&amp;eq;"
    // becomes "&eq;" and then "=".
    for (const auto& [strFrom, chrTo] : {std::pair<std::string, char>{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'},
                                         {"&apos;", '\''}, {"&amp;", '&'}, {"&eq;", '='}}) {
        // The search resumes at p, not behind it, because the character just written can start a
        // new match. "&amp;amp;" turns into "&amp;" at the same position and then into "&".
        // Resuming at p + 1 would leave "&amp;".
        for (size_t p = strText.find(strFrom); p != std::string::npos; p = strText.find(strFrom, p))
            strText.replace(p, strFrom.size(), 1, chrTo);
    }
    return strText;
}

} // namespace

TEST(NodeEntities, EncodeTable)
{
    // An ampersand is kept only where it starts one of the six spellings. So "&lt;" passes
    // unchanged, while "&amp" without its semicolon, "&#60;" and "&foo;" get their ampersand
    // encoded.
    const std::pair<const char*, const char*> arrCases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a<b", "a&lt;b"},
        {"x=y", "x&eq;y"},
        {"a&b", "a&amp;b"},
        {"keep &lt; this", "keep &lt; this"},
        {"&amp", "&amp;amp"},
        {"\"q\"", "&quot;q&quot;"},
        {"it's", "it&apos;s"},
        {"a>b", "a&gt;b"},
        {"&#60; &foo;", "&amp;#60; &amp;foo;"},
        {"&eq;&apos;&quot;&gt;", "&eq;&apos;&quot;&gt;"},
        {"<&>=", "&lt;&amp;&gt;&eq;"},
    };
    for (const auto& [szIn, szOut] : arrCases) {
        // The second encoding finds nothing to do, because each '&' in encoded text starts a known
        // entity and the other five characters are gone.
        EXPECT_EQ(Encoded(szIn), szOut) << szIn;
        // Encoding is idempotent.
        EXPECT_EQ(Encoded(Encoded(szIn)), szOut) << szIn;
    }
}

TEST(NodeEntities, DecodeTable)
{
    // The nested rows pin the pass order: "&amp;lt;" stops at "&lt;", but "&amp;eq;" goes on to
    // "=", and "&amp;amp;" folds down to one "&". An unknown name is left as it is.
    const std::pair<const char*, const char*> arrCases[] = {
        {"", ""},
        {"a&lt;b&gt;c", "a<b>c"},
        {"&quot;&apos;", "\"'"},
        {"&amp;amp;", "&"},
        {"&amp;eq;", "="},
        {"&amp;lt;", "&lt;"},
        {"x&eq;y", "x=y"},
        {"&unknown;", "&unknown;"},
    };
    for (const auto& [szIn, szOut] : arrCases)
        EXPECT_EQ(Decoded(szIn), szOut) << szIn;
    // Text without entity spellings survives encode and decode.
    const std::string strText = "a&b<c>d\"e'f=g";
    // The condition matters: a text that already holds "&lt;" is encoded to itself and would
    // decode to "<".
    EXPECT_EQ(Decoded(Encoded(strText)), strText);
}

TEST(NodeEntities, SweepsGiveThePassByPassResult)
{
    // These mix unfinished entities, nested ones, doubled ampersands and stray semicolons, the
    // places where a single sweep could differ from separate passes.
    const char* arrTexts[] = {
        "&", "&&", "&amp", "&amp;", "&amp;amp;", "&amp;amp;amp;x", "&amp;lt;", "&amp;gt;", "&amp;quot;",
        "&amp;apos;", "&amp;eq;", "&amp;&amp;eq;", "&lt", "&lt;", "&l&lt;", "&gt", "&gt;&gt;", "&quot",
        "&quot;", "&apos", "&apos;", "&eq", "&eq;", "&&eq;;", "&amp;amp", "<>\"'=&", "a=b=c", "&eq;=",
        "&#38;", "&&amp;&amp;;amp;", "x&", "&amp;&", "&lt;&gt;&quot;&apos;&amp;&eq;",
    };
    for (const char* szText : arrTexts) {
        EXPECT_EQ(Encoded(szText), PassByPassEncoded(szText)) << szText;
        EXPECT_EQ(Decoded(szText), PassByPassDecoded(szText)) << szText;
    }
    // Texts made of entity pieces, where the passes meet most often.
    const char* arrPieces[] = {"&", "amp;", "amp", "lt;", "gt;", "quot;", "apos;", "eq;", "<", ">", "\"", "'", "=", "x", ";"};
    // The fixed seed makes a failure repeatable with the same standard library. The numbers of the
    // engine are laid down by the standard, but the way the distributions map them is not.
    std::mt19937 objRandom(24680);
    // The upper bound is inclusive, hence the size minus one.
    std::uniform_int_distribution<size_t> objPiece(0, std::size(arrPieces) - 1);
    std::uniform_int_distribution<int> objLength(1, 12);
    for (int i = 0; i < 20000; ++i) {
        std::string strText;
        for (int n = objLength(objRandom); n > 0; --n)
            strText += arrPieces[objPiece(objRandom)];
        // ASSERT ends the test at the first mismatch, so one defect does not print thousands of
        // failures.
        ASSERT_EQ(Encoded(strText), PassByPassEncoded(strText)) << strText;
        ASSERT_EQ(Decoded(strText), PassByPassDecoded(strText)) << strText;
    }
}

// Each pass once moved the whole rest of the text per replacement: seconds
// to minutes for a megabyte that needs many replacements.
TEST(NodeEntities, MegabyteTextsEncodeAndDecodeInLinearTime)
{
    // The work runs under a limit of fifteen seconds, so quadratic behaviour shows up as a failure
    // to finish in time rather than just as a slow test.
    kvtest::RunWithWatchdog(
        [] {
            // 1 << 20 is 1,048,576 characters. Each '=' grows to the four characters of "&eq;", so
            // the encoded text has 4,194,304.
            const std::string strEquals(1 << 20, '=');
            std::string strEncoded = Encoded(strEquals);
            EXPECT_EQ(strEncoded.size(), strEquals.size() * 4);
            EXPECT_EQ(strEncoded.compare(0, 8, "&eq;&eq;"), 0);
            EXPECT_EQ(Decoded(strEncoded), strEquals);
            const std::string strQuotes(1 << 20, '"');
            EXPECT_EQ(Decoded(Encoded(strQuotes)), strQuotes);
            // Nested ampersand entities all fold into one '&'.
            std::string strNested = "&";
            // This gives "&" followed by 262,144 times "amp;". Each fold removes four characters
            // and leaves an '&' in front of the next "amp;", so the decoder has to match again at
            // the same place each time.
            for (int i = 0; i < (1 << 18); ++i)
                strNested += "amp;";
            EXPECT_EQ(Decoded(strNested), "&");
            // Here the decoded ampersands end up side by side. "&&" is no entity, so unlike the
            // nested case they must not fold together.
            std::string strAmps(1 << 20, '&');
            EXPECT_EQ(Decoded(Encoded(strAmps)), strAmps);
        },
        std::chrono::seconds(15));
}

// The plain getters hand out the encoded text as it is stored; only the decoding getter gives back
// the original characters.
TEST(NodeValues, TextValueIsStoredEncoded)
{
    KelNode objNode;
    // A new node already has the type KEL_STRING. Storing an int first makes the check below prove
    // that the text setter sets the type itself.
    objNode.Set_strValue(3);
    objNode.Set_strValue(std::string("a=b"));
    EXPECT_EQ(objNode.Get_strValue(), "a&eq;b");
    EXPECT_EQ(objNode.Get_objType(), KEL_STRING);
    std::string strOut;
    objNode.Get_strValueDecode(strOut);
    EXPECT_EQ(strOut, "a=b");
    objNode.Set_strValue("c<d");
    objNode.Get_strValue(strOut);
    EXPECT_EQ(strOut, "c&lt;d");
    // The cast picks the overload for C strings. A null pointer stores an empty value, replacing
    // the "c&lt;d" from before.
    objNode.Set_strValue(static_cast<const char*>(nullptr));
    EXPECT_EQ(objNode.Get_strValue(), "");
}

TEST(NodeValues, TypedSettersAndGetters)
{
    KelNode objNode;
    objNode.Set_strValue(true);
    EXPECT_EQ(objNode.Get_strValue(), "1");
    EXPECT_EQ(objNode.Get_objType(), CPP_BOOL);
    // The word "true" stored as text reads back as false, although the bool setter's "1" means
    // true. The output starts as true so that the check sees the getter write to it.
    objNode.Set_strValue("true");
    bool blnOut = true;
    objNode.Get_strValue(blnOut);
    EXPECT_FALSE(blnOut);

    objNode.Set_strValue(3.5);
    EXPECT_EQ(objNode.Get_strValue(), "3.500000");
    EXPECT_EQ(objNode.Get_objType(), CPP_DOUBLE);
    // The stored type counts as well as the text. "3.500000" stored as a double gives an int
    // getter 0, while plain text such as "2.75" gives 2, as the table of texts below shows.
    int intOut = 9;
    objNode.Get_strValue(intOut);
    EXPECT_EQ(intOut, 0);
    double dblOut = 0;
    objNode.Get_strValue(dblOut);
    EXPECT_EQ(dblOut, 3.5);

    objNode.Set_strValue(static_cast<short>(-7));
    EXPECT_EQ(objNode.Get_strValue(), "-7");
    EXPECT_EQ(objNode.Get_objType(), CPP_SHORT);
    short shtOut = 0;
    objNode.Get_strValue(shtOut);
    EXPECT_EQ(shtOut, -7);

    // A single character is encoded just like text, and the char getter undoes it. The unsigned
    // char getter returns 0 for the same value, so the two are not interchangeable.
    objNode.Set_strValue('<');
    EXPECT_EQ(objNode.Get_strValue(), "&lt;");
    EXPECT_EQ(objNode.Get_objType(), CPP_CHAR);
    char chrOut = 0;
    objNode.Get_strValue(chrOut);
    EXPECT_EQ(chrOut, '<');
    unsigned char uchrOut = 1;
    objNode.Get_strValue(uchrOut);
    EXPECT_EQ(uchrOut, 0);
}

TEST(NodeValues, HugeDoubleIsWrittenWhole)
{
    KelNode objNode;
    objNode.Set_strValue(1e308);
    const std::string strText = objNode.Get_strValue();
    // 1e308 has 309 digits before the point, and ".000000" adds 7, for 316 characters. A fixed
    // buffer sized for ordinary numbers would not hold this.
    EXPECT_EQ(strText.size(), 309u + 7u);
    EXPECT_EQ(strText.substr(0, 3), "100");
    EXPECT_EQ(strText.substr(strText.size() - 7), ".000000");
    double dblOut = 0;
    objNode.Get_strValue(dblOut);
    EXPECT_EQ(dblOut, 1e308);
    objNode.Set_strValue(-1.7976931348623157e308);
    // The largest negative double needs one more character for the sign: 1 + 309 + 7 = 317.
    EXPECT_EQ(objNode.Get_strValue().size(), 1u + 309u + 7u);
}

// Text read from a file: prefixes count, out-of-range values are clamped.
TEST(NodeValues, NumericGettersOnTextFromFiles)
{
    struct Case {
        const char* szText;
        long lngLong;
        int intInt;
        short shtShort;
        unsigned short ushtUShort;
        unsigned int uintUInt;
        double dblDouble;
    };
    // The long column stops at the 32-bit limits even where long has 64 bits, so results are the
    // same on each platform. Negative text gives 0 for the unsigned types. "70000" fits an int,
    // but becomes 32767 as short and 65535 as unsigned short. The lowest values are written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal.
    const Case arrCases[] = {
        {"12abc", 12, 12, 12, 12, 12u, 12.0},
        {"  -5", -5, -5, -5, 0, 0u, -5.0},
        {"abc", 0, 0, 0, 0, 0u, 0.0},
        {"", 0, 0, 0, 0, 0u, 0.0},
        {"70000", 70000, 70000, 32767, 65535, 70000u, 70000.0},
        {"-70000", -70000, -70000, -32768, 0, 0u, -70000.0},
        {"99999999999999999999", 2147483647, 2147483647, 32767, 65535, 4294967295u, 1e20},
        {"-99999999999999999999", -2147483647L - 1, -2147483647 - 1, -32768, 0, 0u, -1e20},
        {"4294967295", 2147483647, 2147483647, 32767, 65535, 4294967295u, 4294967295.0},
        {"2.75", 2, 2, 2, 2, 2u, 2.75},
    };
    for (const Case& objCase : arrCases) {
        KelNode objNode;
        objNode.Set_strValue(objCase.szText);
        // The outputs start at 1, a value that no row expects, so a getter that leaves its
        // argument untouched is caught even where 0 is expected.
        long lngOut = 1;
        int intOut = 1;
        short shtOut = 1;
        unsigned short ushtOut = 1;
        unsigned int uintOut = 1;
        unsigned long ulngOut = 1;
        double dblOut = 1;
        float sngOut = 1;
        objNode.Get_strValue(lngOut);
        objNode.Get_strValue(intOut);
        objNode.Get_strValue(shtOut);
        objNode.Get_strValue(ushtOut);
        objNode.Get_strValue(uintOut);
        objNode.Get_strValue(ulngOut);
        objNode.Get_strValue(dblOut);
        objNode.Get_strValue(sngOut);
        EXPECT_EQ(lngOut, objCase.lngLong) << objCase.szText;
        EXPECT_EQ(intOut, objCase.intInt) << objCase.szText;
        EXPECT_EQ(shtOut, objCase.shtShort) << objCase.szText;
        EXPECT_EQ(ushtOut, objCase.ushtUShort) << objCase.szText;
        EXPECT_EQ(uintOut, objCase.uintUInt) << objCase.szText;
        // unsigned long has no column of its own: it keeps to the unsigned int limit of
        // 4294967295.
        EXPECT_EQ(ulngOut, static_cast<unsigned long>(objCase.uintUInt)) << objCase.szText;
        EXPECT_EQ(dblOut, objCase.dblDouble) << objCase.szText;
        EXPECT_EQ(sngOut, static_cast<float>(objCase.dblDouble)) << objCase.szText;
    }
    KelNode objHuge;
    objHuge.Set_strValue("1e999");
    double dblOut = 0;
    objHuge.Get_strValue(dblOut);
    // The exponent is beyond the range of double. The check accepts infinity as well as the
    // largest finite value, but not 0.
    EXPECT_TRUE(dblOut > 1e308);
}

TEST(NodeConstruction, PositionsKindsAndCopies)
{
    KelNode objParent;
    EXPECT_EQ(objParent.Get_objNodeType(), 0);
    EXPECT_EQ(objParent.Get_intRow(), 0);
    EXPECT_EQ(objParent.Get_intLevel(), 0);
    EXPECT_EQ(objParent.Get_objType(), KEL_STRING);

    KelAttribute objFree;
    EXPECT_EQ(objFree.Get_objNodeType(), KEL_NODE_ATTRIBUTE);
    EXPECT_EQ(objFree.Get_intRow(), 0);
    // With a real parent the row, level and column start at -1, meaning no position yet. Without a
    // parent, or with a null one as for the comment node below, the row starts at 0.
    KelAttribute objChild(&objParent);
    EXPECT_EQ(objChild.Get_intRow(), -1);
    EXPECT_EQ(objChild.Get_intLevel(), -1);
    EXPECT_EQ(objChild.Get_intColumn(), -1);
    EXPECT_EQ(objChild.Get_ptrParentNode(), &objParent);
    KelComment objNullParent(nullptr);
    EXPECT_EQ(objNullParent.Get_objNodeType(), KEL_NODE_COMMENT);
    EXPECT_EQ(objNullParent.Get_intRow(), 0);

    objChild.Set_strName("n");
    objChild.Set_strValue(5);
    // Copying an attribute into a plain node takes over the name, the value type and the parent,
    // but not the node kind, which stays that of the class being constructed.
    KelNode objBare(objChild);
    EXPECT_EQ(objBare.Get_objNodeType(), 0);
    EXPECT_EQ(objBare.Get_strName(), "n");
    EXPECT_EQ(objBare.Get_objType(), CPP_INT);
    EXPECT_EQ(objBare.Get_ptrParentNode(), &objParent);
    KelComment objComment;
    objComment = KelComment(objNullParent);
    EXPECT_EQ(objComment.Get_objNodeType(), KEL_NODE_COMMENT);
    KelAttribute objCopy(objChild);
    EXPECT_EQ(objCopy.Get_objNodeType(), KEL_NODE_ATTRIBUTE);
    EXPECT_EQ(objCopy.Get_strValue(), "5");
}

TEST(ProcessAttributes, ListWalkAndCopy)
{
    KelProcess objProcess;
    EXPECT_EQ(objProcess.Get_objNodeType(), KEL_NODE_PROCESS);
    EXPECT_EQ(objProcess.FirstAttribute(), nullptr);
    // A null attribute is refused with 0 and adds nothing, as the count of 2 further down
    // confirms.
    EXPECT_EQ(objProcess.AddAttribute(nullptr), 0);
    KelAttribute* ptrFirst = objProcess.AddAttribute();
    ptrFirst->Set_strName("version");
    EXPECT_EQ(ptrFirst->Get_ptrParentNode(), &objProcess);
    // Unlike the overload without arguments, which makes the attribute itself, this one takes an
    // existing object and sets its parent. The test does not delete the object after handing it
    // over.
    auto* ptrSecond = new KelAttribute();
    ptrSecond->Set_strName("Encoding");
    EXPECT_EQ(objProcess.AddAttribute(ptrSecond), 1);
    EXPECT_EQ(ptrSecond->Get_ptrParentNode(), &objProcess);
    EXPECT_EQ(objProcess.CountAttributes(), 2);
    EXPECT_TRUE(objProcess.DoesAttributeExist("Encoding"));
    EXPECT_FALSE(objProcess.DoesAttributeExist("encoding"));

    EXPECT_EQ(objProcess.LastAttribute(), ptrSecond);
    // The walk has one current position inside the process. Stepping past the last attribute gives
    // null, and the following call gives the second attribute again, not the first.
    // FirstAttribute() sets the position anew, so stepping back from there gives null.
    EXPECT_EQ(objProcess.NextAttribute(), nullptr);
    EXPECT_EQ(objProcess.NextAttribute(), ptrSecond);
    EXPECT_EQ(objProcess.FirstAttribute(), ptrFirst);
    EXPECT_EQ(objProcess.PreviousAttribute(), nullptr);

    EXPECT_EQ(objProcess.SortAttributes(), 1);
    // Sorting by name puts "Encoding" before "version", so the attribute added second is now at
    // index 0.
    EXPECT_EQ(objProcess.GetAttribute(0u), ptrSecond);

    // Neither kind of copy brings the attributes along. The copy constructor starts with an empty
    // list, and assignment keeps the target's own: the source holds 2 here, yet the count stays 1.
    KelProcess objCopy(objProcess);
    EXPECT_EQ(objCopy.CountAttributes(), 0);
    objCopy.AddAttribute()->Set_strName("own");
    objCopy = objProcess;
    EXPECT_EQ(objCopy.CountAttributes(), 1);

    EXPECT_EQ(objProcess.DeleteAttribute(std::string("version")), 1);
    // Only one attribute is left, so index 5 is out of range and is answered with 0.
    EXPECT_EQ(objProcess.DeleteAttribute(5u), 0);
    EXPECT_EQ(objProcess.Clear(), 1);
    // Clear() has already removed the remaining attribute, and deleting from an empty list reports
    // 0.
    EXPECT_EQ(objProcess.DeleteAllAttributes(), 0);
    EXPECT_EQ(objProcess.FirstAttribute(), nullptr);
}
