// The application object's start-up and shut-down without the Java host: with no host screen the
// root device cannot be made, which start-up reports while it still starts the processes and the
// start-up job; the shut-down sequence then releases everything (the leak checker watches).
#include <gtest/gtest.h>

#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "host/process_core.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/screen_scene.h"

namespace {

TEST(IxWendaxLifecycle, StartUpWithoutAScreenThenShutDownReleasesEverything) {
    fixtures::ScratchDir dir;
    ASSERT_EQ(g_obApp.InitMLib(nullptr, fixtures::WideText(dir.File("").c_str())), 1);
    EXPECT_EQ(g_obApp.InitWendaxSence(nullptr), 0);  // no host screen: no root device
    g_obApp.InitWendaxApp(nullptr);
    ASSERT_NE(m_pScreenScene, nullptr);
    EXPECT_NE(g_ProcessCore.FindProcess(294, 1, 0), nullptr);
    EXPECT_EQ(g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob, 0x60010000u);

    g_obApp.MainProc();
    g_obApp.SceneProc();

    g_obApp.ExitWendaxSence();
    g_obApp.ExitWendaxApp();
    EXPECT_EQ(m_pScreenScene, nullptr);
    EXPECT_EQ(CSceneBase::m_ScenePtrList.GetHead(), nullptr);
    EXPECT_EQ(g_ProcessCore.FindProcess(294, 1, 0), nullptr);
    g_obApp.ReleaseMLib();
    EXPECT_EQ(g_pCoreData, nullptr);
}

}  // namespace
