#include "host/process_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/fixtures/process_harness.h"

namespace {

using Log = std::vector<std::string>;

// A process whose step runs a script (by default: keep running) and that logs its steps and its
// deletion as "run <name>" and "delete <name>".
class CScriptedProcess : public CBaseProcess {
public:
    using Script = std::function<int(CScriptedProcess&)>;

    CScriptedProcess(std::string name, Log* log, Script script = nullptr, int id = 100)
        : CBaseProcess(id), m_name(std::move(name)), m_log(log), m_script(std::move(script)) {}
    ~CScriptedProcess() override { m_log->push_back("delete " + m_name); }

    int DoFunction() override {
        m_log->push_back("run " + m_name);
        return m_script ? m_script(*this) : PROCESS_CONTINUE;
    }

private:
    std::string m_name;
    Log* m_log;
    Script m_script;
};

CScriptedProcess::Script Returns(std::vector<int> results) {
    auto next = std::make_shared<size_t>(0);
    return [results, next](CScriptedProcess&) { return results[std::min((*next)++, results.size() - 1)]; };
}

class ProcessCoreTest : public ::testing::Test {
protected:
    CScriptedProcess* List(const std::string& name, int priority, CScriptedProcess::Script script = nullptr,
                           int order = PROCESS_INSERT_BACK) {
        return fixtures::ListWithRunningSeed(new CScriptedProcess(name, &log, std::move(script)), priority,
                                             order);
    }
    void Frame() { session.Frame(125); }

    Log log;  // outlives the session, which deletes the processes that write to it
    fixtures::ProcessCoreSession session;
};

TEST(TimeCoreTest, CommandsFollowTheClockAndStandWhilePaused) {
    fixtures::FakeProcessClock clock;
    CTimeCore timer;
    struct Step {
        unsigned int advanceMs;
        int command;
        float expected;
    };
    const Step steps[] = {
        {0, GETIMER_RESET, 0.0f},
        {500, GETIMER_ELAPSED, 0.5f},
        {0, GETIMER_DELTA, 0.5f},
        {250, GETIMER_DELTA, 0.25f},
        {0, GETIMER_NOW, 0.75f},
        {0, GETIMER_PAUSE, 0.0f},
        // Paused: the delta is 0 and the elapsed time is that of the moment of the pause.
        {1000, GETIMER_DELTA, 0.0f},
        {0, GETIMER_ELAPSED, 0.75f},
        {0, GETIMER_NOW, 1.75f},
        {0, GETIMER_STEP, 0.0f},
        {0, GETIMER_ELAPSED, 0.85f},
        // Resuming moves the origin over the pause; the step's 0.1 s stays counted.
        {0, GETIMER_START, 0.0f},
        {0, GETIMER_ELAPSED, 0.85f},
        {250, GETIMER_DELTA, 0.25f},
        {0, GETIMER_ELAPSED, 1.1f},
        {0, 7, -1.0f},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        clock.Advance(steps[i].advanceMs);
        EXPECT_NEAR(timer.Timer(steps[i].command), steps[i].expected, 1e-5f) << "step " << i;
    }
}

TEST_F(ProcessCoreTest, NoPassRunsWhileTheClockIsPausedUnlessForced) {
    List("a", 4);
    session.clock().Advance(500);
    g_ProcessCore.Timer(GETIMER_PAUSE);
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(g_ProcessCore.GetFrameTime(), 0.5f);
    EXPECT_FLOAT_EQ(g_ProcessCore.GetFrameDelta(), 0.0f);

    g_ProcessCore.GameProc(1, -1);
    EXPECT_EQ(log, (Log{"run a"}));

    g_ProcessCore.Timer(GETIMER_START);
    Frame();
    EXPECT_EQ(log, (Log{"run a", "run a"}));
    EXPECT_FLOAT_EQ(g_ProcessCore.GetFrameDelta(), 0.125f);
}

TEST_F(ProcessCoreTest, PassRunsListsByPriorityThenInsertOrder) {
    List("six", 6);
    List("two", 2);
    List("four-back", 4);
    List("four-front", 4, nullptr, PROCESS_INSERT_FRONT);
    Frame();
    EXPECT_EQ(log, (Log{"run two", "run four-front", "run four-back", "run six"}));
}

TEST_F(ProcessCoreTest, ExclusiveListRunsAloneUntilEmpty) {
    List("exclusive", 0, Returns({PROCESS_CONTINUE, PROCESS_FINISHED}));
    List("urgent", 1, Returns({PROCESS_FINISHED}));
    List("other", 3);
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"run exclusive", "run exclusive", "delete exclusive"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (Log{"run urgent", "delete urgent", "run other"}));
}

