/*
 * Tests the application object: its single instance, its properties, the map from window handles
 * to objects, event delivery, and the ways to run and quit. The fixture tests share the one
 * instance of the process, so TearDown resets the handles, events and window handle they touch.
 * The threaded tests run under a watchdog, so that a hang does not block the whole run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "kvcore/KvApplication.h"
#include "kvplatform/win32.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCore;

namespace {

// Counts the events delivered to it. The counter is a plain int, so a test must join the
// delivering thread before reading it.
class CountingObject : public KvObject {
public:
    int HandleEvent(KvEvent* /*ptrEvent*/) override
    {
        ++m_intCalls;
        return 0;
    }
    int m_intCalls = 0;
};

// Makes a handle that belongs to no window; the tests use it only as a map key or a stored value.
HWND FakeHandle(uintptr_t uintValue)
{
    return reinterpret_cast<HWND>(uintValue);
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ptrApp = KvApplication::GetAppInstancePtr();
        ASSERT_NE(m_ptrApp, nullptr);
    }
    void TearDown() override
    {
        // The instance outlives each test, so anything left here would show up in the next one.
        m_ptrApp->ClearHandleMap();
        m_ptrApp->ClearEvents();
        m_ptrApp->Set_winID(nullptr);
    }
    KvApplication* m_ptrApp = nullptr;
};

} // namespace

TEST_F(ApplicationTest, OneInstanceAndInitKeepsNoArguments)
{
    EXPECT_EQ(KvApplication::GetAppInstancePtr(), m_ptrApp);
    char arrArg[] = "program";
    // The arguments differ from the expected results on purpose: a count of 3 must still read back
    // as 0, and the text as null.
    KvApplication::KvApplicationInit(3, arrArg);
    EXPECT_EQ(KvApplication::GetAppInstancePtr(), m_ptrApp);
    EXPECT_EQ(m_ptrApp->Get_intArgC(), 0);
    EXPECT_EQ(m_ptrApp->Get_chrArgV(), nullptr);
    EXPECT_EQ(m_ptrApp->Get_strType(), "KvObject");
    EXPECT_EQ(m_ptrApp->Get_intAppPID(), static_cast<unsigned long>(GetCurrentProcessId()));
}

TEST_F(ApplicationTest, ExecutablePathIsSplit)
{
    // This is the name of the test program itself, so renaming that target breaks the check.
    EXPECT_EQ(m_ptrApp->Get_strAppFileName(), "kvcore_application_test");
    const std::string strDir = m_ptrApp->Get_strAppDirPath();
    ASSERT_FALSE(strDir.empty());
    EXPECT_NE(strDir.back(), '/');
    const KvApplication* ptrConst = m_ptrApp;
    EXPECT_EQ(ptrConst->Get_strAppDirPath(), strDir);
}

TEST_F(ApplicationTest, SettersMarkModifiedExceptWindowHandle)
{
    m_ptrApp->SetModified(false);
    // The handle must reach the event manager without marking the application modified.
    m_ptrApp->Set_winID(FakeHandle(0x40));
    EXPECT_FALSE(m_ptrApp->IsModified());
    EXPECT_EQ(m_ptrApp->GetEventManagerPtr()->Get_winID(), FakeHandle(0x40));
    m_ptrApp->Set_strName("Viewer");
    EXPECT_TRUE(m_ptrApp->IsModified());
    EXPECT_EQ(m_ptrApp->Get_strName(), "Viewer");
    // The application keeps its name apart from the one in its base class, which stays empty.
    EXPECT_EQ(m_ptrApp->KvObject::Get_strName(), "");
    m_ptrApp->Set_strAppVersion("1.2");
    m_ptrApp->Set_strOrganizationName("Org");
    m_ptrApp->Set_strDomain("org.example");
    EXPECT_EQ(m_ptrApp->Get_strAppVersion(), "1.2");
    EXPECT_EQ(m_ptrApp->Get_strOrganizationName(), "Org");
    EXPECT_EQ(m_ptrApp->Get_strDomain(), "org.example");
}

TEST_F(ApplicationTest, HandleMap)
{
    CountingObject objA;
    CountingObject objB;
    EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x10)), nullptr);
    // A null object or a null handle must leave the map unchanged.
    m_ptrApp->RegisterHandle(FakeHandle(0x10), nullptr);
    m_ptrApp->RegisterHandle(nullptr, &objA);
    EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x10)), nullptr);
    EXPECT_EQ(m_ptrApp->GetHandleObject(nullptr), nullptr);
    m_ptrApp->RegisterHandle(FakeHandle(0x10), &objA);
    m_ptrApp->RegisterHandle(FakeHandle(0x20), &objB);
    EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x10)), &objA);
    EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x30)), nullptr);
    // Registering a handle again replaces its object.
    m_ptrApp->RegisterHandle(FakeHandle(0x10), &objB);
    EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x10)), &objB);
    EXPECT_EQ(m_ptrApp->UnregisterHandle(FakeHandle(0x10)), 1);
    EXPECT_EQ(m_ptrApp->UnregisterHandle(FakeHandle(0x10)), 0);
    EXPECT_EQ(m_ptrApp->UnregisterHandle(nullptr), 0);
    EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x10)), nullptr);
    EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x20)), &objB);
    m_ptrApp->ClearHandleMap();
    EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x20)), nullptr);
    // Storing and looking up handles must never send the objects an event.
    EXPECT_EQ(objA.m_intCalls + objB.m_intCalls, 0);
}

