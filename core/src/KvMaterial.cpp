#include "kvcore/KvMaterial.h"

namespace KV {
namespace KvCore {

KvMaterial::KvMaterial() : m_sngShininess(5.0f), m_objDiffuse(255, 255, 255, 255), m_objSpecular(255, 255, 255, 255) {}

KvMaterial::KvMaterial(const KvMaterial& objSrc)
    : KelBase(objSrc), m_sngShininess(objSrc.m_sngShininess), m_objDiffuse(objSrc.m_objDiffuse), m_objSpecular(objSrc.m_objSpecular)
{
}

KvMaterial& KvMaterial::operator=(const KvMaterial& objSrc)
{
    m_sngShininess = objSrc.m_sngShininess;
    m_objDiffuse = objSrc.m_objDiffuse;
    m_objSpecular = objSrc.m_objSpecular;
    return *this;
}

KvMaterial::~KvMaterial() = default;

} // namespace KvCore
} // namespace KV
