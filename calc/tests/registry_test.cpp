/*
 * Checks the registry that turns an operator name into a new operator object. The cases share the
 * one factory behind GetOpBaseFactoryPtr, so a name added by one case would be visible to the
 * others. The names are spelled out twice, once as the sorted list the factory should report and
 * once paired with the class each must create; a third table gives the operand count per class. A
 * new name therefore has to go into both name lists and raise the total of 130 wherever it is
 * checked. CreateOpBase hands over a new object, which the cases keep in a unique_ptr.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kvcalc/KvOpBaseFactory.h"
#include "kvcalc/KvOpACos.h"
#include "kvcalc/KvOpACosH.h"
#include "kvcalc/KvOpASin.h"
#include "kvcalc/KvOpASinH.h"
#include "kvcalc/KvOpATan.h"
#include "kvcalc/KvOpATanH.h"
#include "kvcalc/KvOpAbsoluteValue.h"
#include "kvcalc/KvOpAdd.h"
#include "kvcalc/KvOpAssign.h"
#include "kvcalc/KvOpBoolAnd.h"
#include "kvcalc/KvOpBoolEqual.h"
#include "kvcalc/KvOpBoolNot.h"
#include "kvcalc/KvOpBoolNotEqual.h"
#include "kvcalc/KvOpBoolOr.h"
#include "kvcalc/KvOpCeiling.h"
#include "kvcalc/KvOpCos.h"
#include "kvcalc/KvOpCosH.h"
#include "kvcalc/KvOpCount.h"
#include "kvcalc/KvOpDegrees.h"
#include "kvcalc/KvOpDivide.h"
#include "kvcalc/KvOpENumber.h"
#include "kvcalc/KvOpEven.h"
#include "kvcalc/KvOpExponential.h"
#include "kvcalc/KvOpFactorial.h"
#include "kvcalc/KvOpFloor.h"
#include "kvcalc/KvOpGreaterThan.h"
#include "kvcalc/KvOpGreaterThanEqual.h"
#include "kvcalc/KvOpLessThan.h"
#include "kvcalc/KvOpLessThanEqual.h"
#include "kvcalc/KvOpLog10.h"
#include "kvcalc/KvOpLog2.h"
#include "kvcalc/KvOpMaximum.h"
#include "kvcalc/KvOpMean.h"
#include "kvcalc/KvOpMedian.h"
#include "kvcalc/KvOpMinimum.h"
#include "kvcalc/KvOpModulo.h"
#include "kvcalc/KvOpMultiply.h"
#include "kvcalc/KvOpNaturalLog.h"
#include "kvcalc/KvOpNegative.h"
#include "kvcalc/KvOpOdd.h"
#include "kvcalc/KvOpPINumber.h"
#include "kvcalc/KvOpPower.h"
#include "kvcalc/KvOpRadians.h"
#include "kvcalc/KvOpRange.h"
#include "kvcalc/KvOpRound.h"
#include "kvcalc/KvOpRowCol.h"
#include "kvcalc/KvOpSign.h"
#include "kvcalc/KvOpSin.h"
#include "kvcalc/KvOpSinH.h"
#include "kvcalc/KvOpSquareRoot.h"
#include "kvcalc/KvOpStandardDeviation.h"
#include "kvcalc/KvOpSubtract.h"
#include "kvcalc/KvOpSum.h"
#include "kvcalc/KvOpTan.h"
#include "kvcalc/KvOpTanH.h"
#include "kvcalc/KvOpTruncate.h"
#include "kvcalc/KvOpVariance.h"

using namespace KV::KvCalc;

namespace {

// Splits at single spaces, so a long list can be written as one string. Two spaces in a row would
// give an empty word, a space at the end gives nothing extra, and an empty string gives an empty
// list.
std::vector<std::string> Words(const std::string& strWords)
{
    std::vector<std::string> vecWords;
    size_t uintStart = 0;
    while (uintStart < strWords.size()) {
        // For the last word find returns npos, and the minimum turns that into the end of the
        // string. With "asin sinh" the first word ends at 4 and the next starts at 5; the second
        // search finds nothing, the end becomes 9, and the start moves to 10, which stops the
        // loop.
        const size_t uintEnd = std::min(strWords.find(' ', uintStart), strWords.size());
        vecWords.push_back(strWords.substr(uintStart, uintEnd - uintStart));
        uintStart = uintEnd + 1;
    }
    return vecWords;
}

} // namespace

// Compares the whole sequence, so a missing, extra or misplaced name fails alike.
TEST(Registry, AllNamesInByteOrder)
{
    // The names made of symbols are listed one by one because " - " contains spaces and Words
    // would break it apart. It comes first since a space sorts before every printable sign.
    std::vector<std::string> vecExpected = {" - ", "!", "!=", "&&", "*", "+", "-",
                                            "/",   "<", "<=", "=",  "==", ">", ">="};
    // Byte order puts capitals before small letters, so the groups run from capitals through the
    // class names starting with K to the rest, with "^" between the two alphabets and "||" after
    // the last letter. For the same reason KvOpATanH stands before KvOpAbsoluteValue: a capital T
    // sorts before a small b.
    for (const char* szWords :
         {"ADD AND ASSIGN COUNT DEG DIV E EQ EVEN FACT GT GTE",
          "KvOpACos KvOpACosH KvOpASin KvOpASinH KvOpATan KvOpATanH KvOpAbsoluteValue KvOpAdd KvOpAssign "
          "KvOpBoolAnd KvOpBoolEqual KvOpBoolNot KvOpBoolNotEqual KvOpBoolOr KvOpCeiling KvOpCos KvOpCosH "
          "KvOpDivide KvOpExponential KvOpFloor KvOpGreaterThan KvOpGreaterThanEqual KvOpLessThan "
          "KvOpLessThanEqual KvOpLog10 KvOpLog2 KvOpMultiply KvOpNaturalLog KvOpNegative KvOpPower KvOpRound "
          "KvOpSin KvOpSinH KvOpSquareRoot KvOpSubtract KvOpTan KvOpTanH KvOpTruncate",
          "LT LTE MAX MEAN MEDIAN MIN MOD MULT NEG NEQ NOT ODD OR PI RAD RC RG SIGN STDEV SUB SUM VAR ^",
          "abs acos acosh asin asinh atan atanh ceil cos cosh count deg e even exp fact floor ln log10 log2 max "
          "mean median min mod odd pi pow rad rc rg round sign sin sinh sqrt stdev sum tan tanh trunc var ||"}) {
        for (const std::string& strWord : Words(szWords))
            vecExpected.push_back(strWord);
    }
    // Checks this list before the factory: 14 symbols and then 12, 38, 23 and 43 words make 130. A
    // word lost while editing shows up here and not as a fault of the registry.
    ASSERT_EQ(vecExpected.size(), 130u);
    EXPECT_EQ(GetOpBaseFactoryPtr()->GetAllOperNames(), vecExpected);
}

// Covers each name on its own, including the several spellings that lead to one class.
TEST(Registry, EveryNameCreatesItsClass)
{
    // type_index is used because type_info itself cannot be copied into a pair. Note the two minus
    // signs: " - " with its spaces is the subtraction, while "-" alone is the negation. The
    // spellings are not uniform either: "pow" has no capital form, unlike "ADD" or "MULT".
    const std::pair<const char*, std::type_index> arrNames[] = {
        {"COUNT", typeid(KvOpCount)},
        {"count", typeid(KvOpCount)},
        {"MAX", typeid(KvOpMaximum)},
        {"max", typeid(KvOpMaximum)},
        {"MEAN", typeid(KvOpMean)},
        {"mean", typeid(KvOpMean)},
        {"MEDIAN", typeid(KvOpMedian)},
        {"median", typeid(KvOpMedian)},
        {"MIN", typeid(KvOpMinimum)},
        {"min", typeid(KvOpMinimum)},
        {"STDEV", typeid(KvOpStandardDeviation)},
        {"stdev", typeid(KvOpStandardDeviation)},
        {"SUM", typeid(KvOpSum)},
        {"sum", typeid(KvOpSum)},
        {"VAR", typeid(KvOpVariance)},
        {"var", typeid(KvOpVariance)},
        {"DEG", typeid(KvOpDegrees)},
        {"deg", typeid(KvOpDegrees)},
        {"E", typeid(KvOpENumber)},
        {"e", typeid(KvOpENumber)},
        {"EVEN", typeid(KvOpEven)},
        {"even", typeid(KvOpEven)},
        {"FACT", typeid(KvOpFactorial)},
        {"fact", typeid(KvOpFactorial)},
        {"MOD", typeid(KvOpModulo)},
        {"mod", typeid(KvOpModulo)},
        {"ODD", typeid(KvOpOdd)},
        {"odd", typeid(KvOpOdd)},
        {"PI", typeid(KvOpPINumber)},
        {"pi", typeid(KvOpPINumber)},
        {"RAD", typeid(KvOpRadians)},
        {"rad", typeid(KvOpRadians)},
        {"RC", typeid(KvOpRowCol)},
        {"rc", typeid(KvOpRowCol)},
        {"RG", typeid(KvOpRange)},
        {"rg", typeid(KvOpRange)},
        {"SIGN", typeid(KvOpSign)},
        {"sign", typeid(KvOpSign)},
        {"ADD", typeid(KvOpAdd)},
        {"KvOpAdd", typeid(KvOpAdd)},
        {"+", typeid(KvOpAdd)},
        {"SUB", typeid(KvOpSubtract)},
        {"KvOpSubtract", typeid(KvOpSubtract)},
        {" - ", typeid(KvOpSubtract)},
        {"MULT", typeid(KvOpMultiply)},
        {"KvOpMultiply", typeid(KvOpMultiply)},
        {"*", typeid(KvOpMultiply)},
        {"DIV", typeid(KvOpDivide)},
        {"KvOpDivide", typeid(KvOpDivide)},
        {"/", typeid(KvOpDivide)},
        {"pow", typeid(KvOpPower)},
        {"KvOpPower", typeid(KvOpPower)},
        {"^", typeid(KvOpPower)},
        {"NEG", typeid(KvOpNegative)},
        {"KvOpNegative", typeid(KvOpNegative)},
        {"-", typeid(KvOpNegative)},
        {"LT", typeid(KvOpLessThan)},
        {"KvOpLessThan", typeid(KvOpLessThan)},
        {"<", typeid(KvOpLessThan)},
        {"GT", typeid(KvOpGreaterThan)},
        {"KvOpGreaterThan", typeid(KvOpGreaterThan)},
        {">", typeid(KvOpGreaterThan)},
        {"LTE", typeid(KvOpLessThanEqual)},
        {"KvOpLessThanEqual", typeid(KvOpLessThanEqual)},
        {"<=", typeid(KvOpLessThanEqual)},
        {"GTE", typeid(KvOpGreaterThanEqual)},
        {"KvOpGreaterThanEqual", typeid(KvOpGreaterThanEqual)},
        {">=", typeid(KvOpGreaterThanEqual)},
        {"EQ", typeid(KvOpBoolEqual)},
        {"KvOpBoolEqual", typeid(KvOpBoolEqual)},
        {"==", typeid(KvOpBoolEqual)},
        {"NEQ", typeid(KvOpBoolNotEqual)},
        {"KvOpBoolNotEqual", typeid(KvOpBoolNotEqual)},
        {"!=", typeid(KvOpBoolNotEqual)},
        {"AND", typeid(KvOpBoolAnd)},
        {"KvOpBoolAnd", typeid(KvOpBoolAnd)},
        {"&&", typeid(KvOpBoolAnd)},
        {"OR", typeid(KvOpBoolOr)},
        {"KvOpBoolOr", typeid(KvOpBoolOr)},
        {"||", typeid(KvOpBoolOr)},
        {"NOT", typeid(KvOpBoolNot)},
        {"KvOpBoolNot", typeid(KvOpBoolNot)},
        {"!", typeid(KvOpBoolNot)},
        {"ASSIGN", typeid(KvOpAssign)},
        {"KvOpAssign", typeid(KvOpAssign)},
        {"=", typeid(KvOpAssign)},
        {"KvOpAbsoluteValue", typeid(KvOpAbsoluteValue)},
        {"abs", typeid(KvOpAbsoluteValue)},
        {"KvOpCeiling", typeid(KvOpCeiling)},
        {"ceil", typeid(KvOpCeiling)},
        {"KvOpExponential", typeid(KvOpExponential)},
        {"exp", typeid(KvOpExponential)},
        {"KvOpFloor", typeid(KvOpFloor)},
        {"floor", typeid(KvOpFloor)},
        {"KvOpLog10", typeid(KvOpLog10)},
        {"log10", typeid(KvOpLog10)},
        {"KvOpLog2", typeid(KvOpLog2)},
        {"log2", typeid(KvOpLog2)},
        {"KvOpNaturalLog", typeid(KvOpNaturalLog)},
        {"ln", typeid(KvOpNaturalLog)},
        {"KvOpRound", typeid(KvOpRound)},
        {"round", typeid(KvOpRound)},
        {"KvOpSquareRoot", typeid(KvOpSquareRoot)},
        {"sqrt", typeid(KvOpSquareRoot)},
        {"KvOpTruncate", typeid(KvOpTruncate)},
        {"trunc", typeid(KvOpTruncate)},
        {"KvOpSin", typeid(KvOpSin)},
        {"sin", typeid(KvOpSin)},
        {"KvOpCos", typeid(KvOpCos)},
        {"cos", typeid(KvOpCos)},
        {"KvOpTan", typeid(KvOpTan)},
        {"tan", typeid(KvOpTan)},
        {"KvOpASin", typeid(KvOpASin)},
        {"asin", typeid(KvOpASin)},
        {"KvOpACos", typeid(KvOpACos)},
        {"acos", typeid(KvOpACos)},
        {"KvOpATan", typeid(KvOpATan)},
        {"atan", typeid(KvOpATan)},
        {"KvOpSinH", typeid(KvOpSinH)},
        {"sinh", typeid(KvOpSinH)},
        {"KvOpCosH", typeid(KvOpCosH)},
        {"cosh", typeid(KvOpCosH)},
        {"KvOpTanH", typeid(KvOpTanH)},
        {"tanh", typeid(KvOpTanH)},
        {"KvOpASinH", typeid(KvOpASinH)},
        {"asinh", typeid(KvOpASinH)},
        {"KvOpACosH", typeid(KvOpACosH)},
        {"acosh", typeid(KvOpACosH)},
        {"KvOpATanH", typeid(KvOpATanH)},
        {"atanh", typeid(KvOpATanH)},
    };
    // 19 classes with two names, 16 with three and 22 with two: 38 + 48 + 44 = 130. Equal to the
    // total in the case above, so neither list can grow alone unnoticed.
    ASSERT_EQ(sizeof(arrNames) / sizeof(arrNames[0]), 130u);
    for (const auto& objName : arrNames) {
        std::unique_ptr<KvOpBase> ptrOp(CreateOpBase(objName.first));
        // Has to stop the case here, because the next line dereferences the pointer.
        ASSERT_NE(ptrOp, nullptr) << objName.first;
        // typeid on the object, not on the pointer, gives the class that was really created. The
        // comparison is exact: a class derived from the expected one would not pass.
        EXPECT_EQ(std::type_index(typeid(*ptrOp)), objName.second) << objName.first;
        // A new operator belongs to no sheet until someone sets one.
        EXPECT_EQ(ptrOp->Get_ptrSheet(), nullptr);
        EXPECT_TRUE(GetOpBaseFactoryPtr()->DoesClassExist(objName.first));
    }
    // Names must match byte for byte. "Sum" is neither "SUM" nor "sum", "POW", "SIN" and "ABS" are
    // registered in small letters only, and "sum " fails on its trailing space. The base class is
    // not registered under its own name.
    for (const char* szName : {"Sum", "POW", "SIN", "ABS", "", "sum ", "KvOpBase"}) {
        EXPECT_EQ(CreateOpBase(szName), nullptr) << szName;
        // The same names again through the std::string overload, which must refuse them just like
        // the one for const char*.
        EXPECT_EQ(CreateOpBase(std::string(szName)), nullptr) << szName;
    }
    // Only the const char* overload can be handed a null pointer, and the cast selects it. The
    // answer is null, as for an unknown name.
    EXPECT_EQ(CreateOpBase(static_cast<const char*>(nullptr)), nullptr);
}

// The search finds the text anywhere inside a name, minds upper and lower case, and returns its
// hits in the same byte order as the full list.
TEST(Registry, SearchByText)
{
    KvOpBaseFactory* ptrFactory = GetOpBaseFactoryPtr();
    // KvOpSin and KvOpASin are not among the hits, because their S is a capital.
    EXPECT_EQ(ptrFactory->SearchOperNames("sin"), Words("asin asinh sin sinh"));
    // The counterpart: the capital L matches three class names, the last in its middle, but not
    // "log10" or "log2".
    EXPECT_EQ(ptrFactory->SearchOperNames("Log"), Words("KvOpLog10 KvOpLog2 KvOpNaturalLog"));
    // Written out as a vector for the same reason as the symbols above: Words cannot produce " -
    // ".
    EXPECT_EQ(ptrFactory->SearchOperNames("-"), (std::vector<std::string>{" - ", "-"}));
    // An empty text is contained in every name, so nothing is filtered out.
    EXPECT_EQ(ptrFactory->SearchOperNames(""), ptrFactory->GetAllOperNames());
    EXPECT_TRUE(ptrFactory->SearchOperNames("nothing like it").empty());
}

// The first registration of a name wins. As the factory is shared, a replaced "+" would also upset
// the case that checks which class each name creates.
TEST(Registry, ASecondRegistrationIsRefused)
{
    EXPECT_FALSE(GetOpBaseFactoryPtr()->Register<KvOpSubtract>("+"));
    // The return value alone would not show that the old entry survived, so "+" is created once
    // more and must still be the addition.
    std::unique_ptr<KvOpBase> ptrOp(CreateOpBase("+"));
    EXPECT_NE(dynamic_cast<KvOpAdd*>(ptrOp.get()), nullptr);
    // The refused attempt must not leave a second entry behind either.
    EXPECT_EQ(GetOpBaseFactoryPtr()->GetAllOperNames().size(), 130u);
}

// Takes one name for each of the 57 classes, since the other spellings create the same class and
// would only repeat the check.
TEST(Registry, OperandCountsOfTheClasses)
{
    // The counts belong to the single class and cannot be inferred from related ones: MAX has 3
    // but MIN 2, MEAN 4 but MEDIAN 2. Constants such as PI have 0, and KvOpRound and KvOpTruncate
    // take 2 where KvOpFloor and KvOpCeiling take 1.
    const std::pair<const char*, int32_t> arrCounts[] = {
        {"COUNT", 4},
        {"MAX", 3},
        {"MEAN", 4},
        {"MEDIAN", 2},
        {"MIN", 2},
        {"STDEV", 4},
        {"SUM", 2},
        {"VAR", 3},
        {"DEG", 1},
        {"E", 0},
        {"EVEN", 1},
        {"FACT", 1},
        {"MOD", 2},
        {"ODD", 1},
        {"PI", 0},
        {"RAD", 1},
        {"RC", 2},
        {"RG", 2},
        {"SIGN", 1},
        {"ADD", 2},
        {"SUB", 2},
        {"MULT", 2},
        {"DIV", 2},
        {"pow", 2},
        {"NEG", 1},
        {"LT", 2},
        {"GT", 2},
        {"LTE", 2},
        {"GTE", 2},
        {"EQ", 2},
        {"NEQ", 2},
        {"AND", 2},
        {"OR", 2},
        {"NOT", 1},
        {"ASSIGN", 2},
        {"KvOpAbsoluteValue", 1},
        {"KvOpCeiling", 1},
        {"KvOpExponential", 1},
        {"KvOpFloor", 1},
        {"KvOpLog10", 1},
        {"KvOpLog2", 1},
        {"KvOpNaturalLog", 1},
        {"KvOpRound", 2},
        {"KvOpSquareRoot", 1},
        {"KvOpTruncate", 2},
        {"KvOpSin", 1},
        {"KvOpCos", 1},
        {"KvOpTan", 1},
        {"KvOpASin", 1},
        {"KvOpACos", 1},
        {"KvOpATan", 1},
        {"KvOpSinH", 1},
        {"KvOpCosH", 1},
        {"KvOpTanH", 1},
        {"KvOpASinH", 1},
        {"KvOpACosH", 1},
        {"KvOpATanH", 1},
    };
    for (const auto& objCount : arrCounts) {
        std::unique_ptr<KvOpBase> ptrOp(CreateOpBase(objCount.first));
        // A name that creates nothing ends the case, as there is no object to ask; a wrong count
        // is only noted, and the remaining classes are still checked.
        ASSERT_NE(ptrOp, nullptr) << objCount.first;
        EXPECT_EQ(ptrOp->Get_intNumOperands(), objCount.second) << objCount.first;
    }
}
