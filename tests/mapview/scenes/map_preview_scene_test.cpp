// The preview scenes over a flat map view: where the push pin and the highlight are drawn and
// when, the map turning while the navigation preview pans in turning mode, and the messages the
// navigation preview sends the toolbar and the zoom panel through the root scene's mediator.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/core/scene_classes.h"
#include "tests/mapview/atlas_icon_fixture.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/scenes/map_preview_scene.h"
#include "mapview/scenes/map_preview_scene_classes.h"
#include "mapview/scenes/map_preview_scene_navi.h"
#include "tests/mapview/scenes/preview_scene_fixture.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/png_writer.h"

namespace {

using mapview_test::kScreenHeight;
using mapview_test::kScreenWidth;

// The only group in the test package that holds pictures: the pin is object 7501 and the flag
// 7502.
constexpr int kMarkGroup = 7500;
constexpr unsigned kGround = MRGB(236, 232, 222);
constexpr unsigned kPinRed = MRGB(214, 38, 38);
constexpr unsigned kFlagBlue = MRGB(30, 110, 220);
// Odd, so the pin has a true middle pixel at 15 / 2 = 7, which lets the tests look for the head's
// colour exactly on the projected point.
constexpr int kPinSide = 15;
constexpr int kFlagWidth = 16;
constexpr int kFlagHeight = 22;

// A masked 24-bit icon; paint answers a colour, or false where the icon is transparent.
fixtures::PackageObject MaskedIcon(int id, int width, int height,
                                   const std::function<bool(int x, int y, unsigned* colour)>& paint) {
    fixtures::PackageBitmap bitmap = fixtures::BlankBitmap(width, height, true);
    for (int y = 0; y < height; ++y) {
        const int row = height - 1 - y;  // rows are stored bottom row first
        for (int x = 0; x < width; ++x) {
            unsigned c = 0;
            if (!paint(x, y, &c)) {
                // A pixel skipped here keeps the mask value the blank bitmap started with; only
                // painted pixels are set to 255.
                continue;
            }
            fixtures::SetScreenColour(bitmap, x, row, c);
            // The mask is indexed with the same flipped row as the colour, so the two stay
            // aligned. For the 22-row flag, screen row 0 lands in stored row 21.
            bitmap.mask[static_cast<size_t>(row * width + x)] = 255;
        }
    }
    return fixtures::PictureObject(static_cast<uint16_t>(id), bitmap);
}

// The push pin seen from above: a red head with a dark rim and a white glint.
bool PinPixel(int x, int y, unsigned* colour) {
    const int dx = x - kPinSide / 2;
    const int dy = y - kPinSide / 2;
    const int r2 = dx * dx + dy * dy;
    // 49 is 7 squared, so the disc just touches the icon's edges: (7, 0) has r2 = 49 and is drawn,
    // while the corner (0, 0) has 98 and stays transparent.
    if (r2 > 49) {
        return false;
    }
    // A 3 by 3 block around pixel (4, 4), up and left of the centre. The rim test below comes
    // first, so the block's outer corner (3, 3), with r2 = 32, is dark rather than white.
    const bool glint = (dx + 3) * (dx + 3) + (dy + 3) * (dy + 3) <= 2;
    *colour = r2 > 30 ? MRGB(110, 16, 16) : glint ? MRGB(255, 255, 255) : kPinRed;
    return true;
}

// The highlight: a flag whose pole stands on the icon's bottom-left corner.
bool FlagPixel(int x, int y, unsigned* colour) {
    // The pole fills the two left columns over the full height, so it is the only part that
    // reaches the bottom row.
    if (x < 2) {
        *colour = MRGB(60, 60, 60);
        return true;
    }
    // The cloth covers rows 0 to 10. Rows 0, 5 and 10 end one pixel earlier, at column 14 instead
    // of 15, which gives the free edge a notched outline.
    if (y < 11 && x < kFlagWidth - (y % 5 == 0 ? 1 : 0)) {
        *colour = x == 2 || y == 0 || y == 10 || x >= kFlagWidth - 2 ? MRGB(10, 50, 120) : kFlagBlue;
        return true;
    }
    return false;
}

// Builds a package with a file for each POI group but pictures in the mark group alone, so no
// other icon can add pixels to the counts.
std::string MarkPackageBytes() {
    fixtures::PackageGroup package{1, "icons", {}};
    for (int group : mapview_test::POIGroups()) {
        fixtures::PackageUIFile file{static_cast<uint16_t>(group), "g" + std::to_string(group), {}};
        if (group == kMarkGroup) {
            file.objects.push_back(MaskedIcon(kMarkGroup + 1, kPinSide, kPinSide, PinPixel));
            file.objects.push_back(MaskedIcon(kMarkGroup + 2, kFlagWidth, kFlagHeight, FlagPixel));
        }
        package.files.push_back(file);
    }
    return fixtures::BuildUIPackage(package);
}

class PreviewMarksTest : public mapview_test::PreviewSceneTest {
protected:
    void SetUp() override {
        PreviewSceneTest::SetUp();
        fixtures::WideText path(m_dir.Write("poi.psu", MarkPackageBytes()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(path), 1);
        ClearScreen();
    }

    // Opens the scene and points it at the fixture's icons, which the fixture keeps owning. A
    // rectangle smaller than the screen lets a test check what the scene leaves out.
    template <typename Scene>
    Scene* OpenWithIcons(int id, tagRECT rect = tagRECT{0, 0, kScreenWidth, kScreenHeight}) {
        Scene* scene = Open<Scene>(id, rect);
        scene->m_pAniPOIBitmaps = &m_icons;
        return scene;
    }
    M_DIB& Back() { return *m_root->GetBackBuffer(); }
    void ClearScreen() { MDibFillRect(&Back(), 0, 0, kScreenWidth, kScreenHeight, kGround); }
    unsigned Pixel(tagPOINT p) {
        unsigned colour = 0;
        MDibGetPixel(&Back(), p.x, p.y, &colour, nullptr);
        return colour;
    }
    // Counts exact matches over the whole screen, not just the scene's rectangle, so a mark drawn
    // outside that rectangle is noticed too.
    int PixelsOf(unsigned colour) {
        int n = 0;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                n += Pixel(tagPOINT{x, y}) == colour ? 1 : 0;
            }
        }
        return n;
    }

