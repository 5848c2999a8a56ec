/*
 * Keeps one column value as text, together with a type tag, a null flag and a changed flag. Typed
 * setters first turn their argument into text and then hand it to Store, which sets value, type
 * and flags together, so a setter that runs out of memory leaves the field as it was. Typed
 * getters go the other way: Readable checks the tag, a parser reads the text, and the answer is
 * zero when either refuses. The parent pointer is a plain link that is not freed here.
 */
#include "dbkstore/DBKField.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>

namespace DBK {

namespace {

const DBKFieldType kUnknownType = static_cast<DBKFieldType>(-1);

// printf-style text at whatever length the value needs (a double near the top
// of its range prints over 300 digits). False when it cannot be built.
template <typename T>
bool Format(std::string& strOut, const char* chrFormat, T value) {
  try {
    // This first call only measures: 42 with "%d" gives 2, so the string gets two characters.
    const int intLength = std::snprintf(nullptr, 0, chrFormat, value);
    if (intLength < 0) return false;
    std::string strText(static_cast<std::size_t>(intLength), '\0');
    // The size counts the terminator too; without the + 1 the last character would be cut off.
    std::snprintf(strText.data(), strText.size() + 1, chrFormat, value);
    // Moved over only once the text is complete, so strOut is untouched on failure.
    strOut = std::move(strText);
    return true;
  } catch (...) {
    return false;
  }
}

// The leading number of the text as the conversions of scanf read it, or 0 when
// there is none or it lies outside T.
template <typename T>
T ParseInteger(const std::string& strText) {
  const char* chrStart = strText.c_str();
  char* chrEnd = nullptr;
  // The conversions set errno on overflow but do not clear it on success, so an old ERANGE would
  // spoil a good number.
  errno = 0;
  if constexpr (std::is_signed_v<T>) {
    const long long lngValue = std::strtoll(chrStart, &chrEnd, 10);
    if (chrEnd == chrStart || errno == ERANGE) return 0;
    // For a narrow T such as short, 70000 fits long long but not T, and gives 0 instead of a
    // wrapped 4464.
    if (lngValue < std::numeric_limits<T>::min() || lngValue > std::numeric_limits<T>::max()) return 0;
    return static_cast<T>(lngValue);
  } else {
    // strtoull would wrap a negative number round; it lies outside the type.
    const char* chrSign = chrStart;
    while (*chrSign == ' ' || (*chrSign >= '\t' && *chrSign <= '\r')) ++chrSign;
    // The blanks were skipped because strtoull skips them itself, so " -5" is caught as well.
    if (*chrSign == '-') return 0;
    const unsigned long long ulngValue = std::strtoull(chrStart, &chrEnd, 10);
    if (chrEnd == chrStart || errno == ERANGE || ulngValue > std::numeric_limits<T>::max()) return 0;
    return static_cast<T>(ulngValue);
  }
}

// Reads the leading real number in the same way: "2.5kg" gives 2.5, and text without a number
// gives 0.
template <typename T>
T ParseReal(const std::string& strText) {
  const char* chrStart = strText.c_str();
  char* chrEnd = nullptr;
  errno = 0;
  T value;
  if constexpr (std::is_same_v<T, float>) {
    value = std::strtof(chrStart, &chrEnd);
  } else {
    value = std::strtod(chrStart, &chrEnd);
  }
  if (chrEnd == chrStart) return 0;
  // An overflow lies outside the type; an underflow still gives its tiny value.
  if (errno == ERANGE && std::isinf(value)) return 0;
  return value;
}

}  // namespace

// A fresh field holds empty text rather than null and counts as unchanged, so an update skips it
// until something is set.
DBKField::DBKField() : m_ptrParent(nullptr), m_objType(kUnknownType), m_blnIsNull(false), m_blnChanged(false) {}

// A copy belongs to no record until Set_ptrParent is called, and it counts as changed whatever the
// source says.
DBKField::DBKField(const DBKField& objOther)
    : m_strName(objOther.m_strName),
      m_ptrParent(nullptr),
      m_objType(objOther.m_objType),
      m_strValue(objOther.m_strValue),
      m_blnIsNull(objOther.m_blnIsNull),
      m_blnChanged(true) {}

// Takes name, value and null flag but leaves type and parent alone; DBKRecord::ApplyCommit
// therefore sets the type itself.
DBKField& DBKField::operator=(const DBKField& objOther) {
  if (this == &objOther) return *this;
  try {
    // Both copies are made before either member changes, so a failed second copy cannot leave the
    // new name beside the old value.
    std::string strName = objOther.m_strName;
    std::string strValue = objOther.m_strValue;
    m_strName = std::move(strName);
    m_strValue = std::move(strValue);
    m_blnIsNull = objOther.m_blnIsNull;
    m_blnChanged = true;
  } catch (...) {
    // Out of memory: the field stays as it was.
  }
  return *this;
}

DBKField::~DBKField() {
  m_ptrParent = nullptr;
  m_strName.clear();
  m_strValue.clear();
}

std::string DBKField::Get_strName() const { return m_strName; }
void DBKField::Set_strName(std::string strName) { m_strName = std::move(strName); }

DBKRecord* DBKField::Get_ptrParent() const { return m_ptrParent; }
void DBKField::Set_ptrParent(DBKRecord* ptrParent) { m_ptrParent = ptrParent; }

DBKFieldType DBKField::Get_objType() const { return m_objType; }
void DBKField::Set_objType(DBKFieldType objType) { m_objType = objType; }

bool DBKField::Get_blnIsNull() const { return m_blnIsNull; }
// Setting null drops the text, and clearing the flag later does not bring it back. Either way the
// field is marked changed, even if the flag already had that value.
void DBKField::Set_blnIsNull(bool blnIsNull) {
  if (blnIsNull) m_strValue.clear();
  m_blnIsNull = blnIsNull;
  m_blnChanged = true;
}

bool DBKField::Get_blnChanged() const { return m_blnChanged; }
void DBKField::Set_blnChanged(bool blnChanged) { m_blnChanged = blnChanged; }

// A stored value ends the null state and replaces the type given by CreateField: a SQL_STRING
// field becomes DBK_INT once an int is set.
void DBKField::Store(std::string&& strText, DBKFieldType objType) {
  m_strValue = std::move(strText);
  m_objType = objType;
  m_blnIsNull = false;
  m_blnChanged = true;
}

void DBKField::Set_strValue(const std::string& strValue) {
  std::string strText;
  try {
    strText = strValue;
  } catch (...) {
    return;
  }
  Store(std::move(strText), SQL_STRING);
}

void DBKField::Set_strValue(const char* chrValue) {
  if (chrValue == nullptr) {
    // A null pointer means a null value. Set_blnIsNull leaves the type alone, so it is set
    // separately.
    Set_blnIsNull(true);
    m_objType = SQL_STRING;
    return;
  }
  std::string strText;
  try {
    strText = chrValue;
  } catch (...) {
    return;
  }
  Store(std::move(strText), SQL_STRING);
}

void DBKField::Set_strValue(bool blnValue) { Store(blnValue ? "1" : "0", DBK_BOOL); }

// Stores the character itself and not its code. A '\0' still gives a text of one byte, because the
// length comes from snprintf and not from a search for the terminator.
void DBKField::Set_strValue(char chrValue) {
  std::string strText;
  if (Format(strText, "%c", chrValue)) Store(std::move(strText), DBK_CHAR);
}

void DBKField::Set_strValue(unsigned char uchrValue) {
  std::string strText;
  if (Format(strText, "%c", uchrValue)) Store(std::move(strText), DBK_UCHAR);
}

void DBKField::Set_strValue(short shtValue) {
  std::string strText;
  if (Format(strText, "%d", shtValue)) Store(std::move(strText), DBK_SHORT);
}

void DBKField::Set_strValue(unsigned short ushtValue) {
  std::string strText;
  if (Format(strText, "%u", ushtValue)) Store(std::move(strText), DBK_USHORT);
}

void DBKField::Set_strValue(int intValue) {
  std::string strText;
  if (Format(strText, "%d", intValue)) Store(std::move(strText), DBK_INT);
}

void DBKField::Set_strValue(unsigned int uintValue) {
  std::string strText;
  if (Format(strText, "%u", uintValue)) Store(std::move(strText), DBK_UINT);
}

void DBKField::Set_strValue(long lngValue) {
  std::string strText;
  if (Format(strText, "%ld", lngValue)) Store(std::move(strText), DBK_LONG);
}

void DBKField::Set_strValue(unsigned long ulngValue) {
  std::string strText;
  if (Format(strText, "%lu", ulngValue)) Store(std::move(strText), DBK_ULONG);
}

// "%f" writes six decimals, so 1.5 is kept as "1.500000".
void DBKField::Set_strValue(float fltValue) {
  std::string strText;
  if (Format(strText, "%f", fltValue)) Store(std::move(strText), DBK_FLOAT);
}

void DBKField::Set_strValue(double dblValue) {
  std::string strText;
  if (Format(strText, "%lf", dblValue)) Store(std::move(strText), DBK_DOUBLE);
}

std::string DBKField::Get_strValue() const { return m_strValue; }
void DBKField::Get_strValue(std::string& strValue) const { strValue = m_strValue; }

// A typed value reads back only as the same type, without widening: a DBK_SHORT field read as int
// gives 0. Only SQL_STRING text may be read as any of the types.
bool DBKField::Readable(DBKFieldType objType) const { return m_objType == objType || m_objType == SQL_STRING; }

// Only the exact text "1" is true; "2" and "true" both read as false.
void DBKField::Get_strValue(bool& blnValue) const { blnValue = Readable(DBK_BOOL) && m_strValue == "1"; }

void DBKField::Get_strValue(char& chrValue) const {
  chrValue = Readable(DBK_CHAR) && !m_strValue.empty() ? m_strValue[0] : '\0';
}

void DBKField::Get_strValue(unsigned char& uchrValue) const {
  uchrValue = Readable(DBK_UCHAR) && !m_strValue.empty() ? static_cast<unsigned char>(m_strValue[0]) : 0;
}

// Null needs no check of its own in the numeric getters: Set_blnIsNull empties the text, and the
// parsers give 0 for empty text.
void DBKField::Get_strValue(short& shtValue) const {
  shtValue = Readable(DBK_SHORT) ? ParseInteger<short>(m_strValue) : static_cast<short>(0);
}

void DBKField::Get_strValue(unsigned short& ushtValue) const {
  ushtValue = Readable(DBK_USHORT) ? ParseInteger<unsigned short>(m_strValue) : static_cast<unsigned short>(0);
}

void DBKField::Get_strValue(int& intValue) const { intValue = Readable(DBK_INT) ? ParseInteger<int>(m_strValue) : 0; }

void DBKField::Get_strValue(unsigned int& uintValue) const {
  uintValue = Readable(DBK_UINT) ? ParseInteger<unsigned int>(m_strValue) : 0;
}

void DBKField::Get_strValue(long& lngValue) const {
  lngValue = Readable(DBK_LONG) ? ParseInteger<long>(m_strValue) : 0;
}

void DBKField::Get_strValue(unsigned long& ulngValue) const {
  ulngValue = Readable(DBK_ULONG) ? ParseInteger<unsigned long>(m_strValue) : 0;
}

void DBKField::Get_strValue(float& fltValue) const {
  fltValue = Readable(DBK_FLOAT) ? ParseReal<float>(m_strValue) : 0.0f;
}

void DBKField::Get_strValue(double& dblValue) const {
  dblValue = Readable(DBK_DOUBLE) ? ParseReal<double>(m_strValue) : 0.0;
}

}  // namespace DBK
