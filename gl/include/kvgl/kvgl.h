#pragma once
// Every public header of kvgl.

#include "kvgl/KvHitRecord.h"
#include "kvgl/KvOpenGLMath.h"
#include "kvgl/KvOpenGLWidget.h"
#include "kvgl/KvOriginType.h"
#include "kvgl/KvPlaneType.h"
#include "kvgl/KvProjectionMode.h"
#include "kvgl/KvRenderMode.h"
#include "kvgl/KvViewpoint.h"
