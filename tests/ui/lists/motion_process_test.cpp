// The motion processes under a fake clock: a list slide reaches its place exactly whatever the
// frame times, a scene move always completes and gives the scene its input back, a child-scene
// move scrolls the content in place, the page slide walks its strip of pictures through the
// window, and a held button repeats after its delay. Golden pictures show page-slide frames and a
// list mid-slide.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/process_harness.h"
#include "tests/ui/list_test_parts.h"
#include "ui/lists/list_slide_process.h"
#include "ui/tools/repeat_down_process.h"
#include "ui/scenes/scene_base.h"
#include "ui/lists/scene_move_process.h"
#include "ui/lists/slide_dib_effect_process.h"

namespace {

using list_parts::ListScreen;
using list_parts::ListShape;

constexpr unsigned int kRed = MRGB(248, 0, 0);
constexpr unsigned int kGreen = MRGB(0, 252, 0);
constexpr unsigned int kBlue = MRGB(0, 0, 248);
constexpr unsigned int kYellow = MRGB(248, 252, 0);

unsigned int PixelAt(M_DIB* dib, int x, int y) {
    unsigned int colour = 0;
    int mask = 0;
    EXPECT_EQ(MDibGetPixel(dib, x, y, &colour, &mask), 1);
    return colour;
}

// Binds a process to the target the way the application core starts a motion: the moved object
// as the target's data, a fresh instruction, end mode 3 and a share of the target's seed.
template <typename Process>
Process* StartOn(CProcessTarget* target, void* object, Process* process) {
    target->SetData(object, 0);
    target->AssignInstruction(nullptr, process->GetProcessID());
    process->SetEndMode(PROCESS_END_TARGET);
    process->SetSeed(target->ShareSeed());
    g_ProcessCore.InsertProcess(process, PROCESS_INSERT_BACK);
    return process;
}

// --- List slide ---------------------------------------------------------------------------------

class ListSlideProcess : public ::testing::Test {
protected:
    void SetUp() override {
        CNUIListSlideProcess::Register();
        m_screen.list->EnableSlideEffect(1);
        m_screen.list->GotoPos(200);
    }
    void TearDown() override { CNUIList::SetSlideProcessFactory(nullptr); }

    fixtures::ProcessCoreSession m_session;
    ListScreen m_screen{ListShape{}};
};

TEST_F(ListSlideProcess, EndsExactlyAtItsPlaceWhateverTheFrameTimes) {
    const std::vector<std::vector<unsigned int>> frameTimes = {
        {125, 125}, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, {30, 70, 10, 200}, {300}, {249, 1}};
    for (const auto& frames : frameTimes) {
        m_screen.list->GotoPos(200);
        m_screen.list->MovingTo(-120);
        for (unsigned int ms : frames) {
            m_session.Frame(ms);
        }
        EXPECT_EQ(m_screen.WindowTop(), 80) << frames.size() << " frames";
        EXPECT_EQ(m_screen.list->GetSlideTarget()->GetInstruction(), 0) << "the ended slide is gone";
    }
}

TEST_F(ListSlideProcess, MovesLinearlyAndAFrameLongerThanTheSlideMovesOnlyAtTheEnd) {
    m_screen.list->MovingTo(-120);
    m_session.Frame(125);
    EXPECT_EQ(m_screen.WindowTop(), 140) << "half the time, half the way";
    m_session.Frame(125);
    EXPECT_EQ(m_screen.WindowTop(), 80);

    m_screen.list->MovingTo(120);
    m_session.Frame(300);
    EXPECT_EQ(m_screen.WindowTop(), 200);
}

TEST_F(ListSlideProcess, APressStopsTheSlideWhereItStands) {
    m_screen.list->MovingTo(-120);
    m_session.Frame(125);
    pointer_parts::Press(10, 10);
    pointer_parts::Release(10, 10);
    m_session.Frame(125);
    m_session.Frame(125);
    EXPECT_EQ(m_screen.WindowTop(), 140);
}

// --- Scene moves --------------------------------------------------------------------------------

class SceneMove : public ::testing::Test {
protected:
    SceneMove() {
        m_scene->SetPoint(10, 20);
        m_scene->SetWidth(100);
        m_scene->SetHeight(50);
    }
    ~SceneMove() override {
        if (m_scene) {
            m_scene->DestroyScene(1);
        }
    }
    // The scene as {x, y, right, bottom}.
    tagRECT Place() const {
        return tagRECT{m_scene->GetX(), m_scene->GetY(), m_scene->GetX() + m_scene->GetWidth(),
                       m_scene->GetY() + m_scene->GetHeight()};
    }
    // Active scenes are found under a point of them.
    bool TakesInput() const {
        return CSceneBase::GetTopScene(m_scene->GetX() + 1, m_scene->GetY() + 1) == m_scene;
    }
    CProcessTarget* OwnTarget() const { return m_scene->m_TargetOwner.GetTarget(); }