TEST_F(ProcessCoreTest, UrgentListRunsAgainWithinThePassUntilItHasEnded) {
    List("urgent", 1, Returns({PROCESS_CONTINUE, PROCESS_CONTINUE, PROCESS_FINISHED}));
    List("other", 2);
    Frame();
    EXPECT_EQ(log, (Log{"run urgent", "run urgent", "run urgent", "delete urgent", "run other"}));
}

TEST_F(ProcessCoreTest, UrgentProcessWithoutSeedDoesNotHoldTheFrame) {
    CScriptedProcess* seedless = new CScriptedProcess("seedless", &log);
    seedless->SetPriority(1);
    ASSERT_EQ(g_ProcessCore.InsertProcess(seedless, PROCESS_INSERT_BACK), seedless);
    List("other", 2);
    Frame();
    EXPECT_EQ(log, (Log{"run other"}));
}

// A step's result and the end mode decide what happens to the process and its seed.
TEST_F(ProcessCoreTest, StepResultEndsOrStopsTheProcessInItsPass) {
    struct Case {
        const char* name;
        int endMode;
        int result;
        int seedStateAfter;
    };
    const Case cases[] = {
        {"system finished", PROCESS_END_SYSTEM, PROCESS_FINISHED, SEED_STOPPED},
        {"system stopped", PROCESS_END_SYSTEM, PROCESS_STOP, SEED_RUNNING},
        {"target finished", PROCESS_END_TARGET, PROCESS_FINISHED, SEED_STOPPED},
    };
    for (const Case& c : cases) {
        CProcessTargetOwner holder;
        holder.GetTarget()->AssignInstruction(nullptr, 290);
        CScriptedProcess* process = new CScriptedProcess(c.name, &log, Returns({c.result}));
        process->SetEndMode(c.endMode);
        process->SetSeed(holder.GetTarget()->ShareSeed());
        g_ProcessCore.InsertProcess(process, PROCESS_INSERT_BACK);
        CProcessSeed* seed = holder.GetTarget()->ShareSeed();  // watches the seed after the process is gone

        log.clear();
        Frame();
        EXPECT_EQ(log, (Log{std::string("run ") + c.name, std::string("delete ") + c.name})) << c.name;
        EXPECT_EQ(seed->GetState(), c.seedStateAfter) << c.name;
        const bool targetCleaned = c.endMode == PROCESS_END_TARGET;
        EXPECT_EQ(holder.GetTarget()->GetInstruction(), targetCleaned ? 0 : 290) << c.name;
        EXPECT_EQ(holder.GetTarget()->GetSeed() == nullptr, targetCleaned) << c.name;
        seed->Release(SEED_KEEP_STATE);
    }
}

TEST_F(ProcessCoreTest, FinishedChildReleasesItsOwnersChildSeed) {
    CScriptedProcess* owner = List("owner", 4);
    CProcessSeed* childSeed = new CProcessSeed;
    childSeed->Assign(SEED_RUNNING);
    owner->SetChildSeed(childSeed);
    CScriptedProcess* child = new CScriptedProcess("child", &log, Returns({PROCESS_FINISHED}));
    child->SetEndMode(PROCESS_END_CHILD);
    child->SetOwner(owner);
    child->SetSeed(childSeed->Share());
    g_ProcessCore.InsertProcess(child, PROCESS_INSERT_BACK);
    CProcessSeed* watch = childSeed->Share();

    Frame();
    EXPECT_EQ(log, (Log{"run owner", "run child", "delete child"}));
    EXPECT_EQ(owner->GetChildSeed(), nullptr);
    EXPECT_EQ(watch->GetState(), SEED_STOPPED);
    EXPECT_EQ(watch->GetRefCount(), 1);
    watch->Release(SEED_KEEP_STATE);
}

