/*
 * Holds one value of varying type: a tag names the type, a byte buffer holds numbers and pointers,
 * and text has a string of its own. Constructors and assignments set tag and value together, and
 * readers trust the tag to interpret the bytes, so the two must never disagree. Save writes the
 * tag's name and then the data; Load reads the tag first, because it decides how the data is read.
 * Pointers are stored without ownership.
 */
#include "kvcore/KvVariant.h"

#include <cerrno>
#include <cstdlib>

#include "kelbase/KelElementVal.h"
#include "kvcore/KvObject.h"

namespace KV {
namespace KvCore {

namespace {

const std::string s_strType("m_varType");
const std::string s_strData("m_varData");

// Goes by type, not by width: a long is not wide here, even on platforms where it has 64 bits.
template <class T>
constexpr bool kWide = std::is_same_v<T, long long> || std::is_same_v<T, unsigned long long>;

// The 64-bit integers as decimal text (the archive has no 64-bit rows): 1,
// 0 when the text is missing, -1 for a text that is not a number in range.
template <class T>
int ParseWide(const std::string& strText, T& objValue)
{
    const char* szText = strText.c_str();
    char* ptrEnd = nullptr;
    // The parse functions set errno on overflow but never reset it, so an old ERANGE would make a
    // good number fail below.
    errno = 0;
    T objParsed;
    if constexpr (std::is_signed_v<T>) {
        objParsed = std::strtoll(szText, &ptrEnd, 10);
    } else {
        // strtoull would take "-1" as the largest value.
        if (strText.find('-') != std::string::npos)
            return -1;
        objParsed = std::strtoull(szText, &ptrEnd, 10);
    }
    // Rejects text without digits, text with something after the number, and values out of range.
    // "42" passes, "12x" stops at the x, and "9223372036854775808" is one too large for a signed
    // value. The caller's value is not touched on failure.
    if (ptrEnd == szText || *ptrEnd != '\0' || errno == ERANGE)
        return -1;
    objValue = objParsed;
    return 1;
}

} // namespace

// Sets the tag and the base members, then clears the bytes, so it has to run before a value is
// stored.
void KvVariant::init(KvVarType varType)
{
    m_strType = "KvVariant";
    m_objType = KEL::KEL_BASE;
    m_varType = varType;
    clearBytes();
}

// The order matters: storing first would lose the value when init clears the bytes.
template <class T>
void KvVariant::construct(KvVarType varType, const T& objValue)
{
    init(varType);
    store(objValue);
}

// T must be the type the tag stands for, since the bytes are read as a T without any check.
// SaveData makes that choice.
template <class T>
int KvVariant::saveAs(KEL::KelElement* ptrElement)
{
    T objValue = readAs<T>();
    if constexpr (kWide<T>) {
        std::string strText = std::to_string(objValue);
        return KEL::SetElementVal(ptrElement, s_strData, strText, false);
    } else {
        return KEL::SetElementVal(ptrElement, s_strData, objValue, false);
    }
}

template <class T>
int KvVariant::loadAs(KEL::KelElement* ptrElement)
{
    // Starts from the value already held. For an object pointer this is what hands the existing
    // object to GetElementVal to be filled.
    T objValue = readAs<T>();
    int intResult;
    if constexpr (kWide<T>) {
        std::string strText;
        intResult = KEL::GetElementVal(ptrElement, s_strData, strText);
        // Only text that was found is parsed, so a missing element keeps its own result code and
        // is not reported as a bad number.
        if (intResult == 1)
            intResult = ParseWide(strText, objValue);
    } else {
        intResult = KEL::GetElementVal(ptrElement, s_strData, objValue);
    }
    // On any other result the old value stays, although Load has already changed the tag.
    if (intResult == 1)
        store(objValue);
    return intResult;
}

KvVariant::KvVariant() : KelBase()
{
    init(VarUnknown);
}

// In each of these constructors the tag is paired with the parameter type by hand. A wrong pair
// would compile, but later reads would take the bytes as another type.
KvVariant::KvVariant(char chrValue) : KelBase() { construct(CppChar, chrValue); }
KvVariant::KvVariant(unsigned char uchrValue) : KelBase() { construct(CppUChar, uchrValue); }
KvVariant::KvVariant(short shtValue) : KelBase() { construct(CppShort, shtValue); }
KvVariant::KvVariant(unsigned short ushtValue) : KelBase() { construct(CppUShort, ushtValue); }
KvVariant::KvVariant(long lngValue) : KelBase() { construct(CppLong, lngValue); }
KvVariant::KvVariant(unsigned long ulngValue) : KelBase() { construct(CppULong, ulngValue); }
KvVariant::KvVariant(long long llngValue) : KelBase() { construct(CppLongLong, llngValue); }
KvVariant::KvVariant(unsigned long long ullngValue) : KelBase() { construct(CppULongLong, ullngValue); }
KvVariant::KvVariant(float sngValue) : KelBase() { construct(CppFloat, sngValue); }
KvVariant::KvVariant(double dblValue) : KelBase() { construct(CppDouble, dblValue); }
// Keeps the address only; the object has to outlive any use of it through this variant.
KvVariant::KvVariant(KvObject* ptrObject) : KelBase() { construct(KvObjPtr, ptrObject); }
KvVariant::KvVariant(void* ptrVoid) : KelBase() { construct(VoidObjPtr, ptrVoid); }

// Text goes into its own string, and the byte buffer is left cleared.
KvVariant::KvVariant(const std::string& strValue) : KelBase(), m_strData(strValue)
{
    init(CppString);
}

// A copied object pointer refers to the same object as the source; the object is not duplicated.
KvVariant::KvVariant(const KvVariant& objSrc)
    : KelBase(objSrc), m_varType(objSrc.m_varType), m_varData(objSrc.m_varData), m_strData(objSrc.m_strData)
{
    m_strType = "KvVariant";
    m_objType = KEL::KEL_BASE;
}

// Resets tag and bytes but does not delete an object the variant points to.
KvVariant::~KvVariant()
{
    m_strType.clear();
    m_objType = KEL::KEL_BASE;
    m_varType = VarUnknown;
    clearBytes();
}

// The argument's static type picks the tag: 5 gives CppInt, 5L gives CppLong, 5.0 gives CppDouble
// and 'a' gives CppChar. A variant can change type with every assignment.
KvVariant& KvVariant::operator=(KvObject* const& ptrObject) { return assign(KvObjPtr, ptrObject); }
KvVariant& KvVariant::operator=(void* const& ptrVoid) { return assign(VoidObjPtr, ptrVoid); }
KvVariant& KvVariant::operator=(const char& chrValue) { return assign(CppChar, chrValue); }
KvVariant& KvVariant::operator=(const unsigned char& uchrValue) { return assign(CppUChar, uchrValue); }
KvVariant& KvVariant::operator=(const short& shtValue) { return assign(CppShort, shtValue); }
KvVariant& KvVariant::operator=(const unsigned short& ushtValue) { return assign(CppUShort, ushtValue); }
KvVariant& KvVariant::operator=(const int& intValue) { return assign(CppInt, intValue); }
KvVariant& KvVariant::operator=(const unsigned int& uintValue) { return assign(CppUInt, uintValue); }
KvVariant& KvVariant::operator=(const long& lngValue) { return assign(CppLong, lngValue); }
KvVariant& KvVariant::operator=(const unsigned long& ulngValue) { return assign(CppULong, ulngValue); }
KvVariant& KvVariant::operator=(const float& sngValue) { return assign(CppFloat, sngValue); }
KvVariant& KvVariant::operator=(const double& dblValue) { return assign(CppDouble, dblValue); }
KvVariant& KvVariant::operator=(const long long& llngValue) { return assign(CppLongLong, llngValue); }
KvVariant& KvVariant::operator=(const unsigned long long& ullngValue) { return assign(CppULongLong, ullngValue); }

// The byte buffer keeps its former contents; with the tag at CppString, saving and loading use
// only the text.
KvVariant& KvVariant::operator=(const std::string& strValue)
{
    m_varType = CppString;
    m_strData = strValue;
    return *this;
}

// Takes over tag, bytes and text and leaves the KelBase members as they are. Assigning a variant
// to itself changes nothing, so no check is made.
KvVariant& KvVariant::operator=(const KvVariant& objSrc)
{
    m_varType = objSrc.GetVarType();
    m_varData = objSrc.GetVarData();
    m_strData = objSrc.m_strData;
    return *this;
}

// The results of base, tag and data are combined, so one failing step does not stop the later ones
// from being written.
int KvVariant::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    std::string strVarType;
    // Stored as a name rather than a number, so archives do not depend on the order of the enum's
    // values.
    KEL::enumToString(m_varType, strVarType);
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, s_strType, strVarType, false));
    return KEL::CombineResult(intResult, SaveData(ptrElement));
}

