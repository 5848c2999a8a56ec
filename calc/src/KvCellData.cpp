#include "kvcalc/KvCellData.h"

namespace KV {
namespace KvCalc {

KvCellData::KvCellData(KvCore::KvObject* ptrSheet)
    : KvCore::KvObject(ptrSheet), m_blnVisible(false), m_lngRow(0), m_lngColumn(0), m_objColor(255, 255, 255, 255),
      m_objEvaluator(this, ptrSheet), m_intPassID(0)
{
    m_strType = "KvCellData";
}

KvCellData::~KvCellData() = default;

} // namespace KvCalc
} // namespace KV
