#pragma once

#include "kelbase/KelBase.h"
#include "kvcore/KvColor.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Surface of a 3-D object: shininess, ambient-and-diffuse colour, specular
// colour. It archives only its base part.
class KVCORE_EXPORT KvMaterial : public KEL::KelBase {
public:
    // Shininess 5, both colours opaque white.
    KvMaterial();
    KvMaterial(const KvMaterial& objSrc);
    KvMaterial& operator=(const KvMaterial& objSrc);
    ~KvMaterial() override;

    float m_sngShininess;
    KvColor m_objDiffuse;
    KvColor m_objSpecular;
};

} // namespace KvCore
} // namespace KV
