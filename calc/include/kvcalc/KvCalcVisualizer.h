#pragma once

#include "kvgui/KvDialog.h"

namespace KV {
namespace KvCalc {

class KvCellData;

// A dialog window that shows how the formula engine sees one cell. The cell
// is not owned; its sheet takes it away before the cell goes.
class KvCalcVisualizer : public KvGui::KvDialog {
public:
    explicit KvCalcVisualizer(KvCore::KvObject* ptrParent = nullptr);
    // Each visualiser is a window with a thread of its own.
    KvCalcVisualizer(const KvCalcVisualizer& objSrc) = delete;
    KvCalcVisualizer& operator=(const KvCalcVisualizer& objSrc) = delete;
    ~KvCalcVisualizer() override;

    // Stores the cell only: nothing is refreshed.
    void Set_ptrCell(KvCellData* ptrCell) { m_ptrCell = ptrCell; }
    KvCellData* Get_ptrCell() const { return m_ptrCell; }

protected:
    KvCellData* m_ptrCell;
};

} // namespace KvCalc
} // namespace KV
