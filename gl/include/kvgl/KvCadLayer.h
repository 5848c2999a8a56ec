#pragma once

#include "kelbase/KelBase.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// A layer of scene objects; a record without content of its own.
class KVGL_EXPORT KvCadLayer : public KEL::KelBase {
public:
    KvCadLayer() = default;
    KvCadLayer(const KvCadLayer& objSrc) = default;
    KvCadLayer& operator=(const KvCadLayer& objSrc) = default;
    ~KvCadLayer() override = default;
};

} // namespace KvOpenGL
} // namespace KV
