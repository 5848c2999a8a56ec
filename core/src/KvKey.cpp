/*
 * Translates key codes and modifier bits into characters for a fixed keyboard layout, and widens
 * byte strings. Letters, digits and keypad codes are computed or indexed by range, while
 * punctuation is searched in a table.
 */
#include "kvcore/KvKey.h"

#include <cstdint>

namespace KV {
namespace KvCore {

namespace {

// Shifted characters of the digit row 0 to 9.
const char s_arrShiftedDigits[] = {')', '!', '@', '#', '$', '%', '^', '&', '*', '('};

struct KvPunctuationKey {
    int intKey;
    char chrPlain;
    char chrShifted;
};

const KvPunctuationKey s_arrPunctuation[] = {
    {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'}, {189, '-', '_'},  {190, '.', '>'},
    {191, '/', '?'}, {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'},
    {222, '\'', '"'},
};

// Keypad 106 to 111: * + , - . /
const char s_arrKeypadOperators[] = {'*', '+', ',', '-', '.', '/'};

// Tested as a mask, so other modifiers may be set as well: 6 & 2 is 2 and counts as shifted.
constexpr int SHIFT_BIT = 2;

} // namespace

// Returns 0 for a key without a character, so callers must test for it before adding the result to
// a text. Key 65 gives 'A' with shift, and 65 - 65 + 97 = 97, 'a', without.
char KvKeyToChar(KvKey objKey, int intModifiers)
{
    const int intKey = static_cast<int>(objKey);
    const bool blnShift = (intModifiers & SHIFT_BIT) != 0;
    if (intKey >= 'A' && intKey <= 'Z')
        return static_cast<char>(blnShift ? intKey : intKey - 'A' + 'a');
    // Key 50 gives '2', or the entry at index 2, '@', with shift.
    if (intKey >= '0' && intKey <= '9')
        return blnShift ? s_arrShiftedDigits[intKey - '0'] : static_cast<char>(intKey);
    // Keypad keys ignore shift: 99 gives '3' either way.
    if (intKey >= 96 && intKey <= 105)
        return static_cast<char>('0' + intKey - 96);
    if (intKey >= 106 && intKey <= 111)
        return s_arrKeypadOperators[intKey - 106];
    if (intKey == 32)
        return ' ';
    for (const KvPunctuationKey& objEntry : s_arrPunctuation) {
        if (objEntry.intKey == intKey)
            return blnShift ? objEntry.chrShifted : objEntry.chrPlain;
    }
    return 0;
}

wchar_t KvKeyToWChar(KvKey objKey, int intModifiers)
{
    return static_cast<wchar_t>(static_cast<unsigned char>(KvKeyToChar(objKey, intModifiers)));
}

int KvStringToWString(std::wstring& strOut, const std::string& strIn)
{
    strOut.clear();
    strOut.reserve(strIn.size());
    for (char chrByte : strIn) {
        // The 16-bit wide character of the design: sign-extended, then cut to 16 bits.
        const uint16_t uintWide = static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(chrByte)));
        // One wide character per byte, with no decoding of multi-byte sequences: 0x41 stays
        // 0x0041, while 0xE9 becomes 0xFFE9.
        strOut.push_back(static_cast<wchar_t>(uintWide));
    }
    return 0;
}

} // namespace KvCore
} // namespace KV