    fixtures::ProcessCoreSession m_session;
    CSceneBase* m_scene = new CSceneBase(nullptr, 77, 1);
};

TEST_F(SceneMove, EachEdgeMovesLinearlyToItsEnd) {
    StartOn(OwnTarget(), m_scene, new CNUISceneMoveProcess(40, -20, 80, 10, 0.5f));
    m_session.Frame(250);
    EXPECT_EQ(Place().left, 30);
    EXPECT_EQ(Place().top, 10);
    EXPECT_EQ(Place().right, 150);
    EXPECT_EQ(Place().bottom, 75);
    EXPECT_FALSE(TakesInput()) << "a moving scene takes no input";
    m_session.Frame(125);
    m_session.Frame(250);
    EXPECT_EQ(Place().left, 50);
    EXPECT_EQ(Place().top, 0);
    EXPECT_EQ(Place().right, 190);
    EXPECT_EQ(Place().bottom, 80);
    EXPECT_TRUE(TakesInput());
    EXPECT_EQ(OwnTarget()->GetInstruction(), 0);
}

TEST_F(SceneMove, AMoveStoppedHalfwayJumpsToItsEndAndReactivatesTheScene) {
    StartOn(OwnTarget(), m_scene, new CNUISceneMoveProcess(-60, 0, -60, 0, 1.0f));
    m_session.Frame(500);
    EXPECT_EQ(Place().left, -20);
    OwnTarget()->CleanInstruction();
    m_session.Frame(125);
    EXPECT_EQ(Place().left, -50);
    EXPECT_EQ(Place().right, 50);
    EXPECT_TRUE(TakesInput());
    m_session.Frame(1000);
    EXPECT_EQ(Place().left, -50) << "a stopped move moves no more";
}

TEST_F(SceneMove, AChildSceneMoveScrollsTheContentInPlace) {
    tagRECT window{0, 0, 100, 50};
    m_scene->UseChildScene(&window);
    StartOn(OwnTarget(), m_scene, new CNUIChildSceneMoveProcess(0, 30, 0, 30, 0.25f));
    m_session.Frame(125);
    tagRECT source;
    m_scene->GetSourceRect(&source);
    EXPECT_EQ(source.top, 15);
    m_session.Frame(125);
    m_scene->GetSourceRect(&source);
    EXPECT_EQ(source.top, 30);
    EXPECT_EQ(source.bottom, 80);
    EXPECT_EQ(Place().left, 10);
    EXPECT_EQ(Place().top, 20);
    EXPECT_EQ(Place().bottom, 70);
}

TEST_F(SceneMove, ASceneDeletedUnderItsMoveIsLeftAlone) {
    // A target the scene does not own outlives the scene: the process must not touch it again.
    auto* target = new CProcessTarget;
    StartOn(target, m_scene, new CNUISceneMoveProcess(40, 0, 40, 0, 0.5f));
    m_session.Frame(125);
    m_scene->DestroyScene(1);
    m_scene = nullptr;
    m_session.Frame(125);
    target->CleanInstruction();
    m_session.Frame(500);
    EXPECT_EQ(target->GetInstruction(), 0);
    target->Release();
}

// --- Page slide ---------------------------------------------------------------------------------

// A page: a new-allocated 16-bit picture whose upper and lower halves have their own colours.
M_DIB* Page(int width, int height, unsigned int upper, unsigned int lower) {
    auto* page = new M_DIB{nullptr, 255, nullptr, nullptr};
    EXPECT_EQ(MDibCreate(page, width, height, 16, 0), 1);
    MDibFillRect(page, 0, 0, width, height / 2, upper);
    MDibFillRect(page, 0, height / 2, width, height - height / 2, lower);
    return page;
}

// A slide effect the test drives itself: the core's frame entry moves the frame clock and the
// test runs the process's pass, so the process stays the test's to look at.
class PageSlide : public ::testing::Test {
protected:
    static constexpr int kPage = 40;

