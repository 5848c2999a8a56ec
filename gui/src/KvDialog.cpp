#include "kvgui/KvDialog.h"

#include <algorithm>
#include <chrono>
#include <typeinfo>
#include <vector>

#include "kvcore/KvApplication.h"
#include "kvcore/KvPainterGDI.h"
#include "kvgui/KvMainWindow.h"

namespace KV {
namespace KvGui {

using KvCore::KvApplication;
using KvCore::KvEvent;
using KvCore::KvEventManager;

namespace {

const char* const DIALOG_CLASS = "KvDialog";
const char* const DIALOG_TITLE = "Windows App";
const UINT DIALOG_CLASS_STYLE = CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
const DWORD DIALOG_STYLE = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
const int DIALOG_START_SIZE = 100;

const DWORD START_PAUSE_MS = 500;
const DWORD CLOSE_PAUSE_MS = 100;
const DWORD MAIN_CLOSE_PAUSE_MS = 1000;
// Beyond the start pause: a thread that is not up by then has failed.
const auto START_LIMIT = std::chrono::seconds(10);
// How long a closing main window waits for the other dialog threads.
const DWORD OTHERS_JOIN_MS = 1000;

// Posted by the dialog thread to its own window just before it enters the
// loop: when the window procedure sees it, the loop runs, so a stop from
// then on cannot be overtaken by the loop's start.
const UINT WM_KV_DIALOG_STARTED = WM_APP + 0x3E10;

// Class registration, window creation and unregistration under one lock, so
// a destructor cannot unregister the class between another dialog thread's
// registration and its creation.
std::mutex& ClassMutex()
{
    static std::mutex s_objMutex;
    return s_objMutex;
}

// Dialogs that own a running thread, for the end of the process.
struct LiveDialogs {
    std::mutex objMutex;
    std::vector<KvDialog*> arrDialogs;
};

LiveDialogs& Live()
{
    static LiveDialogs s_objLive;
    return s_objLive;
}

KvDialog* DialogOf(HWND hwnd)
{
    KvApplication* ptrApplication = KvApplication::GetAppInstancePtr();
    if (!ptrApplication)
        return nullptr;
    return dynamic_cast<KvDialog*>(ptrApplication->GetHandleObject(hwnd));
}

} // namespace

LRESULT CALLBACK DialogWndProc(HWND hwnd, UINT uintMessage, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT objPaint;
    switch (uintMessage) {
    case WM_DESTROY:
        return 0;
    case WM_KV_DIALOG_STARTED: {
        // Only the dialog thread posts it, to its own window.
        KvDialog* ptrDialog = reinterpret_cast<KvDialog*>(lParam);
        if (ptrDialog && ptrDialog->Get_winID() == hwnd)
            ptrDialog->Announce(ptrDialog->m_blnReady);
        return 0;
    }
    case WM_SIZE: {
        KvDialog* ptrDialog = DialogOf(hwnd);
        if (!ptrDialog)
            return 0;
        // The dialog takes it once it is built.
        if (ptrDialog->m_objEventManager.KeepWhileHeld(hwnd, uintMessage, wParam, lParam))
            return 0;
        BeginPaint(hwnd, &objPaint);
        EndPaint(hwnd, &objPaint);
        KvEvent objEvent;
        objEvent.m_strName = "WindowSize";
        objEvent.m_objType = KvCore::WindowSize;
        objEvent.m_objPos.x = GET_X_LPARAM(lParam);
        objEvent.m_objPos.y = GET_Y_LPARAM(lParam);
        ptrDialog->HandleEvent(&objEvent);
        ptrDialog->PostPaint();
        return 0;
    }
    case WM_PAINT: {
        KvDialog* ptrDialog = DialogOf(hwnd);
        if (!ptrDialog)
            return 0;
        BeginPaint(hwnd, &objPaint);
        EndPaint(hwnd, &objPaint);
        ptrDialog->PostPaint();
        return 0;
    }
    case WM_CLOSE:
    case WM_QUIT: {
        // Never passed on: the close box never destroys the window.
        KvDialog* ptrDialog = DialogOf(hwnd);
        if (!ptrDialog)
            return 0;
        if (ptrDialog->m_objEventManager.KeepWhileHeld(hwnd, uintMessage, wParam, lParam))
            return 0;
        if (dynamic_cast<KvMainWindow*>(ptrDialog)) {
            // Closing a main window ends the program; from here on the
            // program's own thread no longer leaves Execute. A second main
            // window closed meanwhile leaves the ending to the first.
            const bool blnFirst = KvApplication::StartShutdown();
            ptrDialog->Close();
            if (blnFirst)
                KvDialog::EndProcessFrom(ptrDialog);
        } else if (ptrDialog->m_blnCloseEnds.load())
            ptrDialog->Close();
        else
            ptrDialog->Hide();
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, uintMessage, wParam, lParam);
    }
}

KvDialog::KvDialog(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_blnRunning(false), m_blnAccepted(false), m_ptrPainter(nullptr), m_blnOwnsThread(true),
      m_blnReady(false), m_blnEnded(false), m_uintExecWaiter(0), m_blnCloseEnds(KvFrame::Get_blnModal())
{
    m_strType = "KvDialog";
    m_strText = "KvDialog";
    m_blnVisible = true;
    m_objEventManager.RegisterObject(this);
    m_ptrRootWidget = this;
    // Closed until built: this thread builds, the dialog thread waits.
    m_objEventManager.Hold();

    m_objThread.Set_ptrThreadFunc(RunDialogThread);
    m_objThread.Set_ptrParam(this);
    m_objThread.init();
    m_objThread.start();
    {
        std::lock_guard<std::mutex> objGuard(Live().objMutex);
        Live().arrDialogs.push_back(this);
    }

    Sleep(START_PAUSE_MS);
    // Never register a handle the thread has not made yet.
    if (!WaitUntilReady()) {
        // No loop will run the work handed over.
        m_objEventManager.EndWork();
        return;
    }
    KvApplication* ptrApplication = KvApplication::GetAppInstancePtr();
    if (ptrApplication && m_winID)
        ptrApplication->RegisterHandle(m_winID, this);
}

KvDialog::KvDialog(const KvDialog& objSrc) : KvFrame(objSrc), m_blnOwnsThread(false), m_uintExecWaiter(0), m_blnCloseEnds(true)
{
    CopyFrom(objSrc);
}

KvDialog& KvDialog::operator=(const KvDialog& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    CopyFrom(objSrc);
    return *this;
}

void KvDialog::CopyFrom(const KvDialog& objSrc)
{
    m_blnRunning.store(objSrc.m_blnRunning.load());
    m_blnAccepted.store(objSrc.m_blnAccepted.load());
    m_sigAccepted = objSrc.m_sigAccepted;
    m_sigRejected = objSrc.m_sigRejected;
    m_ptrPainter = objSrc.m_ptrPainter;
    m_objEventManager = objSrc.m_objEventManager;
    m_objThread = objSrc.m_objThread;
    m_blnReady.store(objSrc.m_blnReady.load());
    m_blnEnded.store(objSrc.m_blnEnded.load());
    m_blnCloseEnds.store(objSrc.m_blnCloseEnds.load());
}

KvDialog::~KvDialog()
{
    if (!m_blnOwnsThread)
        return;
    {
        std::lock_guard<std::mutex> objGuard(Live().objMutex);
        std::vector<KvDialog*>& arrDialogs = Live().arrDialogs;
        arrDialogs.erase(std::remove(arrDialogs.begin(), arrDialogs.end(), this), arrDialogs.end());
    }
    // The thread must have left the loop before the manager and the
    // window's object go; the loop destroys the window on its own thread.
    EndLoop();
    KvApplication* ptrApplication = KvApplication::GetAppInstancePtr();
    if (ptrApplication && m_winID)
        ptrApplication->UnregisterHandle(m_winID);
    m_winID = nullptr;
    std::lock_guard<std::mutex> objGuard(ClassMutex());
    // Refused while other dialog windows exist; that is fine.
    UnregisterClassA(DIALOG_CLASS, GetModuleHandleA(nullptr));
}

DWORD WINAPI KvDialog::RunDialogThread(LPVOID ptrParam)
{
    if (ptrParam)
        static_cast<KvDialog*>(ptrParam)->StartDialog();
    return 1;
}

void KvDialog::StartDialog()
{
    HWND hwnd = nullptr;
    {
        std::lock_guard<std::mutex> objGuard(ClassMutex());
        WNDCLASSA objClass{};
        objClass.style = DIALOG_CLASS_STYLE;
        objClass.lpfnWndProc = DialogWndProc;
        objClass.cbClsExtra = 0;
        objClass.cbWndExtra = 0;
        objClass.hInstance = GetModuleHandleA(nullptr);
        objClass.hIcon = LoadIconA(nullptr, IDI_WINLOGO);
        objClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        objClass.hbrBackground = nullptr;
        objClass.lpszMenuName = nullptr;
        objClass.lpszClassName = DIALOG_CLASS;
        // Every dialog registers again; from the second on this fails harmlessly.
        RegisterClassA(&objClass);
        hwnd = CreateWindowExA(0, DIALOG_CLASS, DIALOG_TITLE, DIALOG_STYLE, CW_USEDEFAULT, CW_USEDEFAULT,
                               DIALOG_START_SIZE, DIALOG_START_SIZE, nullptr, nullptr, GetModuleHandleA(nullptr),
                               nullptr);
    }
    if (!hwnd) {
        // Without a window a loop would never be woken again.
        m_objEventManager.EndWork();
        Announce(m_blnReady);
        Announce(m_blnEnded);
        return;
    }
    m_winID = hwnd;
    ShowWindow(hwnd, SW_HIDE);
    UpdateWindow(hwnd);

    m_ptrPainter = new KvCore::KvPainterGDI();
    m_ptrPainter->Set_winID(hwnd);
    m_ptrPainter->KvBeginPainting();
    m_objEventManager.Set_ptrPainter(m_ptrPainter);
    m_objEventManager.Set_blnRunning(true);
    m_objEventManager.Set_winID(hwnd);

    PostMessageA(hwnd, WM_KV_DIALOG_STARTED, 0, reinterpret_cast<LPARAM>(this));
    m_objEventManager.StartMainEventLoop();
    // Also when the loop ended before it saw the start message.
    Announce(m_blnReady);

    m_objEventManager.Set_ptrPainter(nullptr);
    if (m_ptrPainter) {
        m_ptrPainter->KvEndPainting();
        delete m_ptrPainter;
        m_ptrPainter = nullptr;
    }
    // Only the window's own thread may destroy it.
    DestroyWindow(hwnd);
    Announce(m_blnEnded);
}

void KvDialog::StopDialog()
{
    StoreRunning(false);
    m_objEventManager.StopMainEventLoop();
}

int KvDialog::Exec()
{
    // A closed dialog, or one whose thread never ran, does not start again;
    // a modal wait would never end.
    if (m_blnEnded.load() || !m_objEventManager.Get_blnRunning())
        return 0;
    OpenBuilt();
    StoreRunning(true);
    if (!m_blnModal) {
        Show();
        return 1;
    }
    Show();
    // A dialog thread that waits here goes on running the work others hand
    // to it, so a dialog it waits for can ask it for something.
    const auto fnStopped = [this] { return !m_blnRunning.load() || m_blnEnded.load(); };
    m_uintExecWaiter.store(KvEventManager::ServingThread());
    if (!KvEventManager::ServeUntil(fnStopped)) {
        std::unique_lock<std::mutex> objLock(m_objStateMutex);
        m_objStateChanged.wait(objLock, fnStopped);
    }
    m_uintExecWaiter.store(0);
    Close();
    return m_blnAccepted.load() ? 1 : 0;
}

void KvDialog::StoreRunning(bool blnRunning)
{
    {
        std::lock_guard<std::mutex> objGuard(m_objStateMutex);
        m_blnRunning.store(blnRunning);
    }
    WakeExec();
}

void KvDialog::WakeExec()
{
    m_objStateChanged.notify_all();
    if (const DWORD uintWaiter = m_uintExecWaiter.load())
        KvEventManager::WakeServing(uintWaiter);
}

void KvDialog::Announce(std::atomic<bool>& blnStep)
{
    {
        std::lock_guard<std::mutex> objGuard(m_objStateMutex);
        blnStep.store(true);
    }
    WakeExec();
}

bool KvDialog::WaitUntilReady()
{
    if (m_objThread.Get_objTData().m_uintThreadID == 0)
        return false;
    std::unique_lock<std::mutex> objLock(m_objStateMutex);
    return m_objStateChanged.wait_for(objLock, START_LIMIT, [this] { return m_blnReady.load(); });
}

void KvDialog::EndLoop()
{
    if (!m_blnOwnsThread)
        return;
    StopDialog();
    if (!IsDialogThread())
        m_objThread.wait(INFINITE);
}

bool KvDialog::IsDialogThread() const
{
    return m_objThread.Get_objTData().m_uintThreadID == GetCurrentThreadId();
}

void KvDialog::EndProcessFrom(KvDialog* ptrMainWindow)
{
    // Held to the end: no dialog can be destroyed meanwhile, so the threads
    // joined below and the objects stopped stay valid.
    std::lock_guard<std::mutex> objGuard(Live().objMutex);
    KvApplication* ptrApplication = KvApplication::GetAppInstancePtr();
    KvEventManager* ptrManager = ptrApplication ? ptrApplication->GetEventManagerPtr() : nullptr;
    if (ptrManager) {
        ptrManager->Set_blnRunning(false);
        ptrManager->StopMainEventLoop();
    }
    std::vector<KvDialog*> arrOthers;
    for (KvDialog* ptrDialog : Live().arrDialogs)
        if (ptrDialog != ptrMainWindow && !ptrDialog->IsDialogThread())
            arrOthers.push_back(ptrDialog);
    for (KvDialog* ptrDialog : arrOthers)
        ptrDialog->StopDialog();
    Sleep(MAIN_CLOSE_PAUSE_MS);
    if (ptrManager)
        ptrManager->ClearEvents();
    // Threads still busy in a slot after the pause are left to the end.
    const DWORD uintStart = GetTickCount();
    for (KvDialog* ptrDialog : arrOthers) {
        const DWORD uintSpent = GetTickCount() - uintStart;
        ptrDialog->m_objThread.wait(uintSpent < OTHERS_JOIN_MS ? OTHERS_JOIN_MS - uintSpent : 0);
    }
    KvApplication::EndProcess(0);
}

int KvDialog::HandleEvent(KvCore::KvEvent*)
{
    return 1;
}

void KvDialog::Set_objFrame(const KvCore::KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    RECT objWindow{};
    GetWindowRect(m_winID, &objWindow);
    SetWindowPos(m_winID, HWND_TOP, objWindow.left, objWindow.top, static_cast<int>(objFrame.Width()),
                 static_cast<int>(objFrame.Height()), SWP_SHOWWINDOW);
    // A derived class is still building when its constructor sets the
    // frame; a plain dialog has nothing more to build.
    if (typeid(*this) == typeid(KvDialog))
        OpenBuilt();
    PostPaint();
}

void KvDialog::Set_blnModal(bool blnModal)
{
    KvFrame::Set_blnModal(blnModal);
    m_blnCloseEnds.store(blnModal);
}

KvCore::KvWidget* KvDialog::GetRootWidget()
{
    return this;
}

KvCore::KvEventManager* KvDialog::GetEventManager()
{
    return &m_objEventManager;
}

void KvDialog::PostPaint()
{
    m_objEventManager.PostPaint();
}

void KvDialog::PostEvent(KvCore::KvEvent objEvent)
{
    // The dialog is its own root: handing the event to the root would recurse.
    m_objEventManager.PostEvent(objEvent);
}

int KvDialog::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!m_blnVisible || !ptrPainter)
        return 0;
    KvFrame::OnPaint(ptrPainter);
    return 1;
}

void KvDialog::Hide()
{
    ShowWindow(m_winID, SW_HIDE);
    UpdateWindow(m_winID);
}

void KvDialog::Show()
{
    OpenBuilt();
    ShowWindow(m_winID, SW_SHOW);
    UpdateWindow(m_winID);
    PostPaint();
}

void KvDialog::Close()
{
    Hide();
    StopDialog();
    Sleep(CLOSE_PAUSE_MS);
}

void KvDialog::InitializeControls() {}
void KvDialog::InitializeModels() {}
void KvDialog::InitializeActions() {}
void KvDialog::InitializeMenus() {}
void KvDialog::InitializeContextMenus() {}

void KvDialog::Accept()
{
    m_blnAccepted.store(true);
    m_sigAccepted.Emit();
    Close();
}

void KvDialog::Reject()
{
    m_blnAccepted.store(false);
    m_sigRejected.Emit();
    Close();
}

int KvDialog::OnResizeWindow(KvCore::KvEvent*)
{
    return 1;
}

void KvDialog::InitializeDialog()
{
    InitializeControls();
    InitializeModels();
    InitializeActions();
    InitializeMenus();
    InitializeContextMenus();
    OpenBuilt();
}

void KvDialog::OpenBuilt()
{
    m_objEventManager.Release();
}

bool KvDialog::IsBuilt() const
{
    return !m_objEventManager.IsHeld();
}

void KvDialog::OnMaximize()
{
    m_blnMinimized = false;
    m_blnMaximized = true;
}

void KvDialog::OnMinimize()
{
    m_blnMinimized = true;
    m_blnMaximized = false;
}

void KvDialog::Set_blnAccepted(bool blnAccepted)
{
    m_blnAccepted.store(blnAccepted);
    SetModified(true);
}

void KvDialog::Set_blnRunning(bool blnRunning)
{
    StoreRunning(blnRunning);
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
