#pragma once
// The GL material of the primitives' surface and curve passes.

#include "kvcore/KvColor.h"
#include "kvcore/KvMaterial.h"

namespace KV {
namespace KvOpenGL {

// The four unit floats of a colour.
void UnitColor(const KvCore::KvColor& objColor, float* arrOut);
// Shininess and specular colour on both faces, colour tracking ambient and
// diffuse; the current colour itself is the caller's.
void ApplyMaterial(float sngShininess, const KvCore::KvColor& objSpecular);

} // namespace KvOpenGL
} // namespace KV