    PageSlide() { EXPECT_EQ(MDibCreate(&m_target, kPage, kPage, 16, 0), 1); }
    ~PageSlide() override { MDibRelease(&m_target); }

    std::unique_ptr<CNSlideDibEffectProcess> Slide(CNSlideDibEffectProcess::ESlideWay way, int distance,
                                                   float duration) {
        auto slide = std::make_unique<CNSlideDibEffectProcess>(
            distance, way, CNSlideDibEffectProcess::SLIDE_STOP_DEFAULT, 0, duration);
        auto* seed = new CProcessSeed;
        seed->Assign(SEED_RUNNING);
        slide->SetSeed(seed);
        slide->Insert(Page(kPage, kPage, kRed, kGreen));
        slide->Insert(Page(kPage, kPage, kBlue, kYellow));
        slide->SetTargetDib(&m_target, 0);
        tagRECT dest{0, 0, kPage, kPage};
        slide->SetDestRect(&dest);
        return slide;
    }
    void Frame(CBaseProcess& process, unsigned int ms) {
        m_session->Frame(ms);
        process.DoProcess();
    }
    // A new clock at 0 s, so that frame times stay exact in float seconds.
    void RestartClock() {
        m_session.reset();
        m_session = std::make_unique<fixtures::ProcessCoreSession>();
    }
    // The colours of the target's top and bottom rows.
    std::vector<unsigned int> Shown() {
        return {PixelAt(&m_target, 5, 0), PixelAt(&m_target, 5, kPage / 2 - 1),
                PixelAt(&m_target, 5, kPage / 2), PixelAt(&m_target, 5, kPage - 1)};
    }

    std::unique_ptr<fixtures::ProcessCoreSession> m_session =
        std::make_unique<fixtures::ProcessCoreSession>();
    M_DIB m_target{nullptr, 255, nullptr, nullptr};
};

TEST_F(PageSlide, TheWindowWalksTheStripOfPages) {
    using Way = CNSlideDibEffectProcess;
    const struct {
        Way::ESlideWay way;
        unsigned int ms;
        int offset;
        std::vector<unsigned int> shown;
    } cases[] = {
        {Way::SLIDE_WAY_VERTICAL_FORWARD, 20, 0, {kRed, kRed, kGreen, kGreen}},      // the first page only
        {Way::SLIDE_WAY_VERTICAL_FORWARD, 500, 20, {kGreen, kGreen, kBlue, kBlue}},  // half of each
        {Way::SLIDE_WAY_VERTICAL_BACK, 20, 40, {kBlue, kBlue, kYellow, kYellow}},    // the second fills it
        {Way::SLIDE_WAY_VERTICAL_BACK, 750, 10, {kRed, kGreen, kGreen, kBlue}},      // a quarter in
    };
    for (const auto& c : cases) {
        RestartClock();
        MDibFillRect(&m_target, 0, 0, kPage, kPage, 0);
        auto slide = Slide(c.way, kPage, 1.0f);
        Frame(*slide, c.ms);
        EXPECT_EQ(slide->GetCurrentOffset(), c.offset) << c.ms;
        EXPECT_EQ(Shown(), c.shown) << c.ms;
    }
}

TEST_F(PageSlide, TheEndSetsTheFinalOffsetWithoutDrawingIt) {
    auto slide = Slide(CNSlideDibEffectProcess::SLIDE_WAY_VERTICAL_FORWARD, kPage, 1.0f);
    Frame(*slide, 500);
    Frame(*slide, 600);
    EXPECT_TRUE(slide->IsEnded());
    EXPECT_EQ(slide->GetCurrentOffset(), kPage);
    EXPECT_EQ(Shown(), (std::vector<unsigned int>{kGreen, kGreen, kBlue, kBlue}))
        << "the last drawn frame stays";
}

TEST_F(PageSlide, WithoutATargetTheSlideStops) {
    auto slide = Slide(CNSlideDibEffectProcess::SLIDE_WAY_HORIZONTAL_FORWARD, kPage, 1.0f);
    slide->SetTargetDib(nullptr, 0);
    Frame(*slide, 125);
    EXPECT_TRUE(slide->IsEnded());
}

TEST_F(PageSlide, TheStripTakesOnlyPicturesWithPixels) {
    CNSlideDibEffectProcess slide(kPage, CNSlideDibEffectProcess::SLIDE_WAY_HORIZONTAL_BACK,
                                  CNSlideDibEffectProcess::SLIDE_STOP_DEFAULT, 0, 1.0f);
    M_DIB empty{nullptr, 255, nullptr, nullptr};
    EXPECT_EQ(slide.Insert(&empty), nullptr);
    EXPECT_EQ(slide.Insert(nullptr), nullptr);
    M_DIB* first = slide.Insert(Page(4, 4, kRed, kRed));
    M_DIB* second = slide.Insert(Page(4, 4, kBlue, kBlue));
    EXPECT_EQ(slide.Remove(&empty), nullptr);
    EXPECT_EQ(slide.RemoveTail(), second);
    EXPECT_EQ(slide.RemoveHead(), first);
    EXPECT_EQ(slide.RemoveHead(), nullptr);
    for (M_DIB* page : {first, second}) {
        MDibRelease(page);
        delete page;
    }
}

// A horizontal page change drawn into a sheet: each frame goes to its own band of the sheet.
TEST_F(PageSlide, GoldenFramesOfAHorizontalPageChange) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 40;
    constexpr int kFrames = 4;
    M_DIB sheet{nullptr, 255, nullptr, nullptr};
    ASSERT_EQ(MDibCreate(&sheet, kWidth, kHeight * kFrames, 16, 0), 1);
    MDibFillRect(&sheet, 0, 0, kWidth, kHeight * kFrames, MRGB(40, 40, 40));

