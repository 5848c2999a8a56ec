#pragma once

#include <cstdint>

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

class KvObject;

// The eight bytes of a variant; every alternative starts at the first byte.
// Read and written through memcpy only, never by naming another alternative.
union KVCORE_EXPORT KvVarData {
    char chrValue;
    unsigned char uchrValue;
    short shtValue;
    unsigned short ushtValue;
    int intValue;
    unsigned int uintValue;
    // The framework's long is 32 bits wide.
    int32_t lngValue;
    uint32_t ulngValue;
    long long llngValue;
    unsigned long long ullngValue;
    float sngValue;
    double dblValue;
    KvObject* ptrObject;
    void* ptrVoid;
    unsigned char arrBytes[8];
};

static_assert(sizeof(KvVarData) == 8, "a variant's value is eight bytes");

} // namespace KvCore
} // namespace KV
