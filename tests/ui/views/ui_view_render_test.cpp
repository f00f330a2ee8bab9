// Drawing a view into the host's frame buffer: the controls of its groups, the focused control
// by each focus effect, the focus frame and the map-focus frame; and the state a view hands on
// to its controls and child views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/shape_tables.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "ui/scenes/host_frame_buffer.h"
#include "ui/scenes/scene_loop.h"
#include "ui/controls/ui_button.h"
#include "ui/views/ui_view.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
// RGB565 keeps five bits of red and six of green, so 0xF8 and 0xFC lose nothing when stored. That
// lets the tests compare a pixel read back for equality.
constexpr unsigned int kRed = 0x0000F8;  // 0x00BBGGRR, exact in RGB565
constexpr unsigned int kGreen = 0x00FC00;

std::vector<unsigned short> g_host(kWidth* kHeight);
std::vector<std::string> g_draws;

// Passed to the UI as a plain function, which can carry no state of its own, so the pixels it
// hands out have to be global.
SHostFrameBuffer FakeHost() {
    return SHostFrameBuffer{g_host.data(), kWidth, kHeight};
}

// A control that logs its draws, opening a batch draw on the target as pictures do.
class Drawn : public CUIBase {
public:
    Drawn(const char* name, EUIObjectType type, int x, int y, int width = 60, int height = 40)
        : CUIBase(type), m_name(name) {
        Create(x, y, width, height);
        SetDrawOffset(x, y);
    }
    int Draw(M_DIB* target) override {
        // The batch is closed before the base class draws, so none is left open when this control
        // returns to the view.
        MBeginBatchDraw(target);
        MEndBatchDraw();
        g_draws.push_back(m_name);
        return CUIBase::Draw(target);
    }
    // Hands back whatever the test has stored: 1 passes a device reset, 0 makes the view's
    // ResetDevice fail.
    int Reset() override { return m_resets; }
    int m_resets = 1;

private:
    std::string m_name;
};

// A button that logs whether it is hot when it draws.
class HotButton : public CUIButton {
public:
    HotButton() {
        CUIBase::Create(200, 100, 60, 40);
        SetID(3);
    }
    int Draw(M_DIB* target) override {
        // The hot state is logged at the moment of drawing because it does not last: the focus
        // test expects the button to be cold again after rendering.
        g_draws.push_back(GetHot() ? "hot button" : "button");
        return CUIButton::Draw(target);
    }
};

class ViewRender : public ::testing::Test {
protected:
    void SetUp() override {
        g_draws.clear();
        UISetHostFrameBufferSource(FakeHost);
        MGraphShapeInit(kWidth, kHeight);
        // A fatal failure here makes gtest skip the test body, so no test draws without a device.
        // TearDown still runs.
        ASSERT_EQ(m_root.CreateDevice(nullptr, nullptr, 1, kWidth, kHeight, 16, 0), 1);
        m_view.CreateVirtualScene(&m_root, 0);
        m_view.SetWidth(kWidth);
        m_view.SetHeight(kHeight);
        // Zeroes the frame so that an untouched pixel reads 0, the value the tests compare with
        // where nothing should be drawn.
        MDibFillRect(Frame(), 0, 0, kWidth, kHeight, 0);
        m_group = new CUIGroupData();
        m_view.InsertGroup(m_group);
        // The order of insertion matters: the expected logs list the controls in the order they
        // were added.
        m_first = Add(new Drawn("first", UI_OBJECT_PICTURE, 20, 30));
        m_second = Add(new Drawn("second", UI_OBJECT_ANIMATION, 100, 30));
    }
    void TearDown() override {
        // Some tests empty the view themselves, so this call must also work on a view that has no
        // controls left.
        m_view.DeleteAll();
        MGraphShapeExit();
        UISetHostFrameBufferSource(nullptr);
    }
    // Returns the control with its own type, so a test can create, insert and keep it in one line.
    // The group must already exist, since the control goes into m_group.
    template <class Control>
    Control* Add(Control* control) {
        m_view.InsertAfter(control, m_group);
        return control;
    }
    M_DIB* Frame() { return m_root.GetBackBuffer(); }
    unsigned int Pixel(int x, int y) {
        unsigned int colour = 0;
        int mask = 0;
        MDibGetPixel(Frame(), x, y, &colour, &mask);
        return colour;
    }