    CNSlidePagePresentProcess slide(kWidth, CNSlideDibEffectProcess::SLIDE_WAY_HORIZONTAL_FORWARD, nullptr,
                                    0.5f);
    auto* seed = new CProcessSeed;
    seed->Assign(SEED_RUNNING);
    slide.SetSeed(seed);
    M_DIB* from = Page(kWidth, kHeight, kRed, kGreen);
    MDibFillRect(from, 8, 8, 16, 24, MRGB(248, 252, 248));
    M_DIB* to = Page(kWidth, kHeight, kBlue, kYellow);
    MDibFillRect(to, 40, 8, 16, 24, MRGB(0, 0, 0));
    slide.Insert(from);
    slide.Insert(to);
    slide.SetTargetDib(&sheet, 0);
    for (int frame = 0; frame < kFrames; ++frame) {
        tagRECT band{0, frame * kHeight, kWidth, (frame + 1) * kHeight};
        slide.SetDestRect(&band);
        Frame(slide, frame == 0 ? 1 : 125);
    }
    EXPECT_EQ(fixtures::CompareWithGolden(sheet, "ui", "page_slide_frames"), "");
    MDibRelease(&sheet);
}

// --- A list mid-slide ---------------------------------------------------------------------------

// A list whose rows are bands of colour with a dark line at their foot.
class BandList : public CNUIList {
public:
    BandList() : CNUIList(nullptr) {}
    void OnItemDraw(CNUIListItem* item, int index) override {
        static constexpr unsigned int kColours[] = {kRed, kGreen, kBlue, kYellow, MRGB(248, 0, 248)};
        M_DIB* back = GetBackBuffer();
        MDibFillRect(back, item->GetX(), item->GetY(), item->GetWidth(), item->GetHeight(),
                     kColours[index % 5]);
        MDibFillRect(back, item->GetX(), item->GetY() + item->GetHeight() - 2, item->GetWidth(), 2,
                     MRGB(16, 16, 16));
        MDibFillRect(back, item->GetX() + 4 + 6 * index, item->GetY() + 6, 4, item->GetHeight() - 12, 0);
    }
};