TEST_F(ApplicationTest, HandleLookupsWhileAnotherThreadRegisters)
{
    kvtest::RunWithWatchdog([this] {
        // Sized once and never grown, so the addresses stored in the map stay valid while the
        // writer runs.
        std::vector<CountingObject> arrObjects(200);
        std::atomic<bool> blnDone{false};
        std::thread objWriter([&] {
            for (size_t i = 0; i < arrObjects.size(); ++i)
                m_ptrApp->RegisterHandle(FakeHandle(0x1000 + i), &arrObjects[i]);
            blnDone.store(true);
        });
        while (!blnDone.load()) {
            // Every 17th handle, 0 to 187, is sampled. A lookup may come before the registration,
            // so null is accepted, but never another object.
            for (size_t i = 0; i < arrObjects.size(); i += 17) {
                KvObject* ptrFound = m_ptrApp->GetHandleObject(FakeHandle(0x1000 + i));
                EXPECT_TRUE(ptrFound == nullptr || ptrFound == &arrObjects[i]);
            }
        }
        objWriter.join();
        for (size_t i = 0; i < arrObjects.size(); ++i)
            EXPECT_EQ(m_ptrApp->GetHandleObject(FakeHandle(0x1000 + i)), &arrObjects[i]);
    });
}

TEST_F(ApplicationTest, SendAndPostEvents)
{
    CountingObject objTarget;
    KvEvent objEvent;
    EXPECT_TRUE(m_ptrApp->SendEvent(&objTarget, &objEvent));
    // The count is checked right after the call, so SendEvent has to deliver before it returns.
    EXPECT_EQ(objTarget.m_intCalls, 1);
    EXPECT_FALSE(m_ptrApp->SendEvent(nullptr, &objEvent));
    EXPECT_FALSE(m_ptrApp->SendEvent(&objTarget, nullptr));
    EXPECT_EQ(objTarget.m_intCalls, 1);

    EXPECT_FALSE(m_ptrApp->HasPendingEvents());
    // No loop is running here, so the posted event stays pending until it is cleared.
    m_ptrApp->PostEvent(objEvent);
    EXPECT_TRUE(m_ptrApp->HasPendingEvents());
    m_ptrApp->ClearEvents();
    EXPECT_FALSE(m_ptrApp->HasPendingEvents());
}

TEST_F(ApplicationTest, ExecuteRunsTheMainProcedure)
{
    // Static, so that the lambda can count without capturing anything. It is set to zero
    // separately because it keeps its value if the test runs again in the same process.
    static int s_intCalls;
    s_intCalls = 0;
    m_ptrApp->Set_ptrMainProc([] { return ++s_intCalls; });
    EXPECT_EQ(m_ptrApp->Execute(), 1);
    EXPECT_EQ(s_intCalls, 1);
    // TearDown does not reset the procedure, and the main loop test needs Execute to run without
    // it.
    m_ptrApp->Set_ptrMainProc(nullptr);
}

TEST_F(ApplicationTest, MainLoopDeliversPostedEventsToRegisteredObjects)
{
    kvtest::RunWithWatchdog([this] {
        CountingObject objListener;
        KvEventManager* ptrManager = m_ptrApp->GetEventManagerPtr();
        ptrManager->RegisterObject(&objListener);
        std::thread objMain([this] { m_ptrApp->Execute(); });
        KvEvent objEvent;
        objEvent.m_objType = SystemTimer;
        for (int i = 0; i < 3; ++i)
            m_ptrApp->PostEvent(objEvent);
        // An empty queue does not yet mean that the last event has been handled. Joining the
        // loop's thread below settles that before the count is read.
        while (m_ptrApp->HasPendingEvents())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ptrManager->StopMainEventLoop();
        objMain.join();
        EXPECT_EQ(objListener.m_intCalls, 3);
        // The listener is a local object, so it must leave the manager before it goes out of
        // scope.
        ptrManager->UnRegisterObject(&objListener);
    });
}

TEST(ApplicationDeathTest, QuitEndsTheProcessAfterTwoSeconds)
{
    // This style starts the test program afresh for the child process instead of only forking,
    // which matters when threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto objStart = std::chrono::steady_clock::now();
    EXPECT_EXIT(
        {
            KvApplication::KvApplicationInit(0, nullptr);
            KvEvent objEvent;
            KvApplication::GetAppInstancePtr()->PostEvent(objEvent);
            KvApplication::Quit();
        },
        ::testing::ExitedWithCode(0), "");
    // The measured time includes starting the child process, so only a lower bound can be checked.
    EXPECT_GE(std::chrono::steady_clock::now() - objStart, std::chrono::milliseconds(2000));
}