TEST_F(ProcessCoreTest, FinishedLocalProcessIsDeletedByItsOwner) {
    CScriptedProcess* owner = List("owner", 4);
    CScriptedProcess* local =
        new CScriptedProcess("local", &log, Returns({PROCESS_CONTINUE, PROCESS_FINISHED}));
    local->SetEndMode(PROCESS_END_LOCAL);
    local->SetOwner(owner);
    CProcessSeed* seed = new CProcessSeed;
    seed->Assign(SEED_RUNNING);
    local->SetSeed(seed);
    owner->SetLocalProcess(local);

    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"run owner", "run local", "run owner", "run local", "delete local"}));
    EXPECT_EQ(owner->GetLocalProcess(), nullptr);
    EXPECT_FALSE(owner->IsEnded());
}

// Processes that may not run are stopped and deleted at their pass without running their step.
TEST_F(ProcessCoreTest, ProcessThatMayNotRunIsDeletedWithoutItsStep) {
    struct Case {
        const char* name;
        int id;
        int seedState;
        bool stopRequested;
    };
    const Case cases[] = {
        {"reserved id", PROCESS_ID_RESERVED, SEED_RUNNING, false},
        {"stopped seed", 100, SEED_STOPPED, false},
        {"new seed", 100, SEED_NEW, false},
        {"stop requested", 100, SEED_RUNNING, true},
    };
    for (const Case& c : cases) {
        CScriptedProcess* process = new CScriptedProcess(c.name, &log, nullptr, c.id);
        fixtures::ListWithRunningSeed(process, 4);
        process->GetSeed()->Assign(c.seedState);
        if (c.stopRequested) {
            process->ReleaseIns(0);
        }
        log.clear();
        Frame();
        EXPECT_EQ(log, (Log{std::string("delete ") + c.name})) << c.name;
    }
}

