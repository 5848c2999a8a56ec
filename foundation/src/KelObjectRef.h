#pragma once

#include "kelbase/KelGUID128.h"

// The address-and-identifier pair both object pointer kinds keep; each
// function works on a pointer's two members.
namespace KEL {

class KelObject;

namespace ObjectRef {

// A null object clears both; otherwise both are taken from it.
void Assign(KelObject*& ptrObject, KelGUID128& objGUID, KelObject* ptrSrc);
// A null object changes nothing. An identifier that cannot be read is
// reported on stdout and the old one kept.
void Take(KelObject*& ptrObject, KelGUID128& objGUID, KelObject* ptrSrc);
// A null address is looked up in the registry, whatever the identifier.
KelObject* Resolve(KelObject*& ptrObject, const KelGUID128& objGUID);

} // namespace ObjectRef
} // namespace KEL