    CAniPOIShareBitmaps m_icons;
};

TEST_F(PreviewMarksTest, ThePinIsCentredAndTheFlagStandsOnItsPoint) {
    auto* preview = OpenWithIcons<CMapPreviewScene>(3002);
    const tagPOINT pin = Ground(-300, 150);
    const tagPOINT flag = Ground(250, -120);
    preview->SetPushPinPOI(pin);
    preview->SetHighlightPOI(flag);
    preview->Render();
    const tagPOINT p = Screen(pin);
    const tagPOINT f = Screen(flag);
    EXPECT_EQ(Pixel(p), kPinRed);                                 // the head's centre
    EXPECT_EQ(Pixel(tagPOINT{p.x, p.y - 7}), MRGB(110, 16, 16));  // its rim, 7 pixels up
    // The flag's box spans rows f.y - 22 to f.y - 1. This is icon pixel (8, 5), inside the cloth
    // and clear of its dark border.
    EXPECT_EQ(Pixel(tagPOINT{f.x + 8, f.y - kFlagHeight + 5}), kFlagBlue);
    EXPECT_EQ(Pixel(tagPOINT{f.x, f.y - 1}), MRGB(60, 60, 60));  // the pole's foot
    // Beside the pole and below the cloth the icon is transparent, so the ground must show through
    // the mask.
    EXPECT_EQ(Pixel(tagPOINT{f.x + 8, f.y - 1}), kGround);
    EXPECT_EQ(fixtures::CompareWithGolden(Back(), "mapview", "preview_marks"), "");
}

