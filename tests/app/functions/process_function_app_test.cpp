// The process factory: processes made by id and listed in the four ways (target, system, local,
// child), the immediate step of UpdateFuntion, and the scene motions of a slide change.
#include "app/functions/process_function_app.h"

#include <gtest/gtest.h>

#include "app/core/foreground_job_process.h"
#include "app/functions/function_apps.h"
#include "app/core/scene_detect_process.h"
#include "tests/app/app_scene_session.h"
#include "ui/lists/scene_move_process.h"
#include "ui/lists/slide_dib_effect_process.h"

namespace {

using app_scenes::AppSceneSession;

// A process that counts its steps and tells when it is deleted.
class StepCounter : public CBaseProcess {
public:
    // The flag behind the pointer must outlive the process, because the destructor writes to it.
    explicit StepCounter(int id, bool* deleted = nullptr) : CBaseProcess(id), m_deleted(deleted) {}
    ~StepCounter() override {
        if (m_deleted) {
            *m_deleted = true;
        }
    }
    // Never asks to end, so a counter stops only through its seed, its owner or its own deletion.
    // That keeps the step counts free of processes finishing by themselves.
    int DoFunction() override {
        ++steps;
        return PROCESS_CONTINUE;
    }
    int steps = 0;

private:
    bool* m_deleted;
};

// A target held for the test; its instruction is cleaned at the end, which stops its processes.
class HeldTarget {
public:
    // The body runs before m_owner is destroyed, so the target is still there when its instruction
    // is cleaned.
    ~HeldTarget() { m_owner.GetTarget()->CleanInstruction(); }
    CProcessTarget* operator->() const { return m_owner.GetTarget(); }
    CProcessTarget* get() const { return m_owner.GetTarget(); }

private:
    CProcessTargetOwner m_owner;
};

using ProcessFactory = AppSceneSession;

// A priority the core has a list for, in contrast to the 7 used further down.
constexpr auto kPriority = static_cast<_EGE_ProcessPriority>(2);

TEST_F(ProcessFactory, MakesOnlyTheProcessesWhoseClassesExist) {
    // The ids 300 and 3 have no class, so the factory returns null for them instead of some plain
    // base process.
    struct Case {
        int id;
        bool made;
    } cases[] = {{294, true}, {298, true}, {257, true}, {263, true}, {300, false}, {3, false}};
    for (const Case& c : cases) {
        CBaseProcess* process = g_obProcessFunctionApp.CreateProcessItem(c.id);
        EXPECT_EQ(process != nullptr, c.made) << c.id;
        if (process) {
            EXPECT_EQ(process->GetProcessID(), c.id);
        }
        // A process that was only created is not listed in the core and belongs to the caller. For
        // the ids without a class this deletes null, which does nothing.
        delete process;
    }
    // The id alone would match for any process constructed with it, so the casts check that the
    // right class stands behind 294 and 298.
    CBaseProcess* job = g_obProcessFunctionApp.CreateProcessItem(294);
    EXPECT_NE(dynamic_cast<CForegroundJobProcess*>(job), nullptr);
    delete job;
    CBaseProcess* detect = g_obProcessFunctionApp.CreateProcessItem(298);
    EXPECT_NE(dynamic_cast<CSceneDetectProcess*>(detect), nullptr);
    delete detect;
}

TEST_F(ProcessFactory, TargetProcessRunsOnTheTargetsSeedUntilItsInstructionIsCleared) {
    HeldTarget target;
    CBaseProcess* process = g_obProcessFunctionApp.InsertStdTargetProcess(target.get(), 298, kPriority);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(target->GetInstruction(), 298);
    // The process shares the seed of the target instead of getting one of its own; this is how
    // cleaning the target's instruction reaches it.
    EXPECT_EQ(process->GetSeed(), target->GetSeed());
    EXPECT_EQ(process->GetEndMode(), PROCESS_END_TARGET);
    EXPECT_EQ(process->GetPriority(), 2);
    EXPECT_EQ(g_ProcessCore.FindProcess(298, 1, 0), process);

    // Cleaning only marks the end. The process leaves the core's list in the frame that follows,
    // which is why a frame runs before the search.
    target->CleanInstruction();
    Frame();
    EXPECT_EQ(g_ProcessCore.FindProcess(298, 1, 0), nullptr);
}

TEST_F(ProcessFactory, TargetProcessOfAnIdWithoutClassAssignsTheInstructionOnly) {
    HeldTarget target;
    // Null does not mean that nothing happened: the target still takes the instruction, although
    // no process is made or listed.
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdTargetProcess(target.get(), 300, kPriority), nullptr);
    EXPECT_EQ(target->GetInstruction(), 300);
    EXPECT_EQ(g_ProcessCore.FindProcess(300, 1, 0), nullptr);

