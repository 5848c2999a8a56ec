#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvMenu.h"
#include "kvgui/KvProgressBar.h"
#include "kvgui/KvStatusBar.h"
#include "kvgui/KvToolBar.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// The application main window: a dialog with four slots of its own (central
// widget, main menu, status bar, progress bar) that it lays out at every
// paint, and a list of tool bars that it keeps but neither lays out nor
// paints. Closing its native window ends the process.
//
// Replacing or clearing a slot, removing a tool bar or clearing the list
// destroys the object; the destructor destroys none of them. The slots are
// painted, not hit-tested: widgets that take input are also sub-widgets.
class KVGUI_EXPORT KvMainWindow : public KvDialog {
public:
    explicit KvMainWindow(KvCore::KvObject* ptrParent = nullptr);
    // The copy refers to the same slot objects and tool bars.
    KvMainWindow(const KvMainWindow& objSrc) = default;
    KvMainWindow& operator=(const KvMainWindow& objSrc) = default;
    // Ends the window's loop first: it paints through this class.
    ~KvMainWindow() override;

    // 1: the window takes every event and does nothing with it.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // The frame and its sub-widgets, then the menu along the top 25 pixels,
    // the central widget between the bands, the status bar in the left half
    // and the progress bar in the right half of the bottom 25 pixels.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    // Null: nothing. The same object: kept. Another: the old one destroyed.
    void SetCentralWidget(KvCore::KvWidget* ptrWidget);
    void SetMainMenu(KvMenu* ptrMenu);
    void SetStatusBar(KvStatusBar* ptrStatusBar);
    void SetProgressBar(KvProgressBar* ptrProgressBar);
    KvCore::KvWidget* GetCentralWidget() const { return m_ptrCentralWidget; }
    KvMenu* GetMainMenu() const { return m_ptrMainMenu; }
    KvStatusBar* GetStatusBar() const { return m_ptrStatusBar; }
    KvProgressBar* GetProgressBar() const { return m_ptrProgressBar; }
    void ClearCentralWidget();
    void ClearMainMenu();
    void ClearStatusBar();
    void ClearProgressBar();

    // Null: nothing.
    void AddToolBar(KvToolBar* ptrToolBar);
    // Does nothing.
    void InsertToolBar(KvToolBar* ptrBefore, KvToolBar* ptrToolBar);
    // Destroys the first entry equal to the argument and removes it.
    void RemoveToolBar(KvToolBar* ptrToolBar);
    void ClearToolBars();

    // Nothing without a status bar; blocks for the duration (see KvStatusBar).
    void SetMessage(std::string strText, int intMilliseconds);
    // Nothing without a progress bar.
    void SetProgress(int intValue);

protected:
    KvCore::KvWidget* m_ptrCentralWidget;
    KvMenu* m_ptrMainMenu;
    KEL::Kel1DList<KvToolBar*, KEL::KEL_BASE_PTR> m_arrToolBars;
    KvStatusBar* m_ptrStatusBar;
    KvProgressBar* m_ptrProgressBar;
};

} // namespace KvGui
} // namespace KV