TEST_F(ProcessCoreTest, StepsMayDeleteOrMoveProcessesDuringThePass) {
    // The killer's script may run after the test body (the session's clean-up), so it owns its
    // target slot rather than pointing at a local of the body.
    auto victim = std::make_shared<CScriptedProcess*>(nullptr);
    List("self-deleting", 3, [](CScriptedProcess& self) {
        g_ProcessCore.DeleteProcess(&self);
        return PROCESS_CONTINUE;
    });
    List("killer", 3, [victim](CScriptedProcess&) {
        g_ProcessCore.DeleteProcess(*victim);
        *victim = nullptr;
        return PROCESS_CONTINUE;
    });
    *victim = List("victim", 3);
    List("mover", 3, [](CScriptedProcess& self) {
        if (self.GetPriority() == 3) {
            g_ProcessCore.ChangePriority(&self, 5, PROCESS_INSERT_BACK);
        }
        return PROCESS_CONTINUE;
    });
    List("last", 3);
    List("later", 5);
    Frame();
    EXPECT_EQ(log, (Log{"run self-deleting", "delete self-deleting", "run killer", "delete victim",
                        "run mover", "run last", "run later", "run mover"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (Log{"run killer", "run last", "run later", "run mover"}));
}

TEST_F(ProcessCoreTest, FindProcessTellsActiveFromInactive) {
    CScriptedProcess* stopped = List("stopped", 2);
    stopped->GetSeed()->Assign(SEED_STOPPED);
    CScriptedProcess* running = List("running", 4);
    EXPECT_EQ(g_ProcessCore.FindProcess(100, 0, 0), running);
    EXPECT_EQ(g_ProcessCore.FindProcess(100, 0, 1), stopped);
    EXPECT_EQ(g_ProcessCore.FindProcess(101, 0, 0), nullptr);
}

TEST_F(ProcessCoreTest, PassForOneIdRunsOnlyItButDeletesEveryEndedProcess) {
    fixtures::ListWithRunningSeed(new CScriptedProcess("wanted", &log, nullptr, 7), 4);
    CScriptedProcess* ended = List("ended", 4);
    ended->StopProcess();
    List("other", 4);
    g_ProcessCore.ProcessProc(4, 7);
    EXPECT_EQ(log, (Log{"run wanted", "delete ended"}));
}

TEST_F(ProcessCoreTest, BadPriorityOrOrderIsRefused) {
    CScriptedProcess process("kept", &log);
    process.SetPriority(7);
    EXPECT_EQ(g_ProcessCore.InsertProcess(&process, PROCESS_INSERT_BACK), nullptr);
    process.SetPriority(4);
    EXPECT_EQ(g_ProcessCore.InsertProcess(&process, 2), nullptr);

    CScriptedProcess* listed = List("listed", 4);
    g_ProcessCore.ChangePriority(listed, 7, PROCESS_INSERT_BACK);
    g_ProcessCore.ChangePriority(listed, 2, 2);
    EXPECT_EQ(listed->GetPriority(), 4);
    Frame();
    EXPECT_EQ(log, (Log{"run listed"}));
}

TEST_F(ProcessCoreTest, TerminateRunsAForcedPassThenDeletesEveryProcessWithASeed) {
    List("running", 4);
    CScriptedProcess* seedless = new CScriptedProcess("seedless", &log);
    g_ProcessCore.InsertProcess(seedless, PROCESS_INSERT_BACK);
    EXPECT_EQ(g_ProcessCore.TerminateProcess(), 1);
    EXPECT_EQ(log, (Log{"run running", "delete running"}));
    g_ProcessCore.DeleteContent();
    EXPECT_EQ(log, (Log{"run running", "delete running", "delete seedless"}));
}

// A target whose deletion the test can see.
class CWatchedTarget : public CProcessTarget {
public:
    explicit CWatchedTarget(bool* deleted) : m_deleted(deleted) {}
    ~CWatchedTarget() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

TEST_F(ProcessCoreTest, TargetProcessStopsWhenTheInstructionIsCleanedAndTheLastSeedFreesTheTarget) {
    bool targetDeleted = false;
    CProcessTarget* target = new CWatchedTarget(&targetDeleted);
    target->AssignInstruction(nullptr, 290);
    ASSERT_NE(target->GetSeed(), nullptr);
    EXPECT_EQ(target->GetSeed()->GetState(), SEED_RUNNING);
    EXPECT_EQ(target->GetSeed()->GetTarget(), target);

    CScriptedProcess* process = new CScriptedProcess("target", &log, nullptr, 290);
    process->SetEndMode(PROCESS_END_TARGET);
    process->SetSeed(target->ShareSeed());
    g_ProcessCore.InsertProcess(process, PROCESS_INSERT_BACK);
    Frame();

    // The holder goes away: cleans the instruction and drops its reference.
    target->CleanInstruction();
    target->Release();
    EXPECT_FALSE(targetDeleted);
    Frame();
    EXPECT_EQ(log, (Log{"run target", "delete target"}));
    EXPECT_TRUE(targetDeleted);
}

TEST(ProcessTargetTest, InstructionGetsANewSeedAGivenOneOrNoneForTheReservedId) {
    CProcessTargetOwner holder;
    CProcessTarget* target = holder.GetTarget();
    target->AssignInstruction(nullptr, PROCESS_ID_RESERVED);
    EXPECT_EQ(target->GetInstruction(), PROCESS_ID_RESERVED);
    EXPECT_EQ(target->GetSeed(), nullptr);

    CProcessSeed* given = new CProcessSeed;
    target->AssignInstruction(given, 291);
    EXPECT_EQ(target->GetSeed(), given);
    EXPECT_EQ(given->GetState(), SEED_NEW);

    target->AssignInstruction(nullptr, 292);
    EXPECT_EQ(target->GetSeed()->GetState(), SEED_RUNNING);
    EXPECT_EQ(target->GetRefCount(), 2);
}

TEST(ProcessTargetTest, OwnedDataIsFreedOnReplaceAndBorrowedDataIsLeft) {
    CProcessTargetOwner holder;
    CProcessTarget* target = holder.GetTarget();
    char borrowed[8] = {};
    target->SetData(::operator new(16), 16);
    target->SetData(borrowed, 0);  // frees the owned block (the leak checker would see it otherwise)
    EXPECT_EQ(target->GetData(), borrowed);
    target->SetData(::operator new(4), 4);  // leaves the borrowed one; the owned one goes with the target
    EXPECT_EQ(target->GetDataSize(), 4);
}

}  // namespace