    // A null target and the reserved id are both turned away before anything is assigned, so the
    // 300 from the call above must survive.
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdTargetProcess(nullptr, 298, kPriority), nullptr);
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdTargetProcess(target.get(), PROCESS_ID_RESERVED, kPriority),
              nullptr);
    EXPECT_EQ(target->GetInstruction(), 300) << "the reserved id assigns nothing";
    // A priority the core has no list for lists nothing (and leaks nothing).
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdTargetProcess(target.get(), 298,
                                                            static_cast<_EGE_ProcessPriority>(7)),
              nullptr);
    EXPECT_EQ(g_ProcessCore.FindProcess(298, 1, 0), nullptr);
}

TEST_F(ProcessFactory, EmbeddedTargetProcessTakesOverTheCallersReference) {
    // Made with new and not as a HeldTarget, because the call takes over this one reference. A
    // holder would release it a second time.
    auto* target = new CProcessTarget;
    CBaseProcess* process = g_obProcessFunctionApp.InsertEmbedTargetProcess(target, 298, kPriority);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(target->GetRefCount(), 1) << "only the seed holds the target";
    // The last use of the pointer: once the frame has run, the target is gone together with the
    // process and must not be touched.
    target->CleanInstruction();  // the process ends; its seed frees the target with it
    Frame();
    EXPECT_EQ(g_ProcessCore.FindProcess(298, 1, 0), nullptr);
}

TEST_F(ProcessFactory, SystemProcessRunsOnASeedOfItsOwn) {
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdSystemProcess(nullptr, 5000), 0);
    // On the stack on purpose. An id of 0 is refused, and a refused process is neither listed nor
    // deleted, so it stays with the caller.
    StepCounter unlisted(5000);
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdSystemProcess(&unlisted, 0), 0);

    // Built with id 0 and given 5000 by the insertion. The test never deletes it, since a listed
    // process passes to the core.
    auto* process = new StepCounter(0);
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdSystemProcess(process, 5000), 1);
    EXPECT_EQ(process->GetProcessID(), 5000);
    EXPECT_EQ(process->GetEndMode(), PROCESS_END_SYSTEM);
    // The seed is already running before the first frame, so the frame below gives exactly one
    // step.
    EXPECT_EQ(process->GetSeed()->GetState(), SEED_RUNNING);
    Frame();
    EXPECT_EQ(process->steps, 1);
}

