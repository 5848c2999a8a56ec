#pragma once

#include "kvcore/KvPlane.h"
#include "kvcore/KvPoint3DF.h"
#include "kvgl/KvCadObject.h"
#include "kvgl/KvPlaneType.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// A reference grid: evenly spaced lines from -size to +size in one plane,
// centred on its origin, in the curve material's colour, unlit. Drawn only
// through RenderModelItem (the viewport's own grids), never through the
// render-mode passes, and left out of the scene box unless asked for.
class KVGL_EXPORT GM_Grid : public KvCadObject {
public:
    // More lines than this on either side of the centre draw nothing:
    // a tiny spacing would otherwise stall the paint.
    static constexpr int MAX_LINES_PER_SIDE = 10000;

    GM_Grid();
    GM_Grid(const GM_Grid& objSrc) = default;
    GM_Grid& operator=(const GM_Grid& objSrc) = default;
    ~GM_Grid() override = default;

    void RenderOverlay(const KvViewpoint& objViewpoint) override;
    // Draws the grid with the current GL context; viewpoint and mode are
    // not used. A spacing that is not a positive finite number draws nothing.
    virtual void RenderModelItem(const KvViewpoint& objViewpoint, KvRenderMode objMode);

    KvPlaneType Get_objPlane() const { return m_objPlane; }
    void Set_objPlane(KvPlaneType objPlane);
    KvCore::KvPlane Get_objCustomPlane() const { return m_objCustomPlane; }
    void Set_objCustomPlane(KvCore::KvPlane objPlane);
    double Get_dblSize() const { return m_dblSize; }
    void Set_dblSize(double dblSize);
    double Get_dblDelta() const { return m_dblDelta; }
    void Set_dblDelta(double dblDelta);

private:
    // O the origin, U the plane normal, V the in-plane direction.
    void RenderGrid(KvCore::KvPoint3DF objOrigin, KvCore::KvPoint3DF objNormal, KvCore::KvPoint3DF objDirection);

    KvPlaneType m_objPlane;
    KvCore::KvPlane m_objCustomPlane;
    double m_dblSize;
    double m_dblDelta;
};

} // namespace KvOpenGL
} // namespace KV
