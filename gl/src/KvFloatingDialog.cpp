/*
 * Hosts one viewport in a window of its own and docks it again on closing. AttachViewport builds
 * the hosted viewport on first use, window size events pass through HandleEvent to its frame, and
 * Close asks it to dock. m_ptrViewport links these steps: it is null until attaching and again
 * once ForgetViewport has run.
 */
#include "kvgl/KvFloatingDialog.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"
#include "kvgl/KvViewport.h"

using KV::KvCore::KvRectI;

namespace KV {
namespace KvOpenGL {

namespace {

const int FLOATING_SIZE = 500;

} // namespace

KvFloatingDialog::KvFloatingDialog(KvCore::KvObject* ptrParent)
    : KvDialog(ptrParent), m_ptrViewport(nullptr), m_blnClosing(false), m_intCloses(0)
{
    Set_objBackBrush(KvCore::KvBrush(KvCore::KvColor(255, 0, 0, 255), KvCore::SolidPattern));
    Hide();
}

KvFloatingDialog::~KvFloatingDialog()
{
    // The loop paints and serves the hosted viewport: it ends first.
    EndLoop();
    if (m_ptrViewport) {
        KvViewport* ptrViewport = m_ptrViewport;
        // Disconnecting and clearing the member come before the delete, so ForgetViewport is not
        // called on a dialog that is itself being destroyed.
        ptrViewport->m_sigDestroyed.SlotDisconnect(this);
        m_ptrViewport = nullptr;
        delete ptrViewport;
    }
}

int KvFloatingDialog::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::WindowSize)
        return 0;
    OnWindowSize(ptrEvent);
    return 1;
}

void KvFloatingDialog::Close()
{
    // Docking accepts the dialog, which closes it through here again.
    if (m_blnClosing.exchange(true)) {
        ++m_intCloses;
        KvDialog::Close();
        return;
    }
    // The count taken here tells whether docking closed the window: if it was 0 and the nested
    // call raised it to 1, the values differ and the second KvDialog::Close is skipped.
    const int intCloses = m_intCloses.load();
    if (m_ptrViewport)
        m_ptrViewport->DockViewport();
    // Nothing to dock back to: the window still closes.
    if (m_intCloses.load() == intCloses)
        KvDialog::Close();
    m_blnClosing.store(false);
}

// A null source changes nothing. Later calls reuse the hosted viewport and refresh its part model
// and the dialog's text. Exceptions end here; m_ptrViewport is set right after construction so the
// destructor still finds a partly set up viewport.
void KvFloatingDialog::AttachViewport(KvViewport* ptrSource)
{
    if (!ptrSource)
        return;
    try {
        const KvRectI objFrame(0, FLOATING_SIZE, 0, FLOATING_SIZE);
        Set_objFrame(objFrame);
        if (!m_ptrViewport) {
            auto* ptrViewport = new KvViewport(this, Get_winID());
            m_ptrViewport = ptrViewport;
            ptrViewport->m_sigDestroyed.SlotConnect(this, &KvFloatingDialog::ForgetViewport);
            ptrViewport->Set_ptrOwner(ptrSource);
            ptrViewport->Set_objFrame(objFrame);
            ptrViewport->Set_blnMaster(false);
            ptrViewport->SetVisible(true);
            ptrViewport->Set_blnSingleSelect(false);
            AddSubWidget(ptrViewport);
        }
        m_ptrViewport->Set_ptrPartModel(ptrSource->Get_ptrPartModel());
        Set_strText(m_ptrViewport->Get_strText());
    } catch (...) {
    }
}

void KvFloatingDialog::OnWindowActivate(KvCore::KvEvent* /*ptrEvent*/) {}

void KvFloatingDialog::OnWindowSize(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || !m_ptrViewport)
        return;
    try {
        const KvRectI objFrame(0, static_cast<int>(ptrEvent->m_objPos.x), 0, static_cast<int>(ptrEvent->m_objPos.y));
        // The window has its size already: only the frame follows.
        m_objFrame = objFrame;
        m_ptrViewport->Set_objFrame(objFrame);
        PostPaint();
    } catch (...) {
    }
}

void KvFloatingDialog::OnWindowStateChange(KvCore::KvEvent* /*ptrEvent*/) {}

// Without this, a viewport destroyed elsewhere would be deleted a second time by the destructor.
void KvFloatingDialog::ForgetViewport()
{
    m_ptrViewport = nullptr;
}

} // namespace KvOpenGL
} // namespace KV
