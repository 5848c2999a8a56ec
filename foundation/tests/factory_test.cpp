/*
 * Tests the factory that maps names to classes and creates objects from them. Two small KelBase
 * subclasses label themselves with different type strings, so a test can see which class a name
 * led to. Most tests work on a factory of their own, while the last group uses the single
 * process-wide one and has to remove what it registers there. Create prints to standard output, so
 * calls that reach it are wrapped in gtest's stdout capture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kelbase/KelBaseFactory.h"

using namespace KEL;

namespace {

// The type string is the only thing that sets this class apart from SecondKind, and the tests read
// it to learn which one was created.
class FirstKind : public KelBase {
public:
    FirstKind() { m_strType = "FirstKind"; }
};

class SecondKind : public KelBase {
public:
    SecondKind() { m_strType = "SecondKind"; }
};

class FactoryTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so names registered in one test are not seen by
    // the next.
    KelFactory<KelBase> m_objFactory;
};

TEST_F(FactoryTest, FirstRegistrationOfANameWins)
{
    EXPECT_TRUE(m_objFactory.Register<FirstKind>("kind"));
    // The refused call leaves the first entry in place, which is why Create still makes a
    // FirstKind.
    EXPECT_FALSE(m_objFactory.Register<SecondKind>("kind"));
    testing::internal::CaptureStdout();
    // The caller owns the created object, so it goes straight into a unique_ptr.
    std::unique_ptr<KelBase> ptrMade(m_objFactory.Create("kind"));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(ptrMade, nullptr);
    EXPECT_EQ(ptrMade->Get_strType(), "FirstKind");
}

TEST_F(FactoryTest, UnRegisterAnswersWhetherANameWentAway)
{
    EXPECT_FALSE(m_objFactory.UnRegister("kind"));
    m_objFactory.Register<FirstKind>("kind");
    EXPECT_FALSE(m_objFactory.UnRegister("other"));
    EXPECT_TRUE(m_objFactory.UnRegister("kind"));
    EXPECT_FALSE(m_objFactory.DoesClassExist("kind"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_objFactory.Create("kind"), nullptr);
    testing::internal::GetCapturedStdout();
}

TEST_F(FactoryTest, CreateWritesTheSizeLineFoundOrNot)
{
    m_objFactory.Register<FirstKind>("a");
    m_objFactory.Register<FirstKind>("b");
    m_objFactory.Register<SecondKind>("c");
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_objFactory.Create("missing"), nullptr);
    std::unique_ptr<KelBase> ptrMade(m_objFactory.Create("c"));
    // Two calls give two lines, the failed lookup included. The number is the count of registered
    // names, here a, b and c, and not the count of objects made.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "map size...3\nmap size...3\n");
    EXPECT_EQ(ptrMade->Get_strType(), "SecondKind");
}

TEST_F(FactoryTest, NamesInByteOrderAndSearchedBySubstring)
{
    KelBaseFactory objFactory;
    objFactory.Register<FirstKind>("beta");
    objFactory.Register<FirstKind>("Alpha");
    objFactory.Register<SecondKind>("alpha");
    // Byte order puts capitals before small letters: 'A' is 0x41, 'a' is 0x61 and 'b' is 0x62.
    const std::vector<std::string> vecAll{"Alpha", "alpha", "beta"};
    EXPECT_EQ(objFactory.GetAllRegistered(), vecAll);
    EXPECT_EQ(objFactory.GetAllNames(), vecAll);
    EXPECT_EQ(objFactory.SearchNames(""), vecAll);
    EXPECT_EQ(objFactory.SearchNames("ph"), (std::vector<std::string>{"Alpha", "alpha"}));
    EXPECT_TRUE(objFactory.SearchNames("PH").empty());

    std::vector<std::string> vecWalked;
    for (auto it = objFactory.GetBegin(); it != objFactory.GetEnd(); ++it)
        vecWalked.push_back(it->first);
    EXPECT_EQ(vecWalked, vecAll);
}

TEST_F(FactoryTest, CopiesHaveTheirOwnMap)
{
    m_objFactory.Register<FirstKind>("kind");
    KelFactory<KelBase> objCopy(m_objFactory);
    objCopy.UnRegister("kind");
    EXPECT_TRUE(m_objFactory.DoesClassExist("kind"));
    EXPECT_FALSE(objCopy.DoesClassExist("kind"));
}

TEST(BaseFactoryTest, OneProcessWideFactoryEvenOnConcurrentFirstCalls)
{
    std::vector<KelBaseFactory*> vecSeen(8, nullptr);
    std::vector<std::thread> vecThreads;
    // The vector already has its full size and each thread writes only its own slot, so no lock is
    // needed. The main thread asks for the factory only after the joins, which leaves the race to
    // the eight threads.
    for (size_t i = 0; i < vecSeen.size(); ++i)
        vecThreads.emplace_back([&vecSeen, i] { vecSeen[i] = GetBaseFactoryPtr(); });
    for (auto& objThread : vecThreads)
        objThread.join();
    for (KelBaseFactory* ptrSeen : vecSeen)
        EXPECT_EQ(ptrSeen, GetBaseFactoryPtr());
}

TEST(BaseFactoryTest, CreateBaseItemGoesThroughTheBaseFactory)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(CreateBaseItem("NoSuchClass"), nullptr);
    EXPECT_EQ(CreateBaseItem(std::string("NoSuchClass")), nullptr);
    // The cast selects the const char* overload. A null name must answer nullptr and not crash.
    EXPECT_EQ(CreateBaseItem(static_cast<const char*>(nullptr)), nullptr);
    testing::internal::GetCapturedStdout();

    ASSERT_TRUE(GetBaseFactoryPtr()->Register<SecondKind>("FactoryTestKind"));
    testing::internal::CaptureStdout();
    std::unique_ptr<KelBase> ptrMade(CreateBaseItem("FactoryTestKind"));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(ptrMade, nullptr);
    EXPECT_EQ(ptrMade->Get_strType(), "SecondKind");
    // This factory outlives the test. If the name stayed registered, a repeated run in the same
    // process would fail at the Register call above.
    EXPECT_TRUE(GetBaseFactoryPtr()->UnRegister("FactoryTestKind"));
}

} // namespace
