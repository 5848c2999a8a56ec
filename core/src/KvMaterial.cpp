/*
 * Holds surface shading values, starting with shininess 5 and both colours at 255 in all four
 * components.
 */
#include "kvcore/KvMaterial.h"

namespace KV {
namespace KvCore {

KvMaterial::KvMaterial() : m_sngShininess(5.0f), m_objDiffuse(255, 255, 255, 255), m_objSpecular(255, 255, 255, 255) {}

KvMaterial::KvMaterial(const KvMaterial&) = default;
KvMaterial& KvMaterial::operator=(const KvMaterial&) = default;

KvMaterial::~KvMaterial() = default;

} // namespace KvCore
} // namespace KV