int KvVariant::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Load(ptrElement, strName);
    std::string strVarType;
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, s_strType, strVarType));
    // Must be taken before the next line replaces the tag. If the variant held the int 7 and the
    // archive says KvObjPtr, the 7 would otherwise be used as an object's address; clearing the
    // bytes makes it a null pointer instead.
    const KvVarType varTypeBefore = m_varType;
    KEL::stringToEnum(strVarType, m_varType);
    // Only a variant that held an object pointer points to an object; any
    // other variant's bytes are no pointer, so it loads into no object.
    if (m_varType == KvObjPtr && varTypeBefore != KvObjPtr)
        clearBytes();
    return KEL::CombineResult(intResult, LoadData(ptrElement));
}

// "m_varData" as the tag's type; a text variant saves its text, an untyped
// pointer nothing. An object pointer writes its object's type attributes.
int KvVariant::SaveData(KEL::KelElement* ptrElement)
{
    // Each tag needs a case here and a matching one in LoadData. A tag without a case writes
    // nothing and still reports 1.
    switch (m_varType) {
    case CppChar: return saveAs<char>(ptrElement);
    case CppUChar: return saveAs<unsigned char>(ptrElement);
    case CppShort: return saveAs<short>(ptrElement);
    case CppUShort: return saveAs<unsigned short>(ptrElement);
    case CppInt: return saveAs<int>(ptrElement);
    case CppUInt: return saveAs<unsigned int>(ptrElement);
    case CppLong: return saveAs<long>(ptrElement);
    case CppULong: return saveAs<unsigned long>(ptrElement);
    case CppLongLong: return saveAs<long long>(ptrElement);
    case CppULongLong: return saveAs<unsigned long long>(ptrElement);
    case CppFloat: return saveAs<float>(ptrElement);
    case CppDouble: return saveAs<double>(ptrElement);
    case KvObjPtr: return saveAs<KvObject*>(ptrElement);
    // Text does not pass through saveAs, since it lies in m_strData and not in the bytes.
    case CppString: return KEL::SetElementVal(ptrElement, s_strData, m_strData, false);
    default: return 1;
    }
}

