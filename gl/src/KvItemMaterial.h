#pragma once
// The GL material of the primitives' surface and curve passes.

#include "kvcore/KvColor.h"
#include "kvcore/KvMaterial.h"
#include "kvcore/KvPoint3DF.h"

namespace KV {
namespace KvOpenGL {

// The four unit floats of a colour.
void UnitColor(const KvCore::KvColor& objColor, float* arrOut);
// Shininess and specular colour on both faces, colour tracking ambient and
// diffuse; the current colour itself is the caller's.
void ApplyMaterial(float sngShininess, const KvCore::KvColor& objSpecular);
// A surface pass's material and colour (glColor4fv): opaque yellow while
// selected.
void UseSurfaceColor(bool blnSelected, const KvCore::KvMaterial& objSurface);
// A curve pass's material and colour (glColor3fv): gold while selected.
// Curves take the surface material's shininess.
void UseCurveColor(bool blnSelected, const KvCore::KvMaterial& objCurve, float sngShininess);
// A vertex narrowed to floats.
void Vertex(const KvCore::KvPoint3DF& objPoint);

} // namespace KvOpenGL
} // namespace KV
