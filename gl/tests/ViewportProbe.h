/*
 * Derives from the real viewport and republishes inherited members through using-declarations,
 * constructors included, so a test can arrange and inspect the same state that the viewport's own
 * methods work on.
 */
#pragma once
// A viewport whose state the tests read and set directly.

#include "kvgl/GM_Grid.h"
#include "kvgl/KvSelItemMenu.h"
#include "kvgl/KvViewport.h"

namespace kvgltest {

class ViewportProbe : public KV::KvOpenGL::KvViewport {
public:
    using KvViewport::KvViewport;
    using KvViewport::NormalizeAngle;
    using KvViewport::m_blnCameraKey;
    using KvViewport::m_objMousePos;
    using KvViewport::m_ptrFloatingDialog;
    using KvViewport::m_ptrGridXY;
    using KvViewport::m_ptrGridXZ;
    using KvViewport::m_ptrGridYZ;
    using KvViewport::m_ptrSelItemMenu;
    using KvViewport::m_ptrViewportMenu;

    // Returns a reference, so writing through it changes the viewport's current viewpoint in
    // place.
    KV::KvOpenGL::KvViewpoint& View() { return m_objCurrViewpoint; }
};

} // namespace kvgltest
