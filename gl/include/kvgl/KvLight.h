#pragma once

#include "kvgl/KvCadObject.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// A light of the scene; the viewport lights the scene itself.
class KVGL_EXPORT KvLight : public KvCadObject {
public:
    explicit KvLight(KvCore::KvObject* ptrParent = nullptr) : KvCadObject(ptrParent) {}
    KvLight(const KvLight& objSrc) = default;
    KvLight& operator=(const KvLight& objSrc) = default;
    ~KvLight() override = default;
};

} // namespace KvOpenGL
} // namespace KV
