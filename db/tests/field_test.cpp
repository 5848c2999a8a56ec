/*
 * Tests how a field turns C++ values into text and back. Each setter writes the text, records the
 * type and marks the field changed; a getter then gives the value if its own type was stored, or
 * parses the text if the type is SQL_STRING, and gives zero otherwise. The enum's name conversions
 * and the copy rules are covered too. Many outputs start from a value the test does not expect, so
 * a getter that leaves its output untouched is caught.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <string>

#include "SqliteWatch.h"
#include "dbkstore/DBKField.h"
#include "dbkstore/DBKFieldType.h"

using namespace DBK;

namespace {

// No enumerator has this value; StringToEnum gives it for a text it does not know.
const DBKFieldType kUnknown = static_cast<DBKFieldType>(-1);

TEST(FieldTypeNames, EveryNameBothWays) {
  const struct {
    DBKFieldType objType;
    const char* chrName;
  } kRows[] = {{DBK_BOOL, "DBK_BOOL"},   {DBK_CHAR, "DBK_CHAR"},     {DBK_UCHAR, "DBK_UCHAR"},
               {DBK_SHORT, "DBK_SHORT"}, {DBK_USHORT, "DBK_USHORT"}, {DBK_INT, "DBK_INT"},
               {DBK_UINT, "DBK_UINT"},   {DBK_LONG, "DBK_LONG"},     {DBK_ULONG, "DBK_ULONG"},
               {DBK_FLOAT, "DBK_FLOAT"}, {DBK_DOUBLE, "DBK_DOUBLE"}, {SQL_STRING, "SQL_STRING"},
               {SQL_BLOB, "SQL_BLOB"}};
  for (const auto& objRow : kRows) {
    // The stale text shows that EnumToString replaces the output rather than adding to it.
    std::string strName = "stale";
    EnumToString(objRow.objType, strName);
    EXPECT_EQ(strName, objRow.chrName);
    DBKFieldType objType = kUnknown;
    StringToEnum(std::string(objRow.chrName), objType);
    EXPECT_EQ(objType, objRow.objType) << objRow.chrName;
  }
  // The numbers themselves are pinned, so reordering or inserting enumerators ahead of these fails
  // here.
  EXPECT_EQ(static_cast<int>(DBK_INT), 5);
  EXPECT_EQ(static_cast<int>(SQL_STRING), 20);
}

TEST(FieldTypeNames, UnknownValuesAndTexts) {
  // 11, 15 and 19 lie in the gap below SQL_STRING, which is 20.
  for (int intValue : {-1, 11, 15, 19, 22, 1000}) {
    std::string strName;
    EnumToString(static_cast<DBKFieldType>(intValue), strName);
    EXPECT_EQ(strName, "UnknownType") << intValue;
  }
  // Lookup is exact: dbk_int fails on case and "DBK_INT " on its trailing space.
  for (const char* chrText : {"", "dbk_int", "DBK_INT ", "UnknownType", "DBK"}) {
    DBKFieldType objType = DBK_BOOL;
    StringToEnum(std::string(chrText), objType);
    EXPECT_EQ(objType, kUnknown) << '"' << chrText << '"';
  }
}

TEST(FieldSetters, FormatEachTypeAndRecordIt) {
  DBKField objField;
  // One field serves every call, so each setter must overwrite the text and type the one before
  // left.
  const auto Check = [&](const std::string& strText, DBKFieldType objType) {
    EXPECT_EQ(objField.Get_strValue(), strText);
    EXPECT_EQ(objField.Get_objType(), objType);
    EXPECT_TRUE(objField.Get_blnChanged());
    EXPECT_FALSE(objField.Get_blnIsNull());
  };
  objField.Set_strValue(true);
  Check("1", DBK_BOOL);
  objField.Set_strValue(false);
  Check("0", DBK_BOOL);
  objField.Set_strValue('x');
  Check("x", DBK_CHAR);
  objField.Set_strValue(static_cast<unsigned char>('y'));
  Check("y", DBK_UCHAR);
  objField.Set_strValue(static_cast<short>(-32768));
  Check("-32768", DBK_SHORT);
  objField.Set_strValue(static_cast<unsigned short>(65535));
  Check("65535", DBK_USHORT);
  objField.Set_strValue(-42);
  Check("-42", DBK_INT);
  objField.Set_strValue(4294967295u);
  Check("4294967295", DBK_UINT);
  // long is 64 bits here: the whole value, never wrapped to 32.
  objField.Set_strValue(LONG_MIN);
  Check("-9223372036854775808", DBK_LONG);
  objField.Set_strValue(ULONG_MAX);
  Check("18446744073709551615", DBK_ULONG);
  objField.Set_strValue(0.5f);
  Check("0.500000", DBK_FLOAT);
  objField.Set_strValue(3.5);
  Check("3.500000", DBK_DOUBLE);
  objField.Set_strValue(std::string("it's"));
  Check("it's", SQL_STRING);
  // A literal needs the const char* overload; without it, the pointer would convert to bool ahead
  // of std::string and store "1".
  objField.Set_strValue("plain");
  Check("plain", SQL_STRING);
}

TEST(FieldSetters, NullCharacterPointerMakesNull) {
  DBKField objField;
  objField.Set_strValue(7);
  // Null must clear the 7 as well as set the flag, and the next real value must lift the flag.
  objField.Set_strValue(static_cast<const char*>(nullptr));
  EXPECT_TRUE(objField.Get_blnIsNull());
  EXPECT_EQ(objField.Get_strValue(), "");
  EXPECT_EQ(objField.Get_objType(), SQL_STRING);
  objField.Set_strValue("again");
  EXPECT_FALSE(objField.Get_blnIsNull());
}

TEST(FieldSetters, HugeDoublesKeepEveryDigit) {
  // Fixed notation makes these long: 1e248 has 249 digits, which with ".000000" gives 256
  // characters, and DBL_MAX reaches 316. A 255-character limit would cut each of them.
  for (double dblValue : {1e248, 1e300, -DBL_MAX, DBL_MAX}) {
    DBKField objField;
    objField.Set_strValue(dblValue);
    const std::string strText = objField.Get_strValue();
    EXPECT_GT(strText.size(), 255u);
    EXPECT_EQ(strText.substr(strText.size() - 7), ".000000");
    EXPECT_EQ(std::strtod(strText.c_str(), nullptr), dblValue);
    double dblBack = 0;
    objField.Get_strValue(dblBack);
    EXPECT_EQ(dblBack, dblValue);
  }
}

TEST(FieldGetters, OwnTypeAndTextParse) {
  DBKField objField;
  objField.Set_strValue(true);
  bool blnValue = false;
  objField.Get_strValue(blnValue);
  EXPECT_TRUE(blnValue);

  objField.Set_strValue('x');
  char chrValue = 0;
  objField.Get_strValue(chrValue);
  EXPECT_EQ(chrValue, 'x');

  objField.Set_strValue(std::string("42"));
  int intValue = 0;
  objField.Get_strValue(intValue);
  EXPECT_EQ(intValue, 42);
  // A text does not become true just for being a non-zero number: "42" gives false, "1" below
  // true.
  objField.Get_strValue(blnValue);
  EXPECT_FALSE(blnValue);

  objField.Set_strValue(std::string("3.5"));
  double dblValue = 0;
  objField.Get_strValue(dblValue);
  EXPECT_EQ(dblValue, 3.5);

  objField.Set_strValue(std::string("1"));
  objField.Get_strValue(blnValue);
  EXPECT_TRUE(blnValue);

  objField.Set_strValue(std::string("-9223372036854775808"));
  long lngValue = 0;
  objField.Get_strValue(lngValue);
  EXPECT_EQ(lngValue, LONG_MIN);

  objField.Set_strValue(std::string("65535"));
  unsigned short ushtValue = 0;
  objField.Get_strValue(ushtValue);
  EXPECT_EQ(ushtValue, 65535);
}

TEST(FieldGetters, AnotherTypeGivesZero) {
  DBKField objField;
  objField.Set_strValue(7);
  double dblValue = 9;
  // The field holds an int, so the double getter gives 0 although "7" would parse.
  objField.Get_strValue(dblValue);
  EXPECT_EQ(dblValue, 0.0);
  bool blnValue = true;
  objField.Set_strValue(1);  // "1", but an int
  objField.Get_strValue(blnValue);
  EXPECT_FALSE(blnValue);
  long lngValue = 9;
  objField.Get_strValue(lngValue);
  EXPECT_EQ(lngValue, 0);
}

// Text that does not parse, or whose number lies outside the type, gives 0;
// the output is never left as it was.
TEST(FieldGetters, UnparsableOrOutOfRangeTextGivesZero) {
  // 99999999999 is above the int maximum 2147483647; the others do not start with a number.
  const char* const kTexts[] = {"abc", "", "99999999999", " ", "-", "x12"};
  for (const char* chrText : kTexts) {
    DBKField objField;
    objField.Set_strValue(std::string(chrText));
    int intValue = 77;
    objField.Get_strValue(intValue);
    EXPECT_EQ(intValue, 0) << '"' << chrText << '"';
    // This one is skipped because a double can hold 99999999999.
    if (std::string(chrText) != "99999999999") {
      double dblValue = 77;
      objField.Get_strValue(dblValue);
      EXPECT_EQ(dblValue, 0.0) << '"' << chrText << '"';
    }
  }
  const auto Text = [](const char* chrText) {
    DBKField objField;
    objField.Set_strValue(std::string(chrText));
    return objField;
  };
  short shtValue = 77;
  // The limit is 32767; cut to 16 bits, 70000 would come out as 4464.
  Text("70000").Get_strValue(shtValue);
  EXPECT_EQ(shtValue, 0);
  Text("-32769").Get_strValue(shtValue);
  EXPECT_EQ(shtValue, 0);
  unsigned short ushtValue = 77;
  Text("65536").Get_strValue(ushtValue);
  EXPECT_EQ(ushtValue, 0);
  unsigned int uintValue = 77;
  // A plain conversion to unsigned would turn -1 into 4294967295.
  Text("-1").Get_strValue(uintValue);
  EXPECT_EQ(uintValue, 0u);
  Text("4294967296").Get_strValue(uintValue);
  EXPECT_EQ(uintValue, 0u);
  long lngValue = 77;
  Text("99999999999999999999").Get_strValue(lngValue);
  EXPECT_EQ(lngValue, 0);
  unsigned long ulngValue = 77;
  // The space hides the minus from a check of the first character alone; strtoul would accept this
  // and wrap it to 18446744073709551611.
  Text(" -5").Get_strValue(ulngValue);
  EXPECT_EQ(ulngValue, 0u);
  float fltValue = 77;
  // 1e39 is past the largest float, about 3.4e38, though a double could hold it.
  Text("1e39").Get_strValue(fltValue);
  EXPECT_EQ(fltValue, 0.0f);
  double dblValue = 77;
  Text("1e400").Get_strValue(dblValue);
  EXPECT_EQ(dblValue, 0.0);
  char chrValue = 'q';
  Text("").Get_strValue(chrValue);
  EXPECT_EQ(chrValue, '\0');
}

TEST(FieldCopies, CopyAndAssignment) {
  DBKField objSource;
  objSource.Set_strName("name");
  objSource.Set_strValue(12);
  DBKField objCopy(objSource);
  EXPECT_EQ(objCopy.Get_strName(), "name");
  EXPECT_EQ(objCopy.Get_strValue(), "12");
  EXPECT_EQ(objCopy.Get_ptrParent(), nullptr);

  DBKField objTarget;
  objTarget.Set_strName("other");
  objTarget.Set_objType(DBK_DOUBLE);
  objTarget.Set_blnChanged(false);
  objTarget = objSource;
  EXPECT_EQ(objTarget.Get_strName(), "name");
  EXPECT_EQ(objTarget.Get_strValue(), "12");
  EXPECT_EQ(objTarget.Get_objType(), DBK_DOUBLE);  // the type stays
  EXPECT_TRUE(objTarget.Get_blnChanged());

  objTarget.Set_blnChanged(false);
  DBKField& objSame = objTarget;
  // Through the reference this is still self-assignment, which must leave the changed flag alone,
  // unlike the assignment above.
  objTarget = objSame;
  EXPECT_EQ(objTarget.Get_strValue(), "12");
  EXPECT_FALSE(objTarget.Get_blnChanged());
}

}  // namespace