// An object pointer loads the object it already points to; a null pointer
// loads nothing (0).
int KvVariant::LoadData(KEL::KelElement* ptrElement)
{
    // Uses the tag Load has just read, so the type comes from the archive, not from what the
    // variant held before.
    switch (m_varType) {
    case CppChar: return loadAs<char>(ptrElement);
    case CppUChar: return loadAs<unsigned char>(ptrElement);
    case CppShort: return loadAs<short>(ptrElement);
    case CppUShort: return loadAs<unsigned short>(ptrElement);
    case CppInt: return loadAs<int>(ptrElement);
    case CppUInt: return loadAs<unsigned int>(ptrElement);
    case CppLong: return loadAs<long>(ptrElement);
    case CppULong: return loadAs<unsigned long>(ptrElement);
    case CppLongLong: return loadAs<long long>(ptrElement);
    case CppULongLong: return loadAs<unsigned long long>(ptrElement);
    case CppFloat: return loadAs<float>(ptrElement);
    case CppDouble: return loadAs<double>(ptrElement);
    case KvObjPtr: return loadAs<KvObject*>(ptrElement);
    // Reads straight into m_strData, without the temporary value that loadAs uses.
    case CppString: return KEL::GetElementVal(ptrElement, s_strData, m_strData);
    // VarUnknown and VoidObjPtr have no saved data, so reading none counts as success.
    default: return 1;
    }
}

} // namespace KvCore
} // namespace KV