    // The scene is declared before the view because the view is built with its address. Members
    // are destroyed in reverse order, so the view also goes first.
    CSceneBase m_root{nullptr, 1, 0};
    CUIView m_view{&m_root, 2, 1};
    CUIGroupData* m_group = nullptr;
    Drawn* m_first = nullptr;
    Drawn* m_second = nullptr;
};

TEST_F(ViewRender, TheFocusedControlIsDrawnByTheFocusEffect) {
    // Never added to the group, so it can reach the log only through the image effect. It starts
    // at x 0, which makes the later check for 20 show that the view moved it.
    auto* extra = new Drawn("extra", UI_OBJECT_PICTURE, 0, 0, 10, 10);
    auto* button = Add(new HotButton());
    m_first->SetID(1);
    // The frame effect gets a null frame in this table and must still draw all three controls.
    // Where the effect cannot apply, as with the hot effect on a picture or the unnamed value 5,
    // the focused control is left out and the others are drawn.
    struct Case {
        EUIFocusEffect effect;
        int focusID;
        std::vector<std::string> draws;
    } cases[] = {
        {UI_FOCUS_NONE, 1, {"first", "second", "button"}},
        {UI_FOCUS_BRIGHTER, 1, {"first", "second", "button"}},
        {UI_FOCUS_FRAME, 1, {"first", "second", "button"}},
        {UI_FOCUS_IMAGE, 1, {"first", "extra", "second", "button"}},
        {UI_FOCUS_BUTTON_HOT, 1, {"second", "button"}},  // not a button: not drawn
        {UI_FOCUS_BUTTON_HOT, 3, {"first", "second", "hot button"}},
        {static_cast<EUIFocusEffect>(5), 1, {"second", "button"}},
    };
    for (const Case& c : cases) {
        g_draws.clear();
        // Share raises the count from 1 to 2 for the view. Later cases pass null, yet the count is
        // still 2 after the loop: the view keeps the image until DeleteAll.
        m_view.SetExtraFocusEffect(c.effect, c.effect == UI_FOCUS_IMAGE ? extra->Share() : nullptr);
        m_view.SetFocusID(c.focusID);
        EXPECT_EQ(m_view.Render(), 0);
        EXPECT_EQ(g_draws, c.draws) << int{c.effect} << " " << c.focusID;
    }
    EXPECT_EQ(extra->GetX(), 20);  // moved onto the focused control
    EXPECT_EQ(button->GetHot(), 0);
    EXPECT_EQ(extra->GetRefCount(), 2);  // the test's and the view's
    m_view.DeleteAll();
    EXPECT_EQ(extra->GetRefCount(), 1);
    extra->Release();
}

TEST_F(ViewRender, AFramedControlGetsItsFrameInsideItsRectangle) {
    CUIView::SFocusFrame frame{4, kRed};
    m_view.SetExtraFocusEffect(UI_FOCUS_FRAME, &frame);
    m_first->SetID(1);
    m_view.SetFocusID(1);
    m_view.Render();
    // The first control covers (20, 30) to (79, 69); the frame lines run 2 pixels inside.
    EXPECT_EQ(Pixel(50, 32), kRed);
    // The right side follows from 20 + 60 - 1 = 79, less 2, which gives 77; the bottom from 30 +
    // 40 - 1 = 69, less 2, which gives 67.
    EXPECT_EQ(Pixel(77, 50), kRed);
    EXPECT_EQ(Pixel(50, 67), kRed);
    EXPECT_EQ(Pixel(22, 50), kRed);
    EXPECT_EQ(Pixel(50, 50), 0u);
    EXPECT_EQ(Pixel(130, 32), 0u);  // the other control has none
}

