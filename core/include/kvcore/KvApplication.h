#pragma once

#include <string>

#include "kelbase/KelListMap.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvEventManager.h"
#include "kvcore/KvObject.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {

// The program's singleton: its identity, the main window and its handle,
// the main thread's event manager, and the map from native window handles
// to the dialogs that own them (read by the window procedures on the dialog
// threads while constructors on other threads insert, so every access takes
// the map's lock). Owns neither the main window nor the mapped objects.
class KVCORE_EXPORT KvApplication : public KvObject {
public:
    typedef int (*KvMainProc)();

    // The one instance, built on the first call.
    static KvApplication* GetAppInstancePtr();
    // Sets the module's application and manager pointers once; the
    // arguments are not stored.
    static void KvApplicationInit(int intArgC, char* chrArgV);
    // Stops the main loop, pauses 2000 ms, clears the queued events and ends
    // the process with status 0. Does not return; once the shutdown has
    // started, it leaves the ending to the shutdown and only waits.
    [[noreturn]] static void Quit();
    // A main window's close sequence calls it first: from then on Execute and
    // Quit never return to the program (their thread waits until the sequence
    // ends the process), so no code after Execute, no destructor and no exit
    // runs beside the sequence. False when a shutdown had started already.
    static bool StartShutdown();
    static bool IsShuttingDown();
    // Ends the process with the status once the standard streams are
    // flushed, without running static destructors: other threads may still
    // use the singleton, the registries and their event managers.
    [[noreturn]] static void EndProcess(int intStatus);

    KvApplication(const KvApplication& objSrc) = default;
    KvApplication& operator=(const KvApplication& objSrc) = default;

    // Runs the main event loop; 1 when it has ended. Once the shutdown has
    // started it does not return (see StartShutdown).
    int Execute();
    void ClearEvents();
    bool HasPendingEvents();
    void PostEvent(KvEvent& objEvent);
    // Calls the object's HandleEvent at once, on the calling thread; false
    // for a null object or event.
    bool SendEvent(KvObject* ptrObject, KvEvent* ptrEvent);

    // Null handles and objects are ignored; a handle registered again takes
    // the new object.
    void RegisterHandle(HWND winID, KvObject* ptrObject);
    // Removes the handle's entry (a window that is destroyed); 1 removed, 0
    // none.
    int UnregisterHandle(HWND winID);
    KvObject* GetHandleObject(HWND winID);
    void ClearHandleMap();

    KvEventManager* GetEventManagerPtr() { return &m_objEventManager; }
    void Set_winID(HWND winID);

    KvMainProc Get_ptrMainProc() const { return m_ptrMainProc; }
    void Set_ptrMainProc(KvMainProc ptrMainProc);
    KvObject* Get_ptrWindow() const { return m_ptrWindow; }
    void Set_ptrWindow(KvObject* ptrWindow);
    // The application's name; hides the object name.
    std::string Get_strName() const { return m_strAppName; }
    void Set_strName(const std::string& strName);
    std::string Get_strAppVersion() const { return m_strAppVersion; }
    void Set_strAppVersion(const std::string& strVersion);
    std::string Get_strOrganizationName() const { return m_strOrganizationName; }
    void Set_strOrganizationName(const std::string& strName);
    std::string Get_strDomain() const { return m_strDomain; }
    void Set_strDomain(const std::string& strDomain);
    std::string Get_strAppDirPath() { return m_strAppDirPath; }
    std::string Get_strAppDirPath() const { return m_strAppDirPath; }
    void Set_strAppDirPath(const std::string& strPath);
    std::string Get_strAppFileName() const { return m_strAppFileName; }
    void Set_strAppFileName(const std::string& strFileName);
    int Get_intArgC() const { return m_intArgC; }
    char* Get_chrArgV() const { return m_chrArgV; }
    unsigned long Get_intAppPID() const { return m_intAppPID; }

private:
    typedef KEL::KelListMap<HWND, -1, KvObject*, KEL::KEL_BASE_PTR> KvHandleMap;

    KvApplication(int intArgC, char* chrArgV);
    ~KvApplication();

    KvMainProc m_ptrMainProc;
    KvObject* m_ptrWindow;
    std::string m_strAppName;
    std::string m_strAppVersion;
    std::string m_strOrganizationName;
    std::string m_strDomain;
    std::string m_strAppDirPath;
    std::string m_strAppFileName;
    int m_intArgC;
    char* m_chrArgV;
    unsigned long m_intAppPID;
    KvEventManager m_objEventManager;
    HWND m_winID;
    KvHandleMap m_objHandleMap;
};

} // namespace KvCore
} // namespace KV
