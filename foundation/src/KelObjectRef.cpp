/*
 * Keeps an object's address and its identifier together for pointers that hold both. Two functions
 * store the pair, and the third fills in a missing address from the identifier.
 */
#include "KelObjectRef.h"

#include <cstdio>

#include "kelbase/KelObject.h"

namespace KEL {
namespace ObjectRef {

void Assign(KelObject*& ptrObject, KelGUID128& objGUID, KelObject* ptrSrc)
{
    ptrObject = ptrSrc;
    if (ptrSrc)
        objGUID = ptrSrc->Get_objGUID();
    else
        objGUID.setNull();
}

void Take(KelObject*& ptrObject, KelGUID128& objGUID, KelObject* ptrSrc)
{
    if (!ptrSrc)
        return;
    // Stored before the identifier is read, so the address changes even when that read throws.
    ptrObject = ptrSrc;
    try {
        objGUID = ptrSrc->Get_objGUID();
    } catch (...) {
        std::fputs("Error extracting GUID from object...\n", stdout);
    }
}

KelObject* Resolve(KelObject*& ptrObject, const KelGUID128& objGUID)
{
    if (!ptrObject)
        ptrObject = KelObject::Get_objRefPtr(objGUID);
    return ptrObject;
}

} // namespace ObjectRef
} // namespace KEL
