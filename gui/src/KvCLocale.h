#pragma once
// Cell texts are numbers in the C locale, whatever locale a program sets:
// "2.5" reads and writes the same everywhere.

#include <locale.h>

namespace KV {
namespace KvGui {

// Made once for the process; null only when the C library cannot make one.
inline locale_t CLocale()
{
    static const locale_t s_objLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return s_objLocale;
}

} // namespace KvGui
} // namespace KV
