/*
 * Shows how a cell's formula is split into tokens, compiled into a queue and evaluated, with the
 * work divided between two threads. A click on the dialog's thread is posted to the sheet's event
 * manager, where Analyse runs the cell's own evaluator and gathers the results as plain text. That
 * copy is posted back to the dialog's event manager, and ShowAnalysis fills the widgets from it.
 * Set_ptrCell must have met a cell whose sheet has an event manager before clicks can be handed
 * over; until then they are analysed on the calling thread. Posted work shares a flag with the
 * dialog and does nothing once the destructor has cleared it.
 */
#include "kvcalc/KvCalcVisualizer.h"

#include "KvFormatFixed.h"
#include "KvPropertyWidgets.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"
#include "kvcalc/KvToken.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvEventManager.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"

namespace KV {
namespace KvCalc {

using KvCore::KvRectI;

namespace {

KvCore::KvBrush SolidBrush(int intRed, int intGreen, int intBlue)
{
    return KvCore::KvBrush(KvCore::KvColor(intRed, intGreen, intBlue, 255), KvCore::SolidPattern);
}

// A grid of name and text rows; a failed step leaves one empty row.
void FillGrid(KvGui::KvGridView* ptrGrid, const std::vector<std::pair<std::string, std::string>>& vecRows)
{
    // Sized first, since the rows are then written by index: three tokens give rows 0 to 2, and
    // none remain from a longer formula.
    ptrGrid->Resize(static_cast<long>(vecRows.size()), 2);
    ptrGrid->SetColumnWidth(0, 250);
    ptrGrid->SetColumnWidth(1, 150);
    for (size_t i = 0; i < vecRows.size(); ++i) {
        ptrGrid->SetText(static_cast<long>(i), 0, vecRows[i].first);
        ptrGrid->SetText(static_cast<long>(i), 1, vecRows[i].second);
    }
}

} // namespace

KvCalcVisualizer::KvCalcVisualizer(KvCore::KvObject* ptrParent)
    : KvGui::KvDialog(ptrParent), m_ptrCell(nullptr), m_ptrFormulaEdit(nullptr), m_ptrAnswerEdit(nullptr),
      m_ptrAnswerLabel(nullptr), m_ptrEvaluateButton(nullptr), m_ptrHideButton(nullptr), m_ptrTabBar(nullptr),
      m_ptrVariablesPage(nullptr), m_ptrTokensPage(nullptr), m_ptrQueuePage(nullptr), m_ptrVariablesGrid(nullptr),
      m_ptrSaveVarsButton(nullptr), m_ptrTokenGrid(nullptr), m_ptrQueueGrid(nullptr),
      m_ptrAlive(std::make_shared<std::atomic<bool>>(true)), m_ptrSheetManager(nullptr)
{
    m_strType = "KvCalcVisualizer";
    KvGui::KvDialog::Set_objFrame(KvRectI(0, 600, 0, 800));
    Set_blnDrawFrameText(false);
    Set_objBackBrush(SolidBrush(100, 150, 255));
    InitializeDialog();
    PostPaint();
}

KvCalcVisualizer::~KvCalcVisualizer()
{
    // Cleared before anything is torn down, so posted work that starts from here on returns
    // without touching the dialog.
    m_ptrAlive->store(false);
    // The loop may still paint the widgets: it ends before they go. The
    // pages and their contents are no sub-widgets of the dialog.
    EndLoop();
    // Each page is emptied before the tab bar gives up its pages, and the tab bar itself goes last
    // with the dialog's other sub-widgets. The pointers are null if the controls were never
    // created.
    for (KvGui::KvTabPage* ptrPage : {m_ptrVariablesPage, m_ptrTokensPage, m_ptrQueuePage}) {
        if (ptrPage)
            ptrPage->DeleteAllSubWidgets();
    }
    if (m_ptrTabBar)
        m_ptrTabBar->RemoveAllTabPages();
    DeleteAllSubWidgets();
}

void KvCalcVisualizer::InitializeControls()
{
    // Rectangles are given as left, right, top, bottom: EVALUATE at (425, 575, 200, 250) has its
    // centre at x 500, y 225.
    m_ptrFormulaEdit = AddDialogWidget<KvGui::KvSimpleTextEdit>(*this, KvRectI(25, 575, 50, 175), nullptr);
    m_ptrFormulaEdit->Set_objBackBrush(SolidBrush(255, 255, 255));
    m_ptrAnswerLabel = AddDialogWidget<KvGui::KvLabel>(*this, KvRectI(25, 100, 225, 250), "ANSWER");
    m_ptrAnswerEdit = AddDialogWidget<KvGui::KvSimpleTextEdit>(*this, KvRectI(125, 400, 225, 250), "0.0");
    m_ptrAnswerEdit->Set_objBackBrush(SolidBrush(200, 200, 200));
    m_ptrEvaluateButton = AddDialogWidget<KvGui::KvButton>(*this, KvRectI(425, 575, 200, 250), "EVALUATE");
    m_ptrHideButton = AddDialogWidget<KvGui::KvButton>(*this, KvRectI(425, 575, 0, 50), "HIDE");
    m_ptrTabBar = AddDialogWidget<KvGui::KvTabBar>(*this, KvRectI(25, 575, 275, 775), nullptr);
    m_ptrTabBar->Set_intTabWidth(150);
    // Holds the addresses of the members, so the loop sets the members themselves. Both arrays
    // must keep the same order, as page and name are paired by index.
    KvGui::KvTabPage** arrPages[] = {&m_ptrVariablesPage, &m_ptrTokensPage, &m_ptrQueuePage};
    const char* arrNames[] = {"VARIABLES", "TOKENS", "RPN"};
    for (int i = 0; i < 3; ++i) {
        *arrPages[i] = new KvGui::KvTabPage(m_ptrTabBar);
        (*arrPages[i])->Set_strText(arrNames[i]);
        (*arrPages[i])->SetVisible(true);
        m_ptrTabBar->AddTabPage(*arrPages[i]);
    }
    m_ptrSaveVarsButton = new KvGui::KvButton(m_ptrVariablesPage);
    m_ptrSaveVarsButton->Set_objFrame(KvRectI(25, 150, 25, 75));
    m_ptrSaveVarsButton->Set_strText("SAVE VARS");
    m_ptrVariablesPage->AddSubWidget(m_ptrSaveVarsButton);
    m_ptrVariablesGrid = new KvGui::KvGridView(m_ptrVariablesPage);
    m_ptrVariablesGrid->Set_objFrame(KvRectI(25, 525, 100, 425));
    // Row 0 becomes the fixed heading, which leaves ten rows below it.
    m_ptrVariablesGrid->Resize(11, 2);
    m_ptrVariablesGrid->SetColumnWidth(0, 200);
    m_ptrVariablesGrid->SetColumnWidth(1, 150);
    m_ptrVariablesGrid->Set_intNumFixedRows(1);
    m_ptrVariablesGrid->SetText(0, 0, "Name");
    m_ptrVariablesGrid->SetText(0, 1, "Value");
    m_ptrVariablesGrid->Update();
    m_ptrVariablesPage->AddSubWidget(m_ptrVariablesGrid);
    m_ptrTokenGrid = new KvGui::KvGridView(m_ptrTokensPage);
    m_ptrTokenGrid->Set_objFrame(KvRectI(25, 525, 25, 425));
    m_ptrTokensPage->AddSubWidget(m_ptrTokenGrid);
    m_ptrQueueGrid = new KvGui::KvGridView(m_ptrQueuePage);
    m_ptrQueueGrid->Set_objFrame(KvRectI(25, 525, 25, 425));
    m_ptrQueuePage->AddSubWidget(m_ptrQueueGrid);
}

// Needs the buttons, so InitializeControls has to run first.
void KvCalcVisualizer::InitializeActions()
{
    m_ptrEvaluateButton->m_sigClicked.SlotConnect(this, &KvCalcVisualizer::OnEvaluate_Clicked);
    m_ptrHideButton->m_sigClicked.SlotConnect(this, &KvCalcVisualizer::OnHide_Clicked);
}

// Keeps a plain pointer to the cell and learns the sheet's event manager through the cell's
// evaluator. The manager is stored atomically because a click reads it on the dialog's thread.
void KvCalcVisualizer::Set_ptrCell(KvCellData* ptrCell)
{
    m_ptrCell = ptrCell;
    // A cleared cell keeps the thread last learnt: a click meanwhile still
    // goes to the thread that owns the pointer.
    KvSheetView* ptrSheet = ptrCell ? dynamic_cast<KvSheetView*>(ptrCell->m_objEvaluator.Get_ptrSheet()) : nullptr;
    if (KvCore::KvEventManager* ptrManager = ptrSheet ? ptrSheet->GetEventManager() : nullptr)
        m_ptrSheetManager.store(ptrManager);
}

// A call from a thread other than the window's own analyses at once. On the window's thread the
// work is posted to the sheet, so the method can return before any result exists.
void KvCalcVisualizer::OnEvaluate_Clicked()
{
    const bool blnOwnThread = GetWindowThreadProcessId(Get_winID(), nullptr) == GetCurrentThreadId();
    if (!blnOwnThread) {
        Analyse();
        return;
    }
    // A click: the sheet's thread analyses when it gets to it. A sheet that
    // no window shows has no thread of its own to ask.
    KvCore::KvEventManager* ptrManager = m_ptrSheetManager.load();
    if (!ptrManager) {
        Analyse();
        return;
    }
    // The work holds its own reference to the flag, so the flag can still be read after the dialog
    // is gone; "this" is used only after that check.
    std::shared_ptr<std::atomic<bool>> ptrAlive = m_ptrAlive;
    ptrManager->PostWork([this, ptrAlive] {
        if (ptrAlive->load())
            Analyse();
    });
}

// Reads the cell when it runs, not when the click came, so a cell chosen in between is the one
// analysed. With no cell the widgets keep their contents.
void KvCalcVisualizer::Analyse()
{
    if (!m_ptrCell)
        return;
    KvFunctionEvaluator& objEval = m_ptrCell->m_objEvaluator;
    Analysis objAnalysis;
    const std::string& strFormula = m_ptrCell->m_strFormula;
    // Only a formula starting with '=' is analysed as such; for anything else the cell's data text
    // is used.
    objAnalysis.strFormula = (!strFormula.empty() && strFormula[0] == '=') ? strFormula : m_ptrCell->m_strData;
    // This is the cell's own evaluator, so the expression stays set in it. KvCellData::Evaluate
    // compares that expression with its formula before it reuses the compiled queue.
    objEval.Set_strExpression(objAnalysis.strFormula);
    objAnalysis.blnTokens = objEval.TokenizeExpression() == 1;
    if (objAnalysis.blnTokens) {
        // Copied as text, because the evaluator belongs to the cell and may run again before the
        // dialog shows the result.
        for (unsigned int i = 0; i < objEval.Get_TokenCount(); ++i) {
            const KvToken* ptrToken = objEval.Get_Token(static_cast<int>(i));
            objAnalysis.vecTokens.emplace_back(TokenTypeToString(ptrToken->m_type), ptrToken->m_strText);
        }
    }
    // Works on the tokens made just above, so the order matters. It is called even if tokenizing
    // failed, and its units are read only when it returns 1.
    objAnalysis.blnQueue = objEval.CompileExistingTokens() == 1;
    if (objAnalysis.blnQueue) {
        for (unsigned int i = 0; i < objEval.Get_RPNCount(); ++i) {
            const KvRpnUnit* ptrUnit = objEval.Get_RPNUnit(static_cast<int>(i));
            objAnalysis.vecQueue.emplace_back(TokenTypeToString(ptrUnit->m_type), ptrUnit->m_strText);
        }
    }
    objEval.Evaluate();
    // For "=2*3" the value 6 becomes "6.000000".
    objAnalysis.strAnswer = FormatFixed(objEval.Get_dblCurrValue(), 6, 6);
    std::shared_ptr<std::atomic<bool>> ptrAlive = m_ptrAlive;
    // The results are captured by value, so showing them needs neither the cell nor this call's
    // locals.
    GetEventManager()->PostWork([this, ptrAlive, objAnalysis] {
        if (ptrAlive->load())
            ShowAnalysis(objAnalysis);
    });
}

// Runs as work posted to the dialog's event manager, which keeps widget changes away from the
// sheet's thread.
void KvCalcVisualizer::ShowAnalysis(const Analysis& objAnalysis)
{
    m_ptrFormulaEdit->Set_strText(objAnalysis.strFormula);
    if (objAnalysis.blnTokens) {
        FillGrid(m_ptrTokenGrid, objAnalysis.vecTokens);
    } else {
        // Shrinks the grid to one row, so the tokens of an earlier formula do not stay listed
        // beside the new text.
        m_ptrTokenGrid->Resize(1, 2);
        m_ptrTokenGrid->SetColumnWidth(0, 50);
        m_ptrTokenGrid->SetColumnWidth(1, 50);
    }
    if (objAnalysis.blnQueue)
        FillGrid(m_ptrQueueGrid, objAnalysis.vecQueue);
    m_ptrAnswerEdit->Set_strText(objAnalysis.strAnswer);
    m_ptrTabBar->SetSelTab(1);
    // One repaint is posted after all widgets have their new contents.
    PostPaint();
}

void KvCalcVisualizer::OnHide_Clicked() { Hide(); }

// The analysis arrives later as posted work, so the paint requested here can still show the
// earlier contents; ShowAnalysis asks for another.
void KvCalcVisualizer::OnShow_Clicked()
{
    Show();
    OnEvaluate_Clicked();
    PostPaint();
}

void KvCalcVisualizer::OnSaveVar_Clicked() {}

} // namespace KvCalc
} // namespace KV