TEST(ListMidSlide, GoldenListHalfwayThroughASlide) {
    fixtures::ProcessCoreSession session;
    CNUIListSlideProcess::Register();
    auto* list = new BandList;
    list->SetPoint(0, 0);
    list->SetWidth(80);
    list->SetHeight(90);
    ASSERT_EQ(list->CreateBufferDevice(nullptr, nullptr, 80, 90, 16, 0), 1);
    tagRECT window{0, 0, 80, 90};
    list->UseChildScene(&window);
    list->PageSetup(80, 30, 0, 0, 0);
    list->CreateList(nullptr, nullptr, 8, 1, 0);
    list->MovingTo(75);
    session.Frame(125);
    MDibFillRect(list->GetBackBuffer(), 0, 0, 80, 90, MRGB(40, 40, 40));
    list->Render();
    tagRECT source;
    list->GetSourceRect(&source);
    EXPECT_EQ(source.top, 37) << "half the time: trunc(75 / 2)";
    EXPECT_EQ(fixtures::CompareWithGolden(*list->GetBackBuffer(), "ui", "list_mid_slide"), "");
    list->DestroyScene(1);
    CNUIList::SetSlideProcessFactory(nullptr);
}

// --- Repeat-down --------------------------------------------------------------------------------

// A tool that notes when its scenes get a repeat.
class RepeatTool : public CMouseTool {
public:
    static constexpr ToolShape kShape = 77;
    RepeatTool() : CMouseTool(kShape) { Connect(); }
    int OnRepeatDown(CSceneBase* scene, unsigned int, int, int) override {
        repeats.push_back({scene, now});
        return 0;
    }
    struct Repeat {
        CSceneBase* scene;
        unsigned int ms;
    };
    std::vector<Repeat> repeats;
    unsigned int now = 0;
};

class RepeatDown : public ::testing::Test {
protected:
    static constexpr unsigned int kFrame = 25;

    RepeatDown() {
        for (CSceneBase* scene : {&m_first, &m_second}) {
            scene->SetToolShape(RepeatTool::kShape);
        }
        fixtures::ListWithRunningSeed(new CNUIRepeatDownProcess, 2);
    }
    ~RepeatDown() override {
        FGEReleaseCapture();
        CMouseTool::c_nDownFlags = 0;
    }
    void Hold(CSceneBase* scene, unsigned int flags) {
        FGESetCapture(scene);
        CMouseTool::c_nDownFlags = flags;
    }
    void RunFor(unsigned int ms) {
        for (unsigned int t = 0; t < ms; t += kFrame) {
            m_tool.now += kFrame;
            m_session.Frame(kFrame);
        }
    }

    fixtures::ProcessCoreSession m_session;
    RepeatTool m_tool;
    CSceneBase m_first{nullptr, 81, 1};
    CSceneBase m_second{nullptr, 82, 1};
};

TEST_F(RepeatDown, AHeldButtonRepeatsAfterItsDelayThenEveryTenthOfASecond) {
    Hold(&m_first, 1);
    RunFor(1200);
    ASSERT_GE(m_tool.repeats.size(), 2u);
    EXPECT_GE(m_tool.repeats[0].ms, 700u) << "no repeat before 0.7 s";
    // The hold is seen from the second frame on, and each wait may end a frame late.
    EXPECT_LE(m_tool.repeats[0].ms, 700u + 4 * kFrame);
    for (size_t i = 1; i < m_tool.repeats.size(); ++i) {
        EXPECT_EQ(m_tool.repeats[i].scene, &m_first);
        EXPECT_NEAR(m_tool.repeats[i].ms - m_tool.repeats[i - 1].ms, 100, kFrame);
    }
    EXPECT_GE(m_tool.repeats.back().ms, 1200u - 100 - kFrame) << "it keeps repeating";
}

TEST_F(RepeatDown, OnlyTheLeftButtonHeldOnOneSceneRepeats) {
    const struct {
        unsigned int flags;
        const char* what;
    } cases[] = {{0, "released"}, {3, "two buttons"}, {2, "another button"}};
    for (const auto& c : cases) {
        Hold(&m_first, c.flags);
        RunFor(1500);
        EXPECT_TRUE(m_tool.repeats.empty()) << c.what;
    }
}

TEST_F(RepeatDown, MovingTheCaptureToAnotherSceneRestartsTheDelay) {
    Hold(&m_first, 1);
    RunFor(800);
    ASSERT_FALSE(m_tool.repeats.empty());
    Hold(&m_second, 1);
    const unsigned int moved = m_tool.now;
    m_tool.repeats.clear();
    RunFor(1000);
    ASSERT_FALSE(m_tool.repeats.empty());
    EXPECT_EQ(m_tool.repeats[0].scene, &m_second);
    EXPECT_GE(m_tool.repeats[0].ms, moved + 700);
}

}  // namespace