TEST_F(PreviewMarksTest, MarksUnsetOrOutsideTheSceneRectangleAreNotDrawn) {
    // Narrower than the screen, so a point can be visible on the screen and still lie outside the
    // scene.
    const tagRECT left{0, 0, 160, kScreenHeight};
    auto* preview = OpenWithIcons<CMapPreviewScene>(3002, left);
    struct Case {
        const char* what;
        tagPOINT point;
    };
    // One zero coordinate is enough to make a point count as unset, so each of the first two cases
    // zeroes only one.
    const Case cases[] = {
        {"no x", tagPOINT{0, mapview_test::kMapCentre.y}},
        {"no y", tagPOINT{mapview_test::kMapCentre.x - 300, 0}},
        {"right of the rectangle", Ground(300, 0)},
        {"off the screen", Ground(9000, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearScreen();
        preview->SetPushPinPOI(c.point);
        preview->SetHighlightPOI(c.point);
        preview->Render();
        // Holds only because the preview paints no background of its own; a full count of ground
        // pixels means neither mark left a trace.
        EXPECT_EQ(PixelsOf(kGround), kScreenWidth * kScreenHeight);
    }
}

TEST_F(PreviewMarksTest, NavigationTurnsWhilePanningInTurningModeAndPinsOnlyInPanMode) {
    auto* navi = OpenWithIcons<CNaviPreviewScene>(3003);
    navi->SetPushPinPOI(Ground(-400, 0));
    navi->SetHighlightPOI(Ground(400, 0));
    struct Case {
        uint8_t panOn;
        uint8_t mode;
        // Degrees turned over all three frames together, so 15 stands for 5 degrees a frame.
        int turn;
        bool pin;
    };
    const Case cases[] = {{1, PAN_MODE_TURN, 15, false},
                          {1, PAN_MODE_PAN, 0, true},
                          {0, PAN_MODE_TURN, 0, false},
                          {0, PAN_MODE_PAN, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.panOn) + " " + std::to_string(c.mode));
        // Starting at 350 makes the turn cross the full circle: 350 + 15 = 365, which must read
        // back as 5. It is set again for each case because the angle is global and would carry
        // over.
        g_obMapFunctionApp.SetAngle(350);
        Status().m_bPanOn = c.panOn;
        Status().m_byPanMode = c.mode;
        ClearScreen();
        for (int frame = 0; frame < 3; ++frame) {
            navi->Render();
        }
        EXPECT_EQ(g_obMapFunctionApp.GetAngle(), (350 + c.turn) % 360);
        EXPECT_EQ(PixelsOf(kPinRed) > 0, c.pin);
        EXPECT_GT(PixelsOf(kFlagBlue), 0);  // the highlight is always shown
    }
}

// Stands in for a panel under the given mediator id and counts deliveries. It ignores what a
// message says, so the test proves who is told and how often, not the content.
class CountingColleague : public CSceneBase, public IColleague {
public:
    CountingColleague(CScreenScene* root, int sceneID, EGENERAL_MEDIATOR_ID id)
        : CSceneBase(root, sceneID, 1), IColleague(id, root) {}
    void Notify(const void*) override { ++received; }
    int received = 0;
};

TEST_F(PreviewMarksTest, PlanningTellsTheToolbarOnlyWhenPanningStartsOrIsForced) {
    auto* zoom = new CountingColleague(m_root, 3023, MEDIATOR_ZOOM_PANEL);
    auto* toolbar = new CountingColleague(m_root, 3022, MEDIATOR_NAVI_TOOLBAR);
    auto* navi = Open<CNaviPreviewScene>(3003);
    EXPECT_EQ(m_root->GetColleague(MEDIATOR_NAVI_MAP_PREVIEW), navi);
    struct Case {
        uint8_t panOn;
        int on;
        int force;
        int toolbar;
    };
    // Unforced, only the change from 0 to 1 reaches the toolbar; repeating a state or stopping is
    // silent. The last two cases repeat the current state with force set, and the toolbar is told
    // each time.
    const Case cases[] = {{0, 1, 0, 1}, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.panOn) + " " + std::to_string(c.on) + " " + std::to_string(c.force));
        zoom->received = toolbar->received = 0;
        // The earlier state has to be in place before the call, since the same argument gives a
        // different toolbar count depending on it.
        Status().m_bPanOn = c.panOn;
        navi->EnableNaviPlanning(c.on, c.force);
        EXPECT_EQ(toolbar->received, c.toolbar);
        // The zoom panel hears of each call exactly once, even when the toolbar is not told.
        EXPECT_EQ(zoom->received, 1);
        EXPECT_EQ(Status().m_bPanOn, c.on);
    }
    // Destroying the scene must also take it out of the mediator, or later messages would go to a
    // dead colleague. It comes last because navi is not used afterwards.
    navi->DestroyScene(1);
    EXPECT_EQ(m_root->GetColleague(MEDIATOR_NAVI_MAP_PREVIEW), nullptr);
}

TEST_F(PreviewMarksTest, TheFactoryMakesBothPreviewsUnderTheirParent) {
    // The makers have to be registered first, as the factory finds a scene's class by its id.
    ASSERT_EQ(RegisterMapPreviewScenes(), 1);
    CSceneBase* browse = MakeSceneOfClass(3002, m_root);
    CSceneBase* navi = MakeSceneOfClass(3003, m_root);
    EXPECT_NE(dynamic_cast<CMapPreviewScene*>(browse), nullptr);
    EXPECT_NE(dynamic_cast<CNaviPreviewScene*>(navi), nullptr);
    EXPECT_EQ(browse->GetParent(), m_root);
    EXPECT_EQ(Status().m_byPreviewPanState, PREVIEW_PAN_IDLE);
    // The registry outlives the test, so both ids are given a null maker again to keep these
    // classes from leaking into other tests.
    RegisterSceneClass(3002, nullptr);
    RegisterSceneClass(3003, nullptr);
}

}  // namespace
