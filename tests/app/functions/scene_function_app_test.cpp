// The scene factory and scene opening: scenes made from the class registry, reused while open,
// made anew once closed, watching the foreground job through scene-detect processes.
#include "app/functions/scene_function_app.h"

#include <gtest/gtest.h>

#include "app/core/foreground_job_info.h"
#include "app/core/scene_classes.h"
#include "app/core/scene_detect_process.h"
#include "tests/app/app_scene_session.h"

namespace {

using app_scenes::AppSceneSession;
using app_scenes::MakeBroken;
using app_scenes::RecordingScene;
using app_scenes::RecordOf;

constexpr auto kMainMenu = static_cast<_ESceneID>(3020);
constexpr auto kSetting = static_cast<_ESceneID>(3144);
// Lies within the range of the table but has no entry there, so no class can be registered for it.
constexpr auto kNoClass = static_cast<_ESceneID>(3011);

class SceneOpening : public AppSceneSession {
protected:
    CSceneBase* Open(_ESceneID id, int active = 1, int visible = 1) {
        return g_obSceneFunctionApp.OpenScene(id, 1, SCENE_ROOT, active, visible, 1, 1);
    }
    // Changes the request and nothing else. A watching process notices it only when it is next
    // stepped, so the tests run a frame before they look.
    void RequestJob(uint32_t job) { g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob = job; }
};

TEST_F(SceneOpening, RegistryAcceptsOnlyTableIdsOutsideTheBuiltInContainers) {
    // The ids 3001 and 3191 are accepted while 3000 and 3192, just outside them, are not. 3011 is
    // a gap inside the range, and 3166 and 3168 are refused as built-in containers.
    const struct Case {
        int id;
        int accepted;
    } cases[] = {{3001, 1}, {3191, 1}, {3094, 1}, {3011, 0}, {3000, 0},
                 {3192, 0}, {1, 0},    {3166, 0}, {3168, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(RegisterSceneClass(c.id, app_scenes::MakeRecording), c.accepted) << c.id;
        // Takes the class out again, so the recording maker is not left behind for other tests.
        RegisterSceneClass(c.id, nullptr);
    }
}

TEST_F(SceneOpening, NewSceneItemMakesRegisteredClassesAndTheBuiltInContainers) {
    Register({3001, 3020});
    // The containers 3166 and 3167 are made without any registration. 3144 is a valid id, but
    // nobody registered it here, so it gives null just like the unknown ids.
    const struct Case {
        int id;
        bool made;
    } cases[] = {{3001, true},  {3020, true},  {3166, true}, {3167, true},
                 {3144, false}, {3011, false}, {5, false}};
    for (const Case& c : cases) {
        // The scene is made for its parent but not opened, so the test owns it and deletes it.
        CSceneBase* scene = g_obSceneFunctionApp.NewSceneItem(static_cast<_ESceneID>(c.id), m_root);
        EXPECT_EQ(scene != nullptr, c.made) << c.id;
        if (scene) {
            EXPECT_EQ(scene->GetSceneID(), c.id);
            EXPECT_EQ(scene->GetParent(), m_root);
        }
        delete scene;
    }
    // The casts hold only because Register has installed the recording maker for both classes.
    auto* map = static_cast<RecordingScene*>(g_obSceneFunctionApp.NewSceneItem(SCENE_MAP_ATLAS, m_root));
    auto* menu = static_cast<RecordingScene*>(g_obSceneFunctionApp.NewSceneItem(kMainMenu, m_root));
    // Shows that a map scene can have the flag switched on, so the 0 read from the next one is its
    // starting state and not a fixed answer.
    map->EnableClearBack(1);
    EXPECT_EQ(map->ClearsBack(), 1);
    delete map;
    map = static_cast<RecordingScene*>(g_obSceneFunctionApp.NewSceneItem(SCENE_MAP_ATLAS, m_root));
    EXPECT_EQ(map->ClearsBack(), 0) << "the map covers its back buffer itself";
    menu->EnableClearBack(1);
    EXPECT_EQ(menu->ClearsBack(), 1);
    delete map;
    delete menu;
}

TEST_F(SceneOpening, AnOpenSceneIsReusedWithNewFlagsParentAndOrder) {
    Register({3020, 3144});
    CSceneBase* menu = Open(kMainMenu);
    CSceneBase* setting = Open(kSetting);
    ASSERT_NE(menu, nullptr);
    // The tail of the child list is the front: the scene opened last stands there until the menu
    // is opened again.
    EXPECT_EQ(m_root->GetChildren().GetTail()->object, setting);

    EXPECT_EQ(g_obSceneFunctionApp.OpenScene(kMainMenu, 1, SCENE_ROOT, 0, 0, 1, 1), menu);
    EXPECT_EQ(menu->IsActive(), 0);
    EXPECT_EQ(menu->IsVisible(), 0);
    EXPECT_EQ(m_root->GetChildren().GetTail()->object, menu) << "brought to the front";

    // The same scene once more, now under another parent and with both flags back on. It moves
    // with its state instead of being made a second time.
    EXPECT_EQ(g_obSceneFunctionApp.OpenScene(kMainMenu, 1, kSetting, 1, 1, 1, 0), menu);
    EXPECT_EQ(menu->GetParent(), setting);
    EXPECT_EQ(menu->IsActive(), 1);
    EXPECT_EQ(menu->IsVisible(), 1);
}

TEST_F(SceneOpening, ParameterValuesGoOnlyToANewScene) {
    Register({3020});
    int a = 0;
    int b = 0;
    CSceneBase* menu = g_obSceneFunctionApp.OpenParamScene(kMainMenu, &a, &b, 1, SCENE_ROOT);
    ASSERT_NE(menu, nullptr);
    // The pointers are swapped here, so if the open scene took parameters again, a second record
    // with b first would appear.
    EXPECT_EQ(g_obSceneFunctionApp.OpenParamScene(kMainMenu, &b, &a, 1, SCENE_ROOT), menu);
    ASSERT_EQ(RecordOf(3020).params.size(), 1u);
    EXPECT_EQ(RecordOf(3020).params[0], std::make_pair(static_cast<void*>(&a), static_cast<void*>(&b)));
    EXPECT_TRUE(menu->IsCreated());
}

TEST_F(SceneOpening, AClosedSceneIsMadeAnewInTheSameFrame) {
    Register({3020});
    CSceneBase* menu = Open(kMainMenu);
    ASSERT_NE(menu, nullptr);
    g_obSceneFunctionApp.CloseScene(kMainMenu, CLOSE_SCENE_DESTROY);
    // The closed scene is only marked at this point and can still be read; SceneLoop removes it
    // later. FindScene already passes over it, which is what makes room for a new one.
    EXPECT_TRUE(menu->IsDestroyed());
    EXPECT_EQ(g_obSceneFunctionApp.FindScene(kMainMenu), nullptr);
    CSceneBase* again = Open(kMainMenu);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, menu);
    // Two scenes with the same id exist until now. Clearing away the old one must not take the new
    // one with it.
    SceneLoop();
    EXPECT_EQ(g_obSceneFunctionApp.FindScene(kMainMenu), again);
}

TEST_F(SceneOpening, CloseModesHideOrDestroyOnly) {
    Register({3020});
    CSceneBase* menu = Open(kMainMenu);
    // An unknown mode changes nothing, so the scene is still visible when it is hidden properly
    // below.
    g_obSceneFunctionApp.CloseScene(kMainMenu, static_cast<_tagECloseSceneMode>(3));
    EXPECT_EQ(menu->IsVisible(), 1);
    g_obSceneFunctionApp.CloseScene(kMainMenu, CLOSE_SCENE_HIDE);
    EXPECT_EQ(menu->IsVisible(), 0);
    EXPECT_FALSE(menu->IsDestroyed());
    g_obSceneFunctionApp.CloseScene(kSetting, CLOSE_SCENE_DESTROY);  // not open: nothing
}

TEST_F(SceneOpening, NothingOpensWithoutClassParentOrDevice) {
    Register({3020});
    Register({3144}, MakeBroken);
    EXPECT_EQ(Open(kNoClass), nullptr);
    EXPECT_EQ(g_obSceneFunctionApp.OpenScene(kMainMenu, 1, kSetting, 1, 1, 1, 1), nullptr)
        << "parent not open";
    EXPECT_EQ(Open(kSetting), nullptr) << "its device cannot be made";
    EXPECT_EQ(g_obSceneFunctionApp.FindScene(kSetting), nullptr);
    // A scene whose device failed must not stay behind in the child list of the root.
    EXPECT_EQ(m_root->GetChildren().GetHead(), nullptr);
    // Has to come last, as everything above needs the root. The menu's class is still registered,
    // so the missing root is the only reason left for the null.
    m_root->DestroyScene(0);
    SceneLoop();
    EXPECT_EQ(Open(kMainMenu), nullptr) << "no root scene";
}

TEST_F(SceneOpening, DetectedSceneActsWhenTheJobChanges) {
    Register({3020});
    // The states expected after the job has changed. A destroyed scene is also hidden but keeps
    // its active flag, and the unknown mode 7 acts like deactivation.
    const struct Case {
        _ESceneInvalidMode mode;
        bool destroyed;
        int visible;
        int active;
    } cases[] = {
        {SCENE_INVALID_DESTROY, true, 0, 1},     {SCENE_INVALID_HIDE, false, 0, 1},
        {SCENE_INVALID_DEACTIVATE, false, 1, 0}, {static_cast<_ESceneInvalidMode>(7), false, 1, 0},
        {SCENE_INVALID_NONE, false, 1, 1},
    };
    for (const Case& c : cases) {
        // The previous case left another job requested. Without this reset the new scene would
        // count as outdated from its first step.
        RequestJob(0x01010000);
        CSceneBase* scene = g_obSceneFunctionApp.OpenDetectedScene(kMainMenu, 1, SCENE_ROOT, 1, 1, 1, 1,
                                                                   0x01010000, 0, c.mode);
        ASSERT_NE(scene, nullptr);
        Frame();
        ASSERT_EQ(Find(3020), scene) << "the watched job is still requested";
        RequestJob(0x01020000);
        m_session->Frame(125);
        EXPECT_EQ(scene->IsDestroyed() != 0, c.destroyed) << int{c.mode};
        EXPECT_EQ(scene->IsVisible(), c.visible) << int{c.mode};
        EXPECT_EQ(scene->IsActive(), c.active) << int{c.mode};
        // Leaves no open scene in any of the modes, so the next case gets a new one instead of
        // reusing this one with its changed flags. If the scene is already destroyed, the call
        // does nothing.
        g_obSceneFunctionApp.CloseScene(kMainMenu, CLOSE_SCENE_DESTROY);
        Frame();
        EXPECT_EQ(g_ProcessCore.FindProcess(298, 1, 0), nullptr) << "the watch ends with the scene";
    }
}

TEST_F(SceneOpening, DetectWithAMaskEndsOnceTheJobLacksIt) {
    Register({3020});
    RequestJob(0x40010000);
    CSceneBase* scene = g_obSceneFunctionApp.OpenDetectedScene(kMainMenu, 1, SCENE_ROOT, 1, 1, 1, 1,
                                                               0x40010000, 0x40000000, SCENE_INVALID_HIDE);
    // The watched job is gone, so the scene is hidden, but 0x40020000 & 0x40000000 is not zero and
    // the watch goes on. With 0x02000000 the same test gives 0 and the watch ends.
    RequestJob(0x40020000);  // still in the family: hidden, still watching
    Frame();
    EXPECT_EQ(scene->IsVisible(), 0);
    EXPECT_NE(g_ProcessCore.FindProcess(298, 1, 0), nullptr);
    RequestJob(0x02000000);
    Frame();
    EXPECT_EQ(g_ProcessCore.FindProcess(298, 1, 0), nullptr);
}

TEST_F(SceneOpening, ReopeningOrDisablingEndsTheWatch) {
    Register({3020});
    RequestJob(0x01010000);
    // This variant takes no mask, and the process then reports a mask of 0.
    CSceneBase* scene = g_obSceneFunctionApp.OpenDetectedParamScene(
        kMainMenu, nullptr, nullptr, 0, SCENE_ROOT, 0x01010000, SCENE_INVALID_DESTROY);
    ASSERT_NE(scene, nullptr);
    auto* detect = static_cast<CSceneDetectProcess*>(g_ProcessCore.FindProcess(298, 1, 0));
    ASSERT_NE(detect, nullptr);
    EXPECT_EQ(detect->GetDetectScene(), scene);
    EXPECT_EQ(detect->GetDetectJob(), 0x01010000u);
    EXPECT_EQ(detect->GetDetectMask(), 0u);
    EXPECT_EQ(detect->GetPriority(), 2);

    // The requested job is still the watched one, so it is the reopening that ends the watch and
    // not a change of job.
    EXPECT_EQ(Open(kMainMenu), scene);
    Frame();
    EXPECT_EQ(g_ProcessCore.FindProcess(298, 1, 0), nullptr) << "a plain reopen ends the watch";

    // Starts a watch on a scene that is already open; the process is listed at once, before any
    // frame.
    g_obSceneFunctionApp.EnableDetectedScene(scene, 0x01010000, 0, SCENE_INVALID_DESTROY);
    EXPECT_NE(g_ProcessCore.FindProcess(298, 1, 0), nullptr);
    g_obSceneFunctionApp.DisableDetectedScene(scene);
    // With the watch still running, this job would destroy the scene. Finding it afterwards shows
    // that the watch was really switched off.
    RequestJob(0x02000000);
    Frame();
    EXPECT_EQ(Find(3020), scene) << "no longer watching: it stays";
}

TEST_F(SceneOpening, GroupOpensEveryEntryAndWatchesTheRequestedJob) {
    Register({3020, 3144});
    EXPECT_EQ(g_obSceneFunctionApp.GroupOpenpScene(0, nullptr, 0), nullptr);
    // The order matters: 3144 names 3020 as its parent, and a scene whose parent is not open
    // cannot be opened, so parents go before their children.
    _tagSSceneOpenAttribute group[] = {
        {3011, 1, 1, 1, SCENE_INVALID_DESTROY},  // no class: skipped
        {3020, 1, 1, 1, SCENE_INVALID_DESTROY},
        {3144, 3020, 0, 0, SCENE_INVALID_NONE},
    };
    RequestJob(0x03000000);
    // Returns the first scene that was opened, not the first entry: 3011 is skipped, so it is
    // 3020. kRequestedJob is replaced by the job requested at this moment, as the 0x03000000 in
    // the watch shows.
    CSceneBase* first = g_obSceneFunctionApp.GroupOpenpScene(3, group, kRequestedJob);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneID(), 3020);
    ASSERT_NE(Find(3144), nullptr);
    EXPECT_EQ(Find(3144)->GetParent(), first);
    auto* detect = static_cast<CSceneDetectProcess*>(g_ProcessCore.FindProcess(298, 1, 0));
    ASSERT_NE(detect, nullptr);
    EXPECT_EQ(detect->GetDetectJob(), 0x03000000u);
    // Only 3020 is set to be destroyed on a change of job. 3144 has the mode that does nothing and
    // disappears just because it is a child.
    RequestJob(0x02000000);
    Frame();
    EXPECT_EQ(Find(3020), nullptr);
    EXPECT_EQ(Find(3144), nullptr) << "goes with its parent";
}

TEST_F(SceneOpening, FillBackgroundSwitchesTheRoot) {
    g_obSceneFunctionApp.SceneFillBackground(1);
    EXPECT_EQ(m_root->ClearsBack(), 1);
    g_obSceneFunctionApp.SceneFillBackground(0);
    EXPECT_EQ(m_root->ClearsBack(), 0);
}

}  // namespace
