// The application object started as the Java host starts it: the base libraries, the graphics
// budget by screen size, the core data and its data-root tree, the root screen scene, the
// standard processes and the start-up job; then the paths that depend on the screen, the layout
// switch and the text input bridge, all through the real bridge class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/core/foreground_job_info.h"
#include "app/core/ime_prcs_owner.h"
#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "drawing/text/font_lib.h"
#include "foundation/math_tables.h"
#include "foundation/pool_heap.h"
#include "host/process_core.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/jvm_host.h"
#include "ui/scenes/layout_switch_note.h"
#include "ui/scenes/screen_scene.h"

namespace {

using fixtures::Narrow;
using fixtures::WideText;
using jvmtest::JvmHost;
namespace fs = std::filesystem;

class AppJvmTest : public ::testing::Test {
protected:
    // Starts the application afresh on a host screen of that size: one that a test before left
    // running is shut down first.
    void StartOn(int width, int height) {
        // The order matters: the old application goes first, and the screen and the size fields
        // are set before StartUp, because the font budget and the root scene's device size follow
        // from them.
        host.ShutDown();
        host.SetScreen(width, height);
        host.SetInt("width", width);
        host.SetInt("height", height);
        ASSERT_EQ(host.StartUp().first, 1);
        ASSERT_NE(g_pCoreData, nullptr);
        // Drops the host calls made during start-up, so that a later TakeHostCalls returns just
        // what the test itself caused.
        host.TakeHostCalls();
    }
    // The root ends in a separator, so callers append a folder name directly.
    std::string Root() const { return Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT)); }
    void Touch(const std::string& path) {
        // An ofstream does not create missing folders, so the parents must exist before the file
        // is opened.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "x";
    }

    JvmHost& host = JvmHost::Get();
};

struct BudgetCase {
    int width;
    int height;
    int fontSize;
    unsigned cacheBytes;
};

class StartUpBudget : public AppJvmTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(StartUpBudget, ScreenSumPicksTheGlyphSizeAndCache) {
    StartOn(GetParam().width, GetParam().height);
    EXPECT_EQ(MGraphGetMaxFontSize().cx, GetParam().fontSize);
    EXPECT_EQ(MGraphGetMaxFontSize().cy, GetParam().fontSize);
    EXPECT_EQ(MGraphGetFontCacheSize(), GetParam().cacheBytes);
}