TEST_F(ProcessFactory, LocalProcessReplacesTheParentsPreviousOne) {
    HeldTarget target;
    StepCounter parent(5000);
    // The parent, the target and a class for the id are all required. A failed call must leave the
    // parent without a local process.
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdLocalProcess(nullptr, target.get(), 298), 0);
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdLocalProcess(&parent, nullptr, 298), 0);
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdLocalProcess(&parent, target.get(), 300), 0);
    EXPECT_EQ(parent.GetLocalProcess(), nullptr);

    bool firstDeleted = false;
    auto* first = new StepCounter(0, &firstDeleted);
    // This overload installs a ready-made process, while the one without a process argument makes
    // it from the id. Both put the child on the target's seed and under the parent.
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdLocalProcess(&parent, first, target.get(), 5001), 1);
    EXPECT_EQ(parent.GetLocalProcess(), first);
    EXPECT_EQ(first->GetOwner(), &parent);
    EXPECT_EQ(first->GetEndMode(), PROCESS_END_LOCAL);
    EXPECT_EQ(first->GetProcessID(), 5001);
    EXPECT_EQ(first->GetSeed(), target->GetSeed());
    // Installing the same child again keeps it.
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdLocalProcess(&parent, first, target.get(), 5001), 1);
    // Replacing deletes the previous child, so without a check for the same pointer this second
    // call would delete the very process it installs.
    EXPECT_FALSE(firstDeleted);

    // The replaced child is deleted within the call, with no frame in between, so the pointer
    // first is dangling from here on.
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdLocalProcess(&parent, target.get(), 298), 1);
    EXPECT_TRUE(firstDeleted);
    ASSERT_NE(parent.GetLocalProcess(), nullptr);
    EXPECT_EQ(parent.GetLocalProcess()->GetProcessID(), 298);
    EXPECT_EQ(g_ProcessCore.FindProcess(298, 1, 0), nullptr) << "its parent runs it, not the core";
}

TEST_F(ProcessFactory, ChildProcessSharesItsParentsSeed) {
    // A new process has no seed. The first call below fails for that reason alone; the same
    // arguments succeed once SetSeed has been called.
    StepCounter parent(5000);
    StepCounter child(0);
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdChildProcess(&parent, &child, 5001), 0)
        << "parent without a seed";
    EXPECT_EQ(g_obProcessFunctionApp.InsertStdChildProcess(&parent, nullptr, 5001), 0);

    // Not deleted by the test, because it is reference counted: the two references counted below
    // are those of the parent and the child.
    auto* seed = new CProcessSeed;
    parent.SetSeed(seed);
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdChildProcess(&parent, &child, 5001), 1);
    EXPECT_EQ(child.GetSeed(), seed);
    EXPECT_EQ(seed->GetRefCount(), 2);
    EXPECT_EQ(child.GetOwner(), &parent);
    EXPECT_EQ(child.GetEndMode(), PROCESS_END_CHILD);
    EXPECT_EQ(child.GetProcessID(), 5001);
}

TEST_F(ProcessFactory, InitStdChildProcessPutsTheProcessSeedOnTheTarget) {
    HeldTarget target;
    // Starts without a seed, and the call has to provide one and put it on the target. This is the
    // reverse of InsertStdTargetProcess, where the process takes the seed the target already has.
    StepCounter process(0);
    EXPECT_EQ(g_obProcessFunctionApp.InitStdChildProcess(nullptr, target.get(), 5001), 0);
    EXPECT_EQ(g_obProcessFunctionApp.InitStdChildProcess(&process, nullptr, 5001), 0);

    ASSERT_EQ(g_obProcessFunctionApp.InitStdChildProcess(&process, target.get(), 5001), 1);
    ASSERT_NE(process.GetSeed(), nullptr);
    EXPECT_EQ(target->GetSeed(), process.GetSeed());
    EXPECT_EQ(target->GetInstruction(), 5001);
    EXPECT_EQ(process.GetSeed()->GetState(), SEED_RUNNING);
    // The link must hold both ways: the target knows the seed and the seed knows the target.
    EXPECT_EQ(process.GetSeed()->GetTarget(), target.get());
    // Again on the same target: still one seed, still running.
    ASSERT_EQ(g_obProcessFunctionApp.InitStdChildProcess(&process, target.get(), 5002), 1);
    EXPECT_EQ(target->GetSeed(), process.GetSeed());
    EXPECT_EQ(process.GetSeed()->GetState(), SEED_RUNNING);
}

