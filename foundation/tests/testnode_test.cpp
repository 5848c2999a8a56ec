/*
 * Checks a tree of test nodes and the factory that creates them by name. RecordingNode logs each
 * phase it is asked to run and counts its destruction, so the cases can read back the order of
 * calls and see which children were deleted. The fixture registers that type in the process-wide
 * factory before each test and takes it out again afterwards, which the later factory case relies
 * on. The rest covers failing steps, positions, deletion, sorting and copying.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kelbase/KelTestFactory.h"
#include "kelbase/KelTestNode.h"
#include "kvtest/TempDir.h"

using namespace KEL;

namespace {

// Shared by all recording nodes, so the log shows the order across the whole tree; SetUp clears it
// for each test.
std::vector<std::string> g_vecLog;
int g_intDestroyed = 0;

// Logs every step as "<name>.<step>"; a step named in m_strThrowIn throws.
class RecordingNode : public KelTestNode {
public:
    // Only recording nodes are counted; a plain KelTestNode goes away without changing the number.
    ~RecordingNode() override { ++g_intDestroyed; }

    int SetupTest() override { return step("Setup"); }
    int PreProcessTest() override { return step("PreProcess"); }
    int RunTest() override { return step("Run"); }
    int PostProcessTest() override { return step("PostProcess"); }
    // The extra value tells the Clear phase apart: when PerformTest returns it, the result came
    // from this step.
    int ClearTest() override { return step("Clear") + m_intClearResult; }

    // Holds the step's name as passed to step(), such as "Run"; left empty, no step throws.
    std::string m_strThrowIn;
    int m_intClearResult = 0;

private:
    int step(const char* ptrStep)
    {
        // Logged before the throw, so a failing step still appears as the last one reached.
        g_vecLog.push_back(Get_strTestName() + "." + ptrStep);
        if (m_strThrowIn == ptrStep)
            throw std::runtime_error(ptrStep);
        return 0;
    }
};

class TestNodeTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_vecLog.clear();
        g_intDestroyed = 0;
        // Registered again for each test because TearDown removes it; without this,
        // addNode("Recording") would return null.
        GetTestFactoryPtr()->Register<RecordingNode>("Recording");
    }
    // The factory outlives the test, and EmptyProcessFactory expects to find no names in it.
    void TearDown() override { GetTestFactoryPtr()->UnRegister("Recording"); }

    // A child made by the factory, named.
    static RecordingNode* AddNamed(KelTestNode& objParent, const char* ptrName)
    {
        KelTestNode* ptrChild = objParent.addNode("Recording");
        if (ptrChild)
            ptrChild->Set_strNodeName(ptrName);
        // The cast is valid because "Recording" is registered for this very type; a null result
        // passes through as null.
        return static_cast<RecordingNode*>(ptrChild);
    }

    static std::string Names(const KelTestNode& objNode)
    {
        std::string strNames;
        for (unsigned int i = 0; i < objNode.countNodes(); ++i) {
            KelTestNode* ptrChild = objNode.atNode(i);
            // An entry without a node is written as "-", so that gaps show in the expected order.
            strNames += (i ? "," : "") + (ptrChild ? ptrChild->Get_strTestName() : std::string("-"));
        }
        return strNames;
    }
};

} // namespace

TEST_F(TestNodeTest, NewNode)
{
    KelTestNode objParent;
    KelTestNode objNode(&objParent);
    EXPECT_EQ(objNode.Get_ptrParentNode(), &objParent);
    EXPECT_EQ(objParent.Get_ptrParentNode(), nullptr);
    EXPECT_EQ(objNode.Get_strTestName(), "");
    EXPECT_EQ(objNode.Get_strTestDescription(), "");
    EXPECT_EQ(objNode.Get_strResults(), "");
    EXPECT_EQ(objNode.Get_intResultsCode(), 0);
    EXPECT_EQ(objNode.countNodes(), 0u);
    EXPECT_FALSE(objNode.hasNodes());
    // PerformTest prints its progress, so the output is captured here and compared as part of the
    // behavior.
    testing::internal::CaptureStdout();
    EXPECT_EQ(objNode.PerformTest(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Performing Test...\n");

    objNode.Set_strNodeName("name");
    // Setters and getters use different names for the same field: the node type is read back as
    // the test description, and the value as the results.
    objNode.Set_strNodeType("description");
    objNode.Set_strValue("results");
    objNode.Set_intResultsCode(4);
    EXPECT_EQ(objNode.Get_strTestName(), "name");
    EXPECT_EQ(objNode.Get_strTestDescription(), "description");
    EXPECT_EQ(objNode.Get_strResults(), "results");
    EXPECT_EQ(objNode.Get_intResultsCode(), 4);
}

TEST_F(TestNodeTest, PhasesRunInOrderAroundTheChildren)
{
    RecordingNode objRoot;
    objRoot.Set_strNodeName("root");
    // No other node has a clear result, so a 5 from PerformTest can come only from the root's own
    // Clear.
    objRoot.m_intClearResult = 5;
    AddNamed(objRoot, "a");
    RecordingNode* ptrB = AddNamed(objRoot, "b");
    AddNamed(*ptrB, "b1");
    testing::internal::CaptureStdout();
    EXPECT_EQ(objRoot.PerformTest(), 5);
    // The "SubNode" line comes before each child. It has a single tab at any depth, so b1 is not
    // indented further than b.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Performing Test...root\n"
              "\tSubNode...\nPerforming Test...a\n"
              "\tSubNode...\nPerforming Test...b\n"
              "\tSubNode...\nPerforming Test...b1\n");
    // The children run after their parent's Run and before its PostProcess, each finishing its own
    // subtree before the next starts. A parent can therefore prepare things for its children and
    // clean up after them.
    const std::vector<std::string> vecExpected = {
        "root.Setup", "root.PreProcess", "root.Run",                                         //
        "a.Setup",    "a.PreProcess",    "a.Run",       "a.PostProcess",  "a.Clear",         //
        "b.Setup",    "b.PreProcess",    "b.Run",                                             //
        "b1.Setup",   "b1.PreProcess",   "b1.Run",      "b1.PostProcess", "b1.Clear",        //
        "b.PostProcess", "b.Clear",      "root.PostProcess", "root.Clear"};
    EXPECT_EQ(g_vecLog, vecExpected);
    EXPECT_EQ(objRoot.Get_strResults(), "") << "running leaves the results to the steps";
}

TEST_F(TestNodeTest, ThrowingSteps)
{
    // Stays in place for the whole test, because the trace left by the failing steps is read back
    // through it at the end.
    kvtest::TempDir objDir(true);
    RecordingNode objRoot;
    objRoot.Set_strNodeName("root");
    objRoot.m_intClearResult = 3;
    RecordingNode* ptrChild = AddNamed(objRoot, "child");
    // The throw ends the child's own sequence, so its PostProcess and Clear are missing from the
    // log, while the root goes on to its last phase.
    ptrChild->m_strThrowIn = "Run";
    testing::internal::CaptureStdout();
    EXPECT_EQ(objRoot.PerformTest(), 3) << "a failing child does not stop its parent";
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_vecLog, (std::vector<std::string>{"root.Setup", "root.PreProcess", "root.Run", "child.Setup",
                                                  "child.PreProcess", "child.Run", "root.PostProcess",
                                                  "root.Clear"}));
    // Run directly, the same child shows the -1 that its parent did not pass on.
    EXPECT_EQ(ptrChild->PerformTest(), -1);

    g_vecLog.clear();
    // A throw in the node's own PreProcess ends the run before any child starts, and its Clear is
    // skipped too.
    objRoot.m_strThrowIn = "PreProcess";
    testing::internal::CaptureStdout();
    EXPECT_EQ(objRoot.PerformTest(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Performing Test...root\n");
    EXPECT_EQ(g_vecLog, (std::vector<std::string>{"root.Setup", "root.PreProcess"}));
    // Each exception that became -1 left its line in the trace.
    EXPECT_EQ(objDir.read("Exceptions.txt"), "KelTestNode::PerformTest: Run\nKelTestNode::PerformTest: Run\n"
                                             "KelTestNode::PerformTest: PreProcess\n");
}

TEST_F(TestNodeTest, UnknownTestNameLeavesAnEmptyEntry)
{
    KelTestNode objNode;
    testing::internal::CaptureStdout();
    // The call returns null, yet the list grows by one empty entry, so code walking the children
    // must expect null pointers.
    EXPECT_EQ(objNode.addNode("NoSuchTest"), nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(objNode.countNodes(), 1u);
    EXPECT_TRUE(objNode.hasNodes());
    EXPECT_EQ(objNode.atNode(0), nullptr);
    // An empty entry has no name and does not match the empty one.
    EXPECT_FALSE(objNode.doesNodeExist(""));
    testing::internal::CaptureStdout();
    // The empty entry is announced but not run, and it does not turn the result into a failure.
    EXPECT_EQ(objNode.PerformTest(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Performing Test...\n\tSubNode...\n");
    EXPECT_EQ(objNode.deleteNode(0u), 1);
    EXPECT_EQ(objNode.countNodes(), 0u);
}

TEST_F(TestNodeTest, PositionsAndNames)
{
    KelTestNode objNode;
    RecordingNode* ptrA = AddNamed(objNode, "a");
    RecordingNode* ptrB = AddNamed(objNode, "b");
    EXPECT_EQ(objNode.atNode(1), ptrB);
    EXPECT_EQ(objNode.getNode(0u), ptrA);
    // A position past the end gives null from both atNode and getNode.
    EXPECT_EQ(objNode.atNode(2), nullptr);
    EXPECT_EQ(objNode.getNode(2u), nullptr);
    // getNode takes either a position or a name; the argument's type decides which.
    EXPECT_EQ(objNode.getNode(std::string("b")), ptrB);
    EXPECT_EQ(objNode.getNode(std::string("B")), nullptr) << "names are case-sensitive";
    EXPECT_TRUE(objNode.doesNodeExist("a"));
    EXPECT_FALSE(objNode.doesNodeExist("c"));
    EXPECT_EQ(ptrA->Get_ptrParentNode(), nullptr) << "addNode leaves the parent to the caller";
}

TEST_F(TestNodeTest, SteppingThroughChildren)
{
    KelTestNode objNode;
    // An arbitrary start value, so the checks below show that the position was really written.
    unsigned int uintPos = 7;
    EXPECT_EQ(objNode.firstNode(uintPos), nullptr);
    // Without children, firstNode and lastNode set the position to -1, converted to unsigned, to
    // mean no position.
    EXPECT_EQ(uintPos, static_cast<unsigned int>(-1));
    EXPECT_EQ(objNode.lastNode(uintPos), nullptr);
    EXPECT_EQ(uintPos, static_cast<unsigned int>(-1));
    uintPos = 5;
    EXPECT_EQ(objNode.nextNode(uintPos), nullptr);
    EXPECT_EQ(objNode.previousNode(uintPos), nullptr);
    EXPECT_EQ(uintPos, 5u) << "without children the position stays";

    // A braced list is evaluated from left to right, so the children are added in the order x, y,
    // z.
    KelTestNode* arrChildren[3] = {AddNamed(objNode, "x"), AddNamed(objNode, "y"), AddNamed(objNode, "z")};
    uintPos = static_cast<unsigned int>(-1);
    // From -1 a step forward lands on the first child, so a loop can start there without calling
    // firstNode.
    EXPECT_EQ(objNode.nextNode(uintPos), arrChildren[0]);
    EXPECT_EQ(uintPos, 0u);

    EXPECT_EQ(objNode.firstNode(uintPos), arrChildren[0]);
    EXPECT_EQ(uintPos, 0u);
    EXPECT_EQ(objNode.nextNode(uintPos), arrChildren[1]);
    EXPECT_EQ(uintPos, 1u);
    EXPECT_EQ(objNode.nextNode(uintPos), arrChildren[2]);
    EXPECT_EQ(uintPos, 2u);
    // Stepping past the end gives null and sets the position back to 0. A loop has to stop at the
    // null: another call would go on with the second child.
    EXPECT_EQ(objNode.nextNode(uintPos), nullptr);
    EXPECT_EQ(uintPos, 0u);

    EXPECT_EQ(objNode.lastNode(uintPos), arrChildren[2]);
    EXPECT_EQ(uintPos, 2u);
    EXPECT_EQ(objNode.previousNode(uintPos), arrChildren[1]);
    EXPECT_EQ(uintPos, 1u);
    EXPECT_EQ(objNode.previousNode(uintPos), arrChildren[0]);
    EXPECT_EQ(uintPos, 0u);
    // Before the first child there is null as well, and the position stays at 0.
    EXPECT_EQ(objNode.previousNode(uintPos), nullptr);
    EXPECT_EQ(uintPos, 0u);

    uintPos = static_cast<unsigned int>(-1);
    // From -1 a step backward also gives the first child, not the last.
    EXPECT_EQ(objNode.previousNode(uintPos), arrChildren[0]);
    EXPECT_EQ(uintPos, 0u);
    // 3 is the first position past the end and 40 is far beyond it; both give null and reset the
    // position to 0.
    for (unsigned int uintOutside : {3u, 40u}) {
        uintPos = uintOutside;
        EXPECT_EQ(objNode.nextNode(uintPos), nullptr);
        EXPECT_EQ(uintPos, 0u);
        uintPos = uintOutside;
        EXPECT_EQ(objNode.previousNode(uintPos), nullptr);
        EXPECT_EQ(uintPos, 0u);
    }
}

TEST_F(TestNodeTest, Deleting)
{
    KelTestNode objNode;
    // 0 means that there was nothing to delete, 1 that something was deleted.
    EXPECT_EQ(objNode.deleteAllNodes(), 0);
    EXPECT_EQ(objNode.deleteNode(0u), 0);
    EXPECT_EQ(objNode.deleteNode(std::string("a")), 0);

    AddNamed(objNode, "same");
    AddNamed(objNode, "mid");
    // Kept so that the check after the deletion can tell which of the two equal names is still
    // there.
    RecordingNode* ptrSecond = AddNamed(objNode, "same");
    AddNamed(objNode, "end");
    // Deleting by name removes the first match only, and the later nodes move up one place.
    EXPECT_EQ(objNode.deleteNode(std::string("same")), 1);
    EXPECT_EQ(g_intDestroyed, 1);
    EXPECT_EQ(Names(objNode), "mid,same,end");
    EXPECT_EQ(objNode.getNode(std::string("same")), ptrSecond);
    EXPECT_TRUE(objNode.doesNodeExist("same"));

    // Three children are left at positions 0 to 2, so 3 is refused.
    EXPECT_EQ(objNode.deleteNode(3u), 0);
    EXPECT_EQ(objNode.deleteNode(1u), 1);
    EXPECT_EQ(Names(objNode), "mid,end");
    EXPECT_EQ(g_intDestroyed, 2);

    AddNamed(*static_cast<RecordingNode*>(objNode.atNode(0)), "grandchild");
    EXPECT_EQ(objNode.deleteAllNodes(), 1);
    EXPECT_EQ(objNode.countNodes(), 0u);
    // Two were gone already; mid, its grandchild and end make five.
    EXPECT_EQ(g_intDestroyed, 5) << "the whole subtree goes";
}

TEST_F(TestNodeTest, DestructionDeletesTheSubtree)
{
    {
        // The parent is a plain node and is not counted, so the 3 below stands for a, a1 and b.
        KelTestNode objNode;
        AddNamed(*AddNamed(objNode, "a"), "a1");
        AddNamed(objNode, "b");
    }
    EXPECT_EQ(g_intDestroyed, 3);
}

TEST_F(TestNodeTest, SortingByName)
{
    // A null name in vecIn stands for an entry without a node, and such entries sort to the end. A
    // null ptrOut means that the final order is left open. The name order is that of the string
    // class's < operator, which is why "zz" comes before "abc".
    const struct {
        std::vector<const char*> vecIn;
        const char* ptrOut;
    } arrCases[] = {
        {{"b", "a", "c"}, "a,b,c"},
        {{"c", "b", "a"}, "a,b,c"},
        {{nullptr, "b", nullptr, "a"}, "a,b,-,-"},
        {{"ba", "ab"}, "ba,ab"},    // neither is "<" the other
        {{"abc", "zz"}, "zz,abc"},  // the shorter name comes first
        // Each of these is "<" the other: the sort still ends.
        {{"zz", "abc", "zz", "abc"}, nullptr},
        {{"s", "s", "s"}, "s,s,s"},
        {{}, ""},
    };
    for (const auto& objCase : arrCases) {
        KelTestNode objNode;
        // Adding nodes through the factory prints, so the output is captured to keep the test's
        // own output quiet.
        testing::internal::CaptureStdout();
        for (const char* ptrName : objCase.vecIn) {
            if (ptrName)
                AddNamed(objNode, ptrName);
            else
                objNode.addNode("NoSuchTest");
        }
        testing::internal::GetCapturedStdout();
        // Returns 1 even for an empty list.
        EXPECT_EQ(objNode.sortNodes(), 1);
        // Checked in every case, also where the order is open: sorting must not lose or add an
        // entry.
        EXPECT_EQ(objNode.countNodes(), objCase.vecIn.size());
        if (objCase.ptrOut) {
            EXPECT_EQ(Names(objNode), objCase.ptrOut);
        }
    }
}

TEST_F(TestNodeTest, CopiesStartWithoutChildren)
{
    RecordingNode objSource;
    KelTestNode objParent;
    objSource.Set_strNodeName("source");
    objSource.Set_strNodeType("kind");
    objSource.Set_strValue("ok");
    objSource.Set_intResultsCode(2);
    objSource.Set_ptrParentNode(&objParent);
    AddNamed(objSource, "child");
    {
        // Copying a derived node into a plain one takes the base fields, including the parent
        // pointer, but not the children. Source and copy therefore never delete the same child.
        KelTestNode objCopy(objSource);
        EXPECT_EQ(objCopy.Get_strTestName(), "source");
        EXPECT_EQ(objCopy.Get_strTestDescription(), "kind");
        EXPECT_EQ(objCopy.Get_strResults(), "ok");
        EXPECT_EQ(objCopy.Get_intResultsCode(), 2);
        EXPECT_EQ(objCopy.Get_ptrParentNode(), &objParent);
        EXPECT_EQ(objCopy.countNodes(), 0u);

        KelTestNode objTarget;
        AddNamed(objTarget, "own");
        objTarget = objSource;
        EXPECT_EQ(g_intDestroyed, 1) << "the target's own child is deleted";
        EXPECT_EQ(objTarget.countNodes(), 0u);
        EXPECT_EQ(objTarget.Get_strTestName(), "source");
        // Self-assignment must not wipe the fields it is about to read.
        objTarget = objTarget;
        EXPECT_EQ(objTarget.Get_strTestName(), "source");
    }
    // Still 1 after the copy and the target are gone, so neither of them deleted the source's
    // child.
    EXPECT_EQ(g_intDestroyed, 1);
    EXPECT_EQ(Names(objSource), "child");
}

TEST(TestFactoryTest, EmptyProcessFactory)
{
    KelTestFactory* ptrFactory = GetTestFactoryPtr();
    // Repeated calls return the same factory, so a registration made in one place is seen
    // everywhere.
    EXPECT_EQ(ptrFactory, GetTestFactoryPtr());
    EXPECT_TRUE(ptrFactory->GetAllTestNames().empty());
    EXPECT_TRUE(ptrFactory->SearchTestNames("").empty());
    testing::internal::CaptureStdout();
    // Creation prints the number of registered names, one line for each of the three calls. An
    // unknown name and a null pointer both give null instead of throwing.
    EXPECT_EQ(CreateTestNode("Anything"), nullptr);
    EXPECT_EQ(CreateTestNode(std::string("Anything")), nullptr);
    EXPECT_EQ(CreateTestNode(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "map size...0\nmap size...0\nmap size...0\n");
}

TEST(TestFactoryTest, NamesInOrderAndSearch)
{
    // A local factory keeps these names out of the process-wide one.
    KelTestFactory objFactory;
    objFactory.Register<KelTestNode>("beta");
    objFactory.Register<KelTestNode>("alphabet");
    objFactory.Register<KelTestNode>("Alpha");
    // Names come back in character-code order and not in order of registration, so the capital in
    // "Alpha" puts it first.
    EXPECT_EQ(objFactory.GetAllTestNames(), (std::vector<std::string>{"Alpha", "alphabet", "beta"}));
    EXPECT_EQ(objFactory.SearchTestNames(""), objFactory.GetAllTestNames());
    // The search text may stand anywhere in the name: "bet" is found at the end of "alphabet" and
    // at the start of "beta".
    EXPECT_EQ(objFactory.SearchTestNames("bet"), (std::vector<std::string>{"alphabet", "beta"}));
    // The search is case-sensitive, so "Alpha" is not found.
    EXPECT_EQ(objFactory.SearchTestNames("alpha"), (std::vector<std::string>{"alphabet"}));
    EXPECT_TRUE(objFactory.SearchTestNames("gamma").empty());
}