// The budget steps on width plus height: 320 + 319 = 639 gives size 48 and a 1 MiB cache, while
// 320 + 320 = 640 gives size 80 and 3 MiB. The first two cases sit on either side of that step.
INSTANTIATE_TEST_SUITE_P(Screens, StartUpBudget,
                         ::testing::Values(BudgetCase{320, 319, 48, 0x100000},
                                           BudgetCase{320, 320, 80, 0x300000},
                                           BudgetCase{800, 480, 80, 0x300000}),
                         [](const auto& info) {
                             // Gives names such as 320x319; gtest accepts letters, digits and
                             // underscores in a parameter name, so a separator such as '-' would
                             // not do.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(AppJvmTest, StartUpLeavesTheLibrariesTheRootSceneAndTheStartUpJob) {
    StartOn(800, 480);
    void* block = Mmalloc(64);
    EXPECT_TRUE(MHeapOwns(block));  // the pool heap is up
    Mfree(block);
    // The argument is pi / 2, where the sine is 1; the tolerance of 0.02 leaves room for the
    // coarseness of a table.
    EXPECT_NEAR(MSin(1.5707963f), 1.0f, 0.02f);  // the tables are built

    ASSERT_NE(m_pScreenScene, nullptr);
    EXPECT_EQ(m_pScreenScene->GetSceneID(), 1);
    EXPECT_EQ(m_pScreenScene->GetDeviceWidth(), 800);
    EXPECT_EQ(m_pScreenScene->GetDeviceHeight(), 480);
    EXPECT_EQ(m_pScreenScene->GetBackColor(), 0x41332Eu);
    EXPECT_TRUE(m_pScreenScene->IsActive());
    EXPECT_TRUE(m_pScreenScene->IsVisible());
    EXPECT_EQ(g_obApp.GetPresentStatus(), 1);
    EXPECT_EQ(CLayoutSwitchServiceNote::GetSystemLayoutType(), 1u);

    EXPECT_TRUE(g_ProcessCore.IsRunning());
    EXPECT_NE(g_ProcessCore.FindProcess(8200, 1, 0), nullptr);  // repeat-down
    EXPECT_NE(g_ProcessCore.FindProcess(294, 1, 0), nullptr);   // foreground jobs
    EXPECT_EQ(g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob, 0x60010000u);
    EXPECT_EQ(g_pCoreData->GetProcessTarget(TARGET_STARTUP)->GetInstruction(), 257);
    for (const char* folder : {"Organic", "Photo", "Ombrelith", "Save"}) {
        EXPECT_TRUE(fs::is_directory(Root() + folder)) << folder;
    }
}

TEST_F(AppJvmTest, StyleProfileAndUIFolderFollowTheScreen) {
    StartOn(800, 480);
    g_pCoreData->InitConfig();
    std::string maps = Root() + "Maps/CN/";
    // All three profiles exist on disk, so the result depends on the screen and not on which file
    // happens to be there.
    for (const char* name : {"Standard_QVGA", "Standard", "Standard_WVGA"}) {
        Touch(maps + name + ".mb6");
    }
    struct Case {
        int width, height;
        const char* profile;
    };
    // Orientation does not count: 854x480 and 480x854 both give Standard_WVGA. The slightly
    // narrower 800x480 already falls back to Standard, and 240x320 is the one case here that gives
    // Standard_QVGA.
    const Case cases[] = {{854, 480, "Standard_WVGA"}, {480, 854, "Standard_WVGA"}, {800, 480, "Standard"},
                          {240, 320, "Standard_QVGA"}, {320, 480, "Standard"},      {640, 480, "Standard"}};
    for (const Case& c : cases) {
        // The application is not restarted between cases, so the profile has to be worked out from
        // the host's fields at the time of the call.
        host.SetInt("width", c.width);
        host.SetInt("height", c.height);
        unsigned short path[CWendaxCoreData::kPathUnits];
        EXPECT_EQ(g_pCoreData->GetCfgPath_Profile(path), 1) << c.width << "x" << c.height;
        EXPECT_EQ(fs::path(Narrow(path)).filename().string(), std::string(c.profile) + ".mb6");
    }
    host.SetInt("width", 854);
    host.SetInt("height", 480);
    unsigned short path[CWendaxCoreData::kPathUnits];
    g_pCoreData->GetCfgPath_LangResource(path);
    // The produced path is normalised first, so a doubled separator in it would not count as a
    // difference.
    EXPECT_EQ(fs::path(Narrow(path)).lexically_normal(), fs::path(Root() + "854x480/LangResource.bin"));
}

TEST_F(AppJvmTest, LayoutSwitchSetsTheLayoutTypeAndRemakesTheRootDevice) {
    StartOn(800, 480);
    struct Case {
        int width, height;
        unsigned layout;
    };
    // The square 480x480 gives layout 2 just as the portrait 480x800 does, so layout 1 needs a
    // width greater than the height. The last case checks the way back from 2 to 1.
    for (const Case& c : {Case{480, 480, 2u}, Case{480, 800, 2u}, Case{854, 480, 1u}}) {
        host.SetScreen(c.width, c.height);
        host.SetInt("width", c.width);
        host.SetInt("height", c.height);
        host.CallVoid("jniUpdateLayout", "()V");
        EXPECT_EQ(CLayoutSwitchServiceNote::GetSystemLayoutType(), c.layout) << c.width << "x" << c.height;
        EXPECT_EQ(m_pScreenScene->GetDeviceWidth(), c.width);
        EXPECT_EQ(m_pScreenScene->GetDeviceHeight(), c.height);
    }
}

// A text-input receiver that keeps what it was told.
class Receiver : public CImePrcsOwner {
public:
    // The base is constructed before m_text, so at that moment just the array's address is usable;
    // "old" is in place once the constructor has finished. The 6 must match the array's size,
    // because it is the capacity that limits what is written.
    Receiver() : CImePrcsOwner(m_text, 6) {}
    void EndCallback(int result) override { results.push_back(result); }
    std::vector<int> results;
    unsigned short m_text[6] = {'o', 'l', 'd', 0, 0, 0};
};

TEST_F(AppJvmTest, TextInputBridgeShowsTheBoxAndDeliversTheAnswer) {
    StartOn(800, 480);
    Receiver receiver;
    g_obApp.ShowInput(&receiver);
    g_obApp.EditInput(WideText("Name"), nullptr);
    g_obApp.DiscardInput(nullptr);
    // The two spaces in the third entry surround an empty text: EditInput was given no receiver,
    // and the capacity reported is then 32. ShowInput reports the receiver's own text and its
    // capacity of 6.
    std::vector<std::string> expected = {"ShowInput old 6", "SetEditTitle Name", "EditInput  32",
                                         "HideInput"};
    EXPECT_EQ(host.TakeHostCalls(), expected);

    g_obApp.ShowInput(&receiver);
    // The text "**1**" marks a cancelled box. The native still returns 1 because a receiver was
    // waiting, and that receiver is told -1 instead of 0.
    EXPECT_EQ(host.CallInt("cbEditInput", "(Ljava/lang/String;)I", host.String("**1**")), 1);
    EXPECT_EQ(Narrow(receiver.m_text), "old");  // cancelled: nothing delivered
    // An answer does not unregister the receiver, so the single ShowInput above serves three
    // answers in a row.
    EXPECT_EQ(host.CallInt("cbEditInput", "(Ljava/lang/String;)I", host.String("Beijing")), 1);
    EXPECT_EQ(Narrow(receiver.m_text), "Beiji");  // capacity 6 keeps 5 units
    EXPECT_EQ(host.CallInt("cbEditInput", "(Ljava/lang/String;)I", host.String("")), 1);
    EXPECT_EQ(Narrow(receiver.m_text), "");  // the empty answer is delivered too
    EXPECT_EQ(receiver.results, (std::vector<int>{-1, 0, 0}));
    // Showing the box for a null receiver replaces the earlier one, so the next answer finds
    // nobody and the native returns 0.
    g_obApp.ShowInput(nullptr);
    EXPECT_EQ(host.CallInt("cbEditInput", "(Ljava/lang/String;)I", host.String("x")), 0);
}

TEST_F(AppJvmTest, AReceiverThatGoesWhileItsBoxIsOpenHearsNothingMore) {
    StartOn(800, 480);
    auto receiver = std::make_unique<Receiver>();
    g_obApp.EditInput(WideText("Name"), receiver.get());
    // Destroying the receiver has to clear the application's pointer to it; otherwise the late
    // answer would be written into freed memory. The 0 shows that nobody took it.
    receiver.reset();
    EXPECT_EQ(host.CallInt("cbEditInput", "(Ljava/lang/String;)I", host.String("late")), 0);
    // Takes the calls recorded for the open box, so that they do not turn up in a later test's
    // list.
    host.TakeHostCalls();
}

TEST_F(AppJvmTest, ShutDownReleasesEverything) {
    StartOn(800, 480);
    // The scene is left before the application, and the libraries are released last. The root
    // scene and the scene list are checked in between, the core data after the final step.
    g_obApp.ExitWendaxSence();
    g_obApp.ExitWendaxApp();
    EXPECT_EQ(m_pScreenScene, nullptr);
    EXPECT_EQ(CSceneBase::m_ScenePtrList.GetHead(), nullptr);
    g_obApp.ReleaseMLib();
    EXPECT_EQ(g_pCoreData, nullptr);
    g_obApp.ReleaseStartUpScenes();  // nothing left to release
}

}  // namespace
