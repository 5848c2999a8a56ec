#pragma once

namespace KV {
namespace KvOpenGL {

// A four-cornered face of a mesh: the indices of its corners in the mesh's
// point list, in drawing order.
struct KvFacet {
    unsigned int m_intP0 = 0;
    unsigned int m_intP1 = 0;
    unsigned int m_intP2 = 0;
    unsigned int m_intP3 = 0;
};

} // namespace KvOpenGL
} // namespace KV