TEST_F(ProcessFactory, UpdateFuntionStepsAScheduledProcessAtOnce) {
    // The result is 1 whether or not a process was found, so it says nothing about a step having
    // run. The step counter is the evidence below.
    EXPECT_EQ(g_obProcessFunctionApp.UpdateFuntion(263), 1) << "nothing scheduled";

    auto* process = new StepCounter(0);
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdSystemProcess(process, 263), 1);
    // No frame runs between the insertion and the check, so the one step can only come from this
    // call.
    EXPECT_EQ(g_obProcessFunctionApp.UpdateFuntion(263), 1);
    EXPECT_EQ(process->steps, 1);
    // Another id must leave the process alone, and the count stays at 1.
    EXPECT_EQ(g_obProcessFunctionApp.UpdateFuntion(264), 1);
    EXPECT_EQ(process->steps, 1);
}

// Two scenes side by side for a slide change.
class SlideChange : public AppSceneSession {
protected:
    // The base set-up has to come first, because both scenes are built under m_root. Each is made
    // 80 x 40, so it has an extent to slide by.
    void SetUp() override {
        AppSceneSession::SetUp();
        m_out = new CSceneBase(m_root, 10, 1);
        m_in = new CSceneBase(m_root, 11, 1);
        for (CSceneBase* scene : {m_out, m_in}) {
            scene->CreateVirtualScene(m_root, 0);
            scene->SetWidth(80);
            scene->SetHeight(40);
        }
    }
    // The scenes the listed move processes with the id move (their targets' data).
    static std::vector<void*> MovedBy(int id) {
        std::vector<void*> scenes;
        // At most two moves are expected. The limit of three lets one too many show up in the
        // result, yet ends the loop even if a process were still found after its stop.
        for (int i = 0; i < 3; ++i) {
            CBaseProcess* process = g_ProcessCore.FindProcess(id, 1, 0);
            if (!process) {
                break;
            }
            scenes.push_back(process->GetSeed()->GetTarget()->GetData());
            // This uses the processes up: a second call with the same id finds none of them.
            // Checks on the live processes, such as the owner of the scroll, must therefore come
            // before MovedBy.
            process->GetSeed()->Assign(SEED_STOPPED);  // so that the next one is found
        }
        return scenes;
    }

    CSceneBase* m_out = nullptr;
    CSceneBase* m_in = nullptr;
    HeldTarget m_outTarget;
    HeldTarget m_inTarget;
};

TEST_F(SlideChange, MovesBothScenesAndScrollsTheContentOfOneOfThem) {
    // The forward ways scroll the content of the incoming scene, the back ways that of the
    // outgoing one.
    struct Case {
        ESlideChangeSceneWay way;
        bool scrollsIncoming;
    } cases[] = {{SLIDE_CHANGE_HORIZONTAL_FORWARD, true},
                 {SLIDE_CHANGE_VERTICAL_FORWARD, true},
                 {SLIDE_CHANGE_HORIZONTAL_BACK, false},
                 {SLIDE_CHANGE_VERTICAL_BACK, false}};
    for (const Case& c : cases) {
        g_obProcessFunctionApp.RunSlideChangeSceneEffect(m_outTarget.get(), m_inTarget.get(), m_out, m_in, 0,
                                                         c.way, 0.5f);
        // The scroll is listed in the core like the moves, unlike a local process, which only its
        // parent runs.
        CBaseProcess* scroll = g_ProcessCore.FindProcess(CNUIChildSceneMoveProcess::kProcessID, 1, 0);
        ASSERT_NE(scroll, nullptr) << c.way;
        // The search returns the outgoing move first, as the order in the MovedBy check below
        // confirms, so the scroll belongs to the outgoing move whichever scene it scrolls.
        EXPECT_EQ(scroll->GetOwner(), g_ProcessCore.FindProcess(CNUISceneMoveProcess::kProcessID, 1, 0));
        EXPECT_EQ(MovedBy(CNUIChildSceneMoveProcess::kProcessID),
                  std::vector<void*>{c.scrollsIncoming ? m_in : m_out});
        EXPECT_EQ(MovedBy(CNUISceneMoveProcess::kProcessID), (std::vector<void*>{m_out, m_in})) << c.way;
        // Lets the core drop the processes stopped by MovedBy before the next case uses the same
        // two targets again.
        Frame();
    }
}

