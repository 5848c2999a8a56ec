#pragma once
// WGL: OpenGL contexts on window and memory DCs, pixel formats and buffer swaps. OpenGL and GLU themselves are Mesa's <GL/gl.h> and <GL/glu.h>.

#include "kvplatform/types.h"