TEST_F(ViewRender, TheMapFocusFrameIsDrawnOverTheControlsWhileTheMapHoldsTheFocus) {
    CUIView::SFocusFrame frame{2, kGreen};
    m_view.SetExtraFocusEffect(UI_FOCUS_FRAME, &frame);
    // -2 is the focus ID that stands for the map, so neither control is focused and both are drawn
    // as usual.
    m_view.SetFocusID(-2);
    m_view.Render();
    EXPECT_EQ(g_draws, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Pixel(300, 1), kGreen);
    // The right side is expected at x 479 although the view is 800 wide, so the frame does not
    // follow the view's width.
    EXPECT_EQ(Pixel(479, 100), kGreen);
    // Masking drops the bits RGB565 cannot hold: 0x0A0AF0 becomes 0x0808F0.
    EXPECT_EQ(Pixel(240, 231), 0x0A0AF0u & 0xF8FCF8u);  // the cross-hair's point in its colour, in RGB565
    // Without this the green of the first rendering would still be there and the last check would
    // fail.
    MDibFillRect(Frame(), 0, 0, kWidth, kHeight, 0);
    m_view.DeleteAll();  // without controls there is nothing to draw the frame over
    m_view.Render();
    EXPECT_EQ(Pixel(300, 1), 0u);
}

TEST_F(ViewRender, OnlyControlsOnTheScreenAreDrawnAndNothingWhileTheUIIsIgnored) {
    Add(new Drawn("away", UI_OBJECT_PICTURE, kWidth + 10, 0));
    m_view.Render();
    EXPECT_EQ(g_draws, (std::vector<std::string>{"first", "second"}));
    g_draws.clear();
    m_view.IgnoreUI(1);
    m_view.Render();
    EXPECT_TRUE(g_draws.empty());
}

TEST_F(ViewRender, IgnoringTheUIReachesChildViewsButNotViewsBelowPlainScenes) {
    CUIView child(&m_view, 3, 1);
    // Two branches hang below the view: one child view directly, and one view whose parent is a
    // plain scene. The flag is expected to stop at the plain scene.
    CSceneBase plain(&m_view, 4, 1);
    CUIView belowPlain(&plain, 5, 1);
    m_view.IgnoreUI(1);
    EXPECT_EQ(child.IsIgnoreUI(), 1);
    EXPECT_EQ(belowPlain.IsIgnoreUI(), 0);
    m_view.IgnoreUI(0);
    EXPECT_EQ(child.IsIgnoreUI(), 0);
}

TEST_F(ViewRender, MovingFadesEveryControlAndPositionsFollowTheView) {
    m_view.SetMoving(1);
    EXPECT_EQ(m_first->GetOpacity(), 100);
    EXPECT_EQ(m_second->GetOpacity(), 100);
    m_view.SetMoving(0);
    EXPECT_EQ(m_first->GetOpacity(), 255);
    m_view.SetPoint(7, -3);
    // The view's point is added to the place the control was given: 100 + 7 is 107 and 30 - 3 is
    // 27.
    EXPECT_EQ(m_second->GetX(), 107);
    EXPECT_EQ(m_second->GetY(), 27);
}

TEST_F(ViewRender, AControlThatCannotResetFailsTheDeviceReset) {
    EXPECT_EQ(m_view.ResetDevice(), 0);
    // Only the second control refuses, so one failure among several controls is enough to fail the
    // whole reset.
    m_second->m_resets = 0;
    EXPECT_EQ(m_view.ResetDevice(), SCENE_E_FAIL);
}

TEST_F(ViewRender, CleaningTheMouseOverSparesTheExceptedControl) {
    for (Drawn* control : {m_first, m_second}) {
        control->SetMouseOver(1);
        control->SetSelected(1);
    }
    // The second argument decides about the selection: 1 clears it together with the mouse-over, 0
    // in the later call leaves it alone.
    m_view.CleanMouseOver(m_first, 1);
    EXPECT_EQ(m_first->GetMouseOver(), 1);
    EXPECT_EQ(m_second->GetMouseOver(), 0);
    EXPECT_EQ(m_second->GetSelected(), 0);
    m_first->SetSelected(1);
    m_view.CleanMouseOver(nullptr, 0);
    EXPECT_EQ(m_first->GetMouseOver(), 0);
    EXPECT_EQ(m_first->GetSelected(), 1);
}

}  // namespace