TEST_F(SlideChange, UnknownWayMovesNothing) {
    g_obProcessFunctionApp.RunSlideChangeSceneEffect(m_outTarget.get(), m_inTarget.get(), m_out, m_in, 0,
                                                     static_cast<ESlideChangeSceneWay>(4), 0.5f);
    // With one scene missing the other must not move either, so a change is never half started.
    g_obProcessFunctionApp.RunSlideChangeSceneEffect(m_outTarget.get(), m_inTarget.get(), m_out, nullptr, 0,
                                                     SLIDE_CHANGE_HORIZONTAL_FORWARD, 0.5f);
    EXPECT_EQ(g_ProcessCore.FindProcess(CNUISceneMoveProcess::kProcessID, 1, 0), nullptr);
    EXPECT_EQ(g_ProcessCore.FindProcess(CNUIChildSceneMoveProcess::kProcessID, 1, 0), nullptr);
}

TEST_F(SlideChange, EndingTheOutgoingMoveEndsTheScrollWithIt) {
    g_obProcessFunctionApp.RunSlideChangeSceneEffect(m_outTarget.get(), m_inTarget.get(), m_out, m_in, 0,
                                                     SLIDE_CHANGE_HORIZONTAL_FORWARD, 10.0f);
    // Only the outgoing target is cleaned. The scroll has to end through its owner, the outgoing
    // move, while the incoming move has a target of its own and goes on.
    m_outTarget->CleanInstruction();
    Frame();
    Frame();
    EXPECT_EQ(g_ProcessCore.FindProcess(CNUIChildSceneMoveProcess::kProcessID, 1, 0), nullptr);
    EXPECT_NE(g_ProcessCore.FindProcess(CNUISceneMoveProcess::kProcessID, 1, 0), nullptr)
        << "the incoming move";
}

TEST_F(ProcessFactory, SlideEffectIsAnUrgentPageSlideOverTheRoot) {
    M_DIB from{nullptr, 255, nullptr, nullptr};
    M_DIB to{nullptr, 255, nullptr, nullptr};
    ASSERT_EQ(MDibCreate(&from, 32, 32, 16, 0), 1);
    ASSERT_EQ(MDibCreate(&to, 32, 32, 16, 0), 1);
    // Left and right are both 4, so the width is 0 although the height is 16. An empty rectangle
    // starts no slide, and neither does a missing bitmap.
    tagRECT empty{4, 4, 4, 20};
    g_obProcessFunctionApp.RunSlideEffect(&from, &to, &empty, 1);
    g_obProcessFunctionApp.RunSlideEffect(&from, nullptr, &empty, 1);
    EXPECT_EQ(g_ProcessCore.FindProcess(CNSlideDibEffectProcess::kProcessID, 1, 0), nullptr);

    // A 16 x 16 area that lies wholly inside the 32 x 32 bitmaps.
    tagRECT rect{4, 4, 20, 20};
    g_obProcessFunctionApp.RunSlideEffect(&from, &to, &rect, 1);
    CBaseProcess* slide = g_ProcessCore.FindProcess(CNSlideDibEffectProcess::kProcessID, 1, 0);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->GetPriority(), PROCESS_PRIORITY_URGENT);
    EXPECT_EQ(slide->GetEndMode(), PROCESS_END_TARGET);
    // The root here has no pixels of its own, so the slide stops at its first step.
    Frame();
    EXPECT_EQ(g_ProcessCore.FindProcess(CNSlideDibEffectProcess::kProcessID, 1, 0), nullptr);
    // The slide was given pointers to both bitmaps, so they are released only after the check that
    // it has left the core.
    MDibRelease(&from);
    MDibRelease(&to);
}

}  // namespace
