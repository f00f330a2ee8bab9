// The root screen scene: the mediator between the navigation scenes, its device and flip surface
// across layout switches, and the cursor holder.
#include "ui/scenes/screen_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/scenes/host_frame_buffer.h"
#include "ui/scenes/scene_loop.h"
#include "ui/controls/ui_cursor_manager.h"

namespace {

constexpr int kLong = 800;
constexpr int kShort = 480;

// The host's frame buffer, large enough for either orientation.
constexpr int kHostPixels = kLong * kShort;
// One block of 384000 units serves both orientations, since 800 x 480 and 480 x 800 need the same
// count. It is not resized after start-up, so its address holds across layout switches and can be
// compared with the back buffer's pixels.
std::vector<unsigned short> g_host(kHostPixels);
SHostFrameBuffer g_hostNow;

SHostFrameBuffer FakeHost() {
    return g_hostNow;
}

void SetHost(int width, int height, bool hasBuffer = true) {
    g_hostNow = SHostFrameBuffer{hasBuffer ? g_host.data() : nullptr, width, height};
}

// A navigation scene that is a colleague of the root and keeps the messages it was sent.
class ColleagueScene : public CSceneBase, public IColleague {
public:
    // The root is passed twice, as the scene's parent and as the colleague's mediator.
    // Construction alone puts the colleague on the root's list: the tests read the list without an
    // explicit add.
    ColleagueScene(CScreenScene* root, int sceneID, EGENERAL_MEDIATOR_ID id)
        : CSceneBase(root, sceneID, 1), IColleague(id, root) {}
    void Notify(const void* message) override {
        received.push_back(*static_cast<const unsigned char*>(message));
    }
    std::vector<unsigned char> received;
};

// The root as the application core makes it.
CScreenScene* MakeRoot() {
    auto* root = new CScreenScene(nullptr, CScreenScene::kSceneID, 1);
    root->CreateDevice(nullptr, nullptr, 1, g_hostNow.width, g_hostNow.height, 24, 0);
    root->SetBackColor(0x41332E);
    root->EnableClearBack(1);
    return root;
}

std::vector<IColleague*> Listed(const IMediator& mediator) {
    std::vector<IColleague*> out;
    for (auto* node = mediator.GetColleagues().GetHead(); node; node = node->next) {
        out.push_back(node->value);
    }
    return out;
}

class ScreenScene : public ::testing::Test {
protected:
    void SetUp() override {
        SetHost(kLong, kShort);
        UISetHostFrameBufferSource(FakeHost);
    }
    void TearDown() override {
        // Exit and one more loop pass run while the host source is still installed; the source
        // goes last. Tests that leave their heap-made root standing, such as the layout switch
        // one, depend on this step for the clean-up.
        CSceneBase::Exit();
        SceneLoop();
        UISetHostFrameBufferSource(nullptr);
    }
};

TEST_F(ScreenScene, DestroyingTheToolbarLeavesTheOtherColleaguesInOrder) {
    CScreenScene* root = MakeRoot();
    auto* zoom = new ColleagueScene(root, 3023, MEDIATOR_ZOOM_PANEL);
    auto* toolbar = new ColleagueScene(root, 3022, MEDIATOR_NAVI_TOOLBAR);
    auto* preview = new ColleagueScene(root, 3003, MEDIATOR_NAVI_MAP_PREVIEW);
    EXPECT_EQ(CSceneBase::Find(CScreenScene::kSceneID), root);
    // The toolbar was registered second of three, so its removal has to join zoom to preview.
    // Removing the first or last entry would not show a broken link between neighbours.
    toolbar->DestroyScene(1);
    EXPECT_EQ(Listed(*root), (std::vector<IColleague*>{zoom, preview}));

    const unsigned char message = 0;
    root->SendToColleague(MEDIATOR_NAVI_TOOLBAR, &message);  // dropped
    root->SendToColleague(MEDIATOR_NAVI_MAP_PREVIEW, &message);
    // Ids are matched by their low byte: 0x100 & 0xFF is 0, which reaches the zoom panel. The
    // toolbar's message was dropped, so zoom's single 0 comes from this call.
    root->SendToColleague(static_cast<EGENERAL_MEDIATOR_ID>(0x100), &message);  // low byte 0
    EXPECT_EQ(preview->received, (std::vector<unsigned char>{0}));
    EXPECT_EQ(zoom->received, (std::vector<unsigned char>{0}));
    root->RemoveColleague(toolbar);  // no longer listed: nothing happens
    EXPECT_EQ(root->GetColleagues().GetCount(), 2);
}

TEST_F(ScreenScene, LayoutSwitchMakesTheDeviceAndTheFlipSurfaceForTheNewHostSize) {
    CScreenScene* root = MakeRoot();
    auto* child = new CSceneBase(root, 2, 1);
    child->CreateVirtualScene(root, 0);
    SceneLoop();  // the first frame initialises the root's resources
    ASSERT_TRUE(root->IsResReady());
    ASSERT_EQ(MDibWidth(root->GetFlipRecord()), kLong);

    // The steps run on one root, so a step starts from the state the former one left. The second
    // keeps the 480 x 800 size and loses the buffer; the third must therefore build device and
    // flip surface from nothing, not just resize them.
    const struct {
        int width, height;
        bool hasBuffer;
        bool created;
    } steps[] = {
        {kShort, kLong, true, true},
        {kShort, kLong, false, false},  // the host lost its buffer: no device, no flip surface
        {kLong, kShort, true, true},
    };
    for (const auto& step : steps) {
        SetHost(step.width, step.height, step.hasBuffer);
        CLayoutSwitchServiceNote::NotifyChanges();
        EXPECT_EQ(root->IsCreated() != 0, step.created) << step.width;
        EXPECT_EQ(root->IsResReady() != 0, step.created) << step.width;
        SceneLoop();  // never draws through a released device
        if (!step.created) {
            EXPECT_EQ(root->GetFlipRecord()->lpBits, nullptr);
            continue;
        }
        EXPECT_EQ(root->GetDeviceWidth(), step.width);
        EXPECT_EQ(root->GetDeviceHeight(), step.height);
        EXPECT_EQ(root->GetBackBuffer()->lpBits, reinterpret_cast<unsigned char*>(g_host.data()));
        EXPECT_EQ(MDibWidth(root->GetFlipRecord()), step.width);
        EXPECT_EQ(MDibHeight(root->GetFlipRecord()), step.height);
        EXPECT_NE(root->GetFlipRecord()->lpBits, nullptr);
        EXPECT_EQ(root->GetBackColor(), 0x41332Eu);
        EXPECT_EQ(child->GetDeviceWidth(), step.width) << "virtual children follow the reset";
    }
}

TEST_F(ScreenScene, VirtualRootKeepsItsDeviceOnSize) {
    CScreenScene root(nullptr, CScreenScene::kSceneID, 1);
    root.CreateVirtualScene(nullptr, 0);
    // The host offers an 800 x 480 buffer at this point, so a root that treated OnSize like a
    // layout switch would take it. The result 0 and the null m_pSysBackBuffer show that a virtual
    // root leaves it alone.
    EXPECT_EQ(root.OnSize(0, kShort, kLong), 0);
    EXPECT_EQ(root.GetDeviceKind(), CDevice::KIND_VIRTUAL);
    EXPECT_EQ(CDevice::m_pSysBackBuffer, nullptr) << "the host's surface was not taken";
}

// A colleague that is not a scene, so it can outlive the root.
class LooseColleague : public IColleague {
public:
    explicit LooseColleague(IMediator* mediator) : IColleague(MEDIATOR_ZOOM_PANEL, mediator) {}
    void Notify(const void*) override {}
};

TEST_F(ScreenScene, ColleaguesOutlivingTheRootDoNotTouchIt) {
    CScreenScene* root = MakeRoot();
    LooseColleague loose(root);
    new ColleagueScene(root, 3022, MEDIATOR_NAVI_TOOLBAR);  // destroyed with the root's children
    EXPECT_EQ(loose.GetMediator(), root);
    // Destroying the root must clear the mediator pointer of a colleague that stays alive. loose
    // is a local, so its destructor runs at the closing brace, after the root is gone.
    root->DestroyScene(1);
    EXPECT_EQ(loose.GetMediator(), nullptr);
}  // loose's destructor must not reach the freed root

TEST(UICursorManager, CursorIsTheGroupControlWithTheLow16BitsOfTheId) {
    CUICursorManager cursors;
    auto* control = new CUIBase(UI_OBJECT_PICTURE);
    control->SetID(5);
    cursors.GetObjects().AddTail(control);
    EXPECT_EQ(cursors.GetCursor(), nullptr);
    EXPECT_EQ(cursors.IsCursorShown(), 0);
    // 0x10005 & 0xFFFF is 5, the id set above, so the upper half of the number plays no part. A
    // lookup that fails, as for 6, clears the current cursor instead of keeping the former one.
    EXPECT_EQ(cursors.SetCursor(0x10005), control);
    EXPECT_EQ(cursors.GetCursor(), control);
    EXPECT_EQ(cursors.SetCursor(6), nullptr);
    EXPECT_EQ(cursors.GetCursor(), nullptr);
    cursors.SetCursor(5);
    cursors.DeleteAll();
    EXPECT_EQ(cursors.GetCursor(), nullptr) << "the cursor went with its control";
}

}  // namespace
