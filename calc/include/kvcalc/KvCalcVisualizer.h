#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kvcalc/kvcalc_export.h"
#include "kvgui/KvDialog.h"

namespace KV {
namespace KvGui {
class KvButton;
class KvGridView;
class KvLabel;
class KvSimpleTextEdit;
class KvTabBar;
class KvTabPage;
}
namespace KvCalc {

class KvCellData;

// A dialog window that shows how the formula engine sees one cell: its
// formula, tokens, queue and value. The cell is not owned; its sheet takes
// it away before the cell goes.
//
// The analysis uses the cell's own evaluator, so it runs on the thread of
// the sheet (the evaluator's owner); the results go to the visualiser's own
// thread by value, where its widgets change. EVALUATE asks the sheet's
// thread without waiting for it.
class KVCALC_EXPORT KvCalcVisualizer : public KvGui::KvDialog {
public:
    explicit KvCalcVisualizer(KvCore::KvObject* ptrParent = nullptr);
    // The dialog owns its widgets: a copy would delete them twice.
    KvCalcVisualizer(const KvCalcVisualizer& objSrc) = delete;
    KvCalcVisualizer& operator=(const KvCalcVisualizer& objSrc) = delete;
    ~KvCalcVisualizer() override;

    // Stores the cell only: nothing is refreshed. Called on the sheet's
    // thread, which also becomes the thread EVALUATE asks.
    void Set_ptrCell(KvCellData* ptrCell);
    KvCellData* Get_ptrCell() const { return m_ptrCell; }

    void InitializeControls() override;
    void InitializeActions() override;

    // The analysis of the cell (nothing without one): on the sheet's thread
    // at once, from the visualiser's own thread handed to the sheet's.
    void OnEvaluate_Clicked();
    void OnHide_Clicked();
    void OnShow_Clicked();
    void OnSaveVar_Clicked();

    KvGui::KvSimpleTextEdit* GetFormulaField() { return m_ptrFormulaEdit; }
    KvGui::KvSimpleTextEdit* GetAnswerField() { return m_ptrAnswerEdit; }
    KvGui::KvTabBar* GetTabBar() { return m_ptrTabBar; }
    KvGui::KvGridView* GetVariablesGrid() { return m_ptrVariablesGrid; }
    KvGui::KvGridView* GetTokenGrid() { return m_ptrTokenGrid; }
    KvGui::KvGridView* GetQueueGrid() { return m_ptrQueueGrid; }

protected:
    // What an analysis found, carried by value to the visualiser's thread.
    struct Analysis {
        std::string strFormula;
        bool blnTokens = false;
        std::vector<std::pair<std::string, std::string>> vecTokens;
        bool blnQueue = false;
        std::vector<std::pair<std::string, std::string>> vecQueue;
        std::string strAnswer;
    };
    // Runs on the sheet's thread.
    void Analyse();
    // Runs on the visualiser's thread.
    void ShowAnalysis(const Analysis& objAnalysis);

    KvCellData* m_ptrCell;
    KvGui::KvSimpleTextEdit* m_ptrFormulaEdit;
    KvGui::KvSimpleTextEdit* m_ptrAnswerEdit;
    KvGui::KvLabel* m_ptrAnswerLabel;
    KvGui::KvButton* m_ptrEvaluateButton;
    KvGui::KvButton* m_ptrHideButton;
    KvGui::KvTabBar* m_ptrTabBar;
    KvGui::KvTabPage* m_ptrVariablesPage;
    KvGui::KvTabPage* m_ptrTokensPage;
    KvGui::KvTabPage* m_ptrQueuePage;
    KvGui::KvGridView* m_ptrVariablesGrid;
    KvGui::KvButton* m_ptrSaveVarsButton;
    KvGui::KvGridView* m_ptrTokenGrid;
    KvGui::KvGridView* m_ptrQueueGrid;

private:
    // Cleared by the destructor: work handed to the sheet's thread after
    // the visualiser went does nothing.
    std::shared_ptr<std::atomic<bool>> m_ptrAlive;
    // The loop of the window that shows the cell's sheet, learnt when a cell
    // is set: a click on EVALUATE hands its work there without reading the
    // cell pointer, which that thread changes. Null while no window shows
    // the sheet.
    std::atomic<KvCore::KvEventManager*> m_ptrSheetManager;
};

} // namespace KvCalc
} // namespace KV
