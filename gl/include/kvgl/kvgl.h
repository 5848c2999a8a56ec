#pragma once
// Every public header of kvgl.

#include "kvgl/GM_Grid.h"
#include "kvgl/KvCadLayer.h"
#include "kvgl/KvCadObject.h"
#include "kvgl/KvHitRecord.h"
#include "kvgl/KvLight.h"
#include "kvgl/KvOpenGLMath.h"
#include "kvgl/KvOpenGLWidget.h"
#include "kvgl/KvOriginType.h"
#include "kvgl/KvPartModel.h"
#include "kvgl/KvPlaneType.h"
#include "kvgl/KvProjectionMode.h"
#include "kvgl/KvRenderMode.h"
#include "kvgl/KvSelItemMenu.h"
#include "kvgl/KvViewpoint.h"
