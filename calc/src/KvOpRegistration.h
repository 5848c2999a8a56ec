#pragma once

#include <initializer_list>

#include "kvcalc/KvOpBaseFactory.h"

namespace KV {
namespace KvCalc {

// Registers the class under each of its names, one after another; true when
// every name was new. Called by one static initialiser per class.
template <class T>
bool RegisterOperator(std::initializer_list<const char*> lstNames)
{
    bool blnAll = true;
    for (const char* szName : lstNames)
        blnAll = GetOpBaseFactoryPtr()->Register<T>(szName) && blnAll;
    return blnAll;
}

} // namespace KvCalc
} // namespace KV
