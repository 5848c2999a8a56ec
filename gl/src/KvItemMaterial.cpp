/*
 * Sets the OpenGL state that primitives draw with. A surface or curve pass picks the highlight or
 * the diffuse colour, sets the material through ApplyMaterial and sets the current colour last;
 * vertices follow through Vertex. The colour reaches ambient and diffuse only while
 * GL_COLOR_MATERIAL is enabled, which these functions leave to the caller.
 */
#include "KvItemMaterial.h"

#include <algorithm>

#include "kvplatform/win32.h"
// after the layer's headers
#include <GL/gl.h>

namespace KV {
namespace KvOpenGL {

namespace {

const float SELECTED_SURFACE[4] = {1.0f, 1.0f, 0.0f, 1.0f};
const float SELECTED_CURVE[3] = {1.0f, 0.843137f, 0.0f};

} // namespace

// arrOut must have room for four floats; alpha goes last.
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

// Selection replaces the colour alone: shininess and specular still come from the item's material.
void UseSurfaceColor(bool blnSelected, const KvCore::KvMaterial& objSurface)
{
    float arrColor[4];
    if (blnSelected)
        std::copy(SELECTED_SURFACE, SELECTED_SURFACE + 4, arrColor);
    else
        UnitColor(objSurface.m_objDiffuse, arrColor);
    ApplyMaterial(objSurface.m_sngShininess, objSurface.m_objSpecular);
    glColor4fv(arrColor);
}

void UseCurveColor(bool blnSelected, const KvCore::KvMaterial& objCurve, float sngShininess)
{
    // The fourth float stays unset while selected, which does no harm because glColor3fv reads
    // three and sets alpha to 1.
    float arrColor[4];
    if (blnSelected)
        std::copy(SELECTED_CURVE, SELECTED_CURVE + 3, arrColor);
    else
        UnitColor(objCurve.m_objDiffuse, arrColor);
    ApplyMaterial(sngShininess, objCurve.m_objSpecular);
    glColor3fv(arrColor);
}

void Vertex(const KvCore::KvPoint3DF& objPoint)
{
    glVertex3f(static_cast<float>(objPoint.x), static_cast<float>(objPoint.y), static_cast<float>(objPoint.z));
}

} // namespace KvOpenGL
} // namespace KV
