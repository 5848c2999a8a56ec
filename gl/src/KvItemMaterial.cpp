#include "KvItemMaterial.h"

#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

namespace KV {
namespace KvOpenGL {

void UnitColor(const KvCore::KvColor& objColor, float* arrOut)
{
    arrOut[0] = objColor.UnitRed();
    arrOut[1] = objColor.UnitGreen();
    arrOut[2] = objColor.UnitBlue();
    arrOut[3] = objColor.UnitAlpha();
}

void ApplyMaterial(float sngShininess, const KvCore::KvColor& objSpecular)
{
    float arrSpecular[4];
    UnitColor(objSpecular, arrSpecular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, sngShininess);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, arrSpecular);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

} // namespace KvOpenGL
} // namespace KV
