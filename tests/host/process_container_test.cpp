#include "host/process_container.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/process_core.h"
#include "tests/fixtures/process_harness.h"

namespace {

using Log = std::vector<std::string>;

// A process that logs its steps and its deletion as "run <name>" and "delete <name>"; its step
// runs `onStep` (when set) and keeps the process running.
class LoggedProcess : public CBaseProcess {
public:
    LoggedProcess(std::string name, Log* log) : CBaseProcess(100), m_name(std::move(name)), m_log(log) {}
    ~LoggedProcess() override { m_log->push_back("delete " + m_name); }

    int DoFunction() override {
        m_log->push_back("run " + m_name);
        if (onStep) {
            onStep();
        }
        return PROCESS_CONTINUE;
    }

    std::function<void()> onStep;

private:
    std::string m_name;
    Log* m_log;
};

// A chain of links holding processes named by `names`, the first name at the front.
CProcessContainer* Chain(const std::vector<std::string>& names, Log* log) {
    CProcessContainer* front = nullptr;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        front = new CProcessContainer(new LoggedProcess(*name, log), front);
    }
    return front;
}

TEST(ProcessContainerTest, ReleaseCurDeletesItsProcessAndItselfAndReturnsTheNextLink) {
    Log log;
    CProcessContainer* front = Chain({"a", "b", "c"}, &log);
    CProcessContainer* second = front->GetNext();
    EXPECT_EQ(front->ReleaseCur(), second);
    EXPECT_EQ(log, (Log{"delete a"}));
    second->ReleaseAll();
    EXPECT_EQ(log, (Log{"delete a", "delete c", "delete b"}));
}

TEST(ProcessContainerTest, ReleaseAllGoesFromTheFarEndBackToItsOwnLink) {
    Log log;
    CProcessContainer* front = Chain({"a", "b", "c", "d"}, &log);
    front->GetNext()->ReleaseAll();
    EXPECT_EQ(log, (Log{"delete d", "delete c", "delete b"}));
    front->ReleaseCur();  // its next link is gone: only the returned pointer would name it
    EXPECT_EQ(log.back(), "delete a");
}

TEST(ProcessContainerTest, LinksWithoutAProcessAndLongChainsAreReleased) {
    (new CProcessContainer(nullptr, nullptr))->ReleaseAll();
    Log log;
    CProcessContainer* front = nullptr;
    constexpr int kLinks = 200000;
    for (int i = 0; i < kLinks; ++i) {
        front = new CProcessContainer(i % 2 ? new LoggedProcess("p", &log) : nullptr, front);
    }
    front->ReleaseAll();
    EXPECT_EQ(log.size(), static_cast<size_t>(kLinks / 2));
}

class ListedProcessContainerTest : public ::testing::Test {
protected:
    LoggedProcess* List(const std::string& name) {
        return fixtures::ListWithRunningSeed(new LoggedProcess(name, &log), PROCESS_PRIORITY_DEFAULT);
    }

    Log log;  // outlives the session, which deletes the processes that write to it
    fixtures::ProcessCoreSession session;
};

TEST_F(ListedProcessContainerTest, ReleasedProcessesLeaveTheCoresLists) {
    LoggedProcess* kept = List("kept");
    CProcessContainer* front =
        new CProcessContainer(List("first"), new CProcessContainer(List("second"), nullptr));
    front->ReleaseAll();
    EXPECT_EQ(log, (Log{"delete second", "delete first"}));
    log.clear();
    session.Frame(125);
    EXPECT_EQ(log, (Log{"run kept"}));
    EXPECT_EQ(g_ProcessCore.FindProcess(kept->GetProcessID(), 0, 0), kept);
}

TEST_F(ListedProcessContainerTest, AProcessMayReleaseTheChainHoldingItFromItsOwnStep) {
    LoggedProcess* owner = List("owner");
    CProcessContainer* front = new CProcessContainer(owner, new CProcessContainer(List("other"), nullptr));
    owner->onStep = [front] { front->ReleaseAll(); };
    session.Frame(125);
    // The owner's deletion waits until its step has returned; the other one never runs.
    EXPECT_EQ(log, (Log{"run owner", "delete other", "delete owner"}));
    log.clear();
    session.Frame(125);
    EXPECT_TRUE(log.empty());
}

}  // namespace
