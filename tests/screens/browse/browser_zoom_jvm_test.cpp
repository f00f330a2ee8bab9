// The browse zoom panel through the Java host over the extract's map: every browse job opens it
// over the map; its buttons step the map's scale at the press (tapped through the host) and are
// disabled at the two ends of the scale table; its text shows the ruler's length for the scale now,
// also after a layout switch; golden pictures of the map under the panel in both sizes by day and
// by night.
#include <gtest/gtest.h>

#include <string>

#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "screens/browse/browser_zoom.h"
#include "screens/scale_ruler_text.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CScreenSession;

constexpr uint32_t kBrowseMapJob = 0x09010000;
constexpr int kZoomScene = 3028;
// Vaduz, Städtle, in map micro-degrees: in the middle of the extract's map.
constexpr tagPOINT kVaduz{9521500, 47139500};
constexpr int kDown = 0;
constexpr int kUp = 1;

CUIBrowserZoom* Panel() {
    return dynamic_cast<CUIBrowserZoom*>(screentest::OpenScreen(kZoomScene));
}

int Enabled(unsigned short button) {
    CUIBase* object = screentest::ScreenObject(kZoomScene, button);
    return object ? object->GetEnabled() : -1;
}

std::string RulerTextFor(int metres) {
    unsigned short text[CUIBrowserZoom::kRulerUnits];
    FormatScaleRuler(metres, text, CUIBrowserZoom::kRulerUnits);
    return fixtures::Narrow(text);
}

class BrowserZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
        g_obMapFunctionApp.SetDrawParameter(800, 480);
        ASSERT_TRUE(session->OpenJob(kBrowseMapJob));
        ASSERT_NE(Panel(), nullptr);
        levels = g_obMapFunctionApp.GetScaleLevel();
        ASSERT_GT(levels, 2);
    }
    // The scale at the index, and a frame for the panel to follow it.
    void ScaleTo(int index) {
        g_obMapFunctionApp.SetScale(index);
        session->Frame();
        session->Frame();
    }

    CScreenSession* session = nullptr;
    int levels = 0;
};

TEST_F(BrowserZoomTest, EachButtonIsDisabledAtItsEndOfTheScales) {
    struct Case {
        const char* name;
        int index;
        int zoomIn, zoomOut;
    };
    const Case cases[] = {
        {"the most detailed scale", 0, 0, 1},
        {"the next one", 1, 1, 1},
        {"the coarsest scale", levels - 1, 1, 0},
        {"the one before it", levels - 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScaleTo(c.index);
        EXPECT_EQ(Enabled(CUIBrowserZoom::kZoomInButton), c.zoomIn);
        EXPECT_EQ(Enabled(CUIBrowserZoom::kZoomOutButton), c.zoomOut);
    }
}

TEST_F(BrowserZoomTest, TheButtonsTappedThroughTheHostStepTheScaleAtThePress) {
    const int middle = levels / 2;
    ScaleTo(middle);
    tagRECT in{};
    ASSERT_TRUE(screentest::ObjectScreenRect(kZoomScene, CUIBrowserZoom::kZoomInButton, &in));
    const int x = (in.left + in.right) / 2;
    const int y = (in.top + in.bottom) / 2;
    session->Host().CallInt("setMouseMessage", "(III)I", kDown, x, y);
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), middle - 1) << "the map zooms in as the finger lands";
    session->Host().CallInt("setMouseMessage", "(III)I", kUp, x, y);
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), middle - 1) << "the release does nothing more";
    session->Frame();
    ASSERT_TRUE(screentest::TapObject(session->Host(), kZoomScene, CUIBrowserZoom::kZoomOutButton));
    ASSERT_TRUE(screentest::TapObject(session->Host(), kZoomScene, CUIBrowserZoom::kZoomOutButton));
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), middle + 1);
}

TEST_F(BrowserZoomTest, ATapOnADisabledButtonLeavesTheScale) {
    ScaleTo(0);
    ASSERT_TRUE(screentest::TapObject(session->Host(), kZoomScene, CUIBrowserZoom::kZoomInButton));
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), 0);
    ScaleTo(levels - 1);
    ASSERT_TRUE(screentest::TapObject(session->Host(), kZoomScene, CUIBrowserZoom::kZoomOutButton));
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), levels - 1);
}

TEST_F(BrowserZoomTest, TheTextShowsTheRulerOfTheScaleNow) {
    for (int index : {0, 1, levels / 2, levels - 1}) {
        SCOPED_TRACE(index);
        ScaleTo(index);
        const int metres = g_obMapFunctionApp.GetScaleRuleWidth(-1);
        ASSERT_GT(metres, 0);
        EXPECT_EQ(screentest::ObjectText(kZoomScene, CUIBrowserZoom::kRulerText), RulerTextFor(metres));
    }
    // A new layout makes the text afresh; it shows the same length again.
    session->UseScreen(480, 800);
    session->Frame();
    EXPECT_EQ(screentest::ObjectText(kZoomScene, CUIBrowserZoom::kRulerText),
              RulerTextFor(g_obMapFunctionApp.GetScaleRuleWidth(-1)));
}

TEST_F(BrowserZoomTest, LooksAsItsGoldenOverTheMap) {
    struct Case {
        int width, height;
        const char* set;
        const char* golden;
    };
    const Case cases[] = {
        {800, 480, "000", "browse_zoom_800x480_day"},
        {800, 480, "zh-night", "browse_zoom_800x480_night"},
        {480, 800, "000", "browse_zoom_480x800_day"},
        {480, 800, "zh-night", "browse_zoom_480x800_night"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_TRUE(session->OpenJob(kBrowseMapJob));
        // A layout switch leaves the map at the size the start-up gave it (the application core
        // does not pass the new size on): the picture shows the map over the whole screen.
        g_obMapFunctionApp.SetDrawParameter(static_cast<uint32_t>(c.width), static_cast<uint32_t>(c.height));
        g_obMapFunctionApp.SetHeart(kVaduz);
        g_obMapFunctionApp.SetAngle(0);
        ScaleTo(3);
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
    }
}

}  // namespace
