/*
 * Draws a dialog window made of a menu band on top, a central widget, and a bottom band shared by
 * a status bar and a progress bar. The window owns whatever is put into these four slots: setting
 * another object deletes the old one, and clearing deletes without a successor. The parts get
 * their frames during painting, so the layout is worked out anew from the window's frame on every
 * paint.
 */
#include "kvgui/KvMainWindow.h"

#include "kvcore/KvPainter.h"
#include "kvcore/KvRectI.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

using KvCore::KvRectI;

namespace {

const long kBand = 25;

// A slot takes a new object: null keeps the old one, the same object stays,
// another replaces and destroys the old one.
template <class T>
void Replace(T*& ptrSlot, T* ptrNew)
{
    if (!ptrNew || ptrNew == ptrSlot)
        return;
    delete ptrSlot;
    ptrSlot = ptrNew;
}

template <class T>
void Clear(T*& ptrSlot)
{
    // Deleting null does nothing, so clearing an empty slot is harmless; the null stored next
    // makes OnPaint skip the part.
    delete ptrSlot;
    ptrSlot = nullptr;
}

void LayOut(KvCore::KvWidget* ptrPart, const KvRectI& objRect, KvCore::KvPainter* ptrPainter)
{
    if (!ptrPart)
        return;
    ptrPart->Set_objFrame(objRect);
    ptrPart->OnPaint(ptrPainter);
}

} // namespace

KvMainWindow::KvMainWindow(KvCore::KvObject* ptrParent)
    : KvDialog(ptrParent), m_ptrCentralWidget(nullptr), m_ptrMainMenu(nullptr), m_ptrStatusBar(nullptr),
      m_ptrProgressBar(nullptr)
{
    m_strType = "KvMainWindow";
}

KvMainWindow::~KvMainWindow()
{
    // The dialog's loop calls this class's paint and event handling, so it
    // ends here, before these members go; the dialog thread then destroys
    // the window on its own thread, as only the owner may.
    EndLoop();
}

int KvMainWindow::HandleEvent(KvCore::KvEvent*)
{
    return 1;
}

int KvMainWindow::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvFrame::OnPaint(ptrPainter);
    // With a frame 600 high starting at 0, the menu gets 0 to 25, the centre 25 to 575 and the
    // bottom band 575 to 600.
    const KvRectI F = Get_objFrame();
    LayOut(m_ptrMainMenu, KvRectI(F.xMin, F.xMax, F.yMin, F.yMin + kBand), ptrPainter);
    LayOut(m_ptrCentralWidget, KvRectI(F.xMin, F.xMax, F.yMin + kBand, F.yMax - kBand), ptrPainter);
    // The cast cuts off the fraction, so a width of 801 splits at 400. Both bars use this one
    // value and therefore meet without gap or overlap.
    const long lngSplit = F.xMin + static_cast<long>(static_cast<double>(F.Width()) / 2.0);
    LayOut(m_ptrStatusBar, KvRectI(F.xMin, lngSplit, F.yMax - kBand, F.yMax), ptrPainter);
    LayOut(m_ptrProgressBar, KvRectI(lngSplit, F.xMax, F.yMax - kBand, F.yMax), ptrPainter);
    return 1;
}

void KvMainWindow::SetCentralWidget(KvCore::KvWidget* ptrWidget)
{
    Replace(m_ptrCentralWidget, ptrWidget);
}

void KvMainWindow::SetMainMenu(KvMenu* ptrMenu)
{
    Replace(m_ptrMainMenu, ptrMenu);
}

void KvMainWindow::SetStatusBar(KvStatusBar* ptrStatusBar)
{
    Replace(m_ptrStatusBar, ptrStatusBar);
}

void KvMainWindow::SetProgressBar(KvProgressBar* ptrProgressBar)
{
    Replace(m_ptrProgressBar, ptrProgressBar);
}

void KvMainWindow::ClearCentralWidget()
{
    Clear(m_ptrCentralWidget);
}

void KvMainWindow::ClearMainMenu()
{
    Clear(m_ptrMainMenu);
}

void KvMainWindow::ClearStatusBar()
{
    Clear(m_ptrStatusBar);
}

void KvMainWindow::ClearProgressBar()
{
    Clear(m_ptrProgressBar);
}

void KvMainWindow::AddToolBar(KvToolBar* ptrToolBar)
{
    if (ptrToolBar)
        m_arrToolBars.push_back(ptrToolBar);
}

void KvMainWindow::InsertToolBar(KvToolBar*, KvToolBar*) {}

void KvMainWindow::RemoveToolBar(KvToolBar* ptrToolBar)
{
    for (unsigned int i = 0; i < m_arrToolBars.size(); ++i) {
        if (m_arrToolBars.at(i) != ptrToolBar)
            continue;
        // The list owns its toolbars. The search ends after the removal because the later indexes
        // have shifted; a pointer that is not in the list is not deleted.
        delete m_arrToolBars.at(i);
        m_arrToolBars.removeAt(i);
        return;
    }
}

void KvMainWindow::ClearToolBars()
{
    if (m_arrToolBars.size() == 0)
        return;
    for (unsigned int i = 0; i < m_arrToolBars.size(); ++i)
        delete m_arrToolBars.at(i);
    m_arrToolBars.clear();
}

void KvMainWindow::SetMessage(std::string strText, int intMilliseconds)
{
    // Without a status bar the message is dropped, not kept for a bar that is set later.
    if (m_ptrStatusBar)
        m_ptrStatusBar->SetMessage(strText, intMilliseconds);
}

void KvMainWindow::SetProgress(int intValue)
{
    if (m_ptrProgressBar)
        m_ptrProgressBar->Set_intValue(intValue);
}

} // namespace KvGui
} // namespace KV
