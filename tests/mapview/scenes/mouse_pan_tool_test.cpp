// The pan tools of the preview scenes over a flat map view: tap against drag, the map following
// the finger by the dragged ground distance, the small steps and the rectangle that hold it
// still, and how navigation switches into panning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapview/scenes/map_preview_scene.h"
#include "mapview/scenes/map_preview_scene_navi.h"
#include "tests/mapview/scenes/preview_scene_fixture.h"

namespace {

using mapview_test::kMapCentre;
using mapview_test::PreviewSceneTest;

// The middle of the 320 x 240 screen, so every offset from it used below, up to 90 pixels to the
// right, still lies on the screen.
constexpr tagPOINT kDown{160, 120};

tagPOINT Offset(tagPOINT p, int dx, int dy) {
    return tagPOINT{p.x + dx, p.y + dy};
}

// The root scene must exist before the preview scene is opened on it, so SetUp runs the base part
// first. The fixture never deletes m_preview itself; the base TearDown ends the scenes through
// Exit() and SceneLoop().
class BrowsePanTest : public PreviewSceneTest {
protected:
    void SetUp() override {
        PreviewSceneTest::SetUp();
        m_preview = Open<CMapPreviewScene>(3002);
    }
    CMapPreviewScene* m_preview = nullptr;
};

// Each row is one press, one move and one release. Drag or tap is read from the pan state while
// the finger is still down, and again from what is left afterwards: a moved centre or a pin.
TEST_F(BrowsePanTest, AFingerLiftedWithin19PixelsIsATapAnd20PixelsStartADrag) {
    struct Case {
        int dx, dy;
        bool drag;
    };
    // The row (-19, 19) is about 27 pixels away in a straight line and still a tap, so each axis
    // is compared with 20 on its own.
    const Case cases[] = {{19, 0, false}, {0, -19, false}, {-19, 19, false}, {20, 0, true}, {0, -20, true}};
    // The ground point under the press, from the forward projection of that point.
    const tagPOINT pressed = Ground(400, -300);
    const tagPOINT down = Screen(pressed);
    // The press lands on a whole pixel, so the ground point converted back from it can differ from
    // the original by a fraction of a pixel. One and a half pixels allow for that.
    const double tolerance = 1.5 * UnitsPerPixel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        // The rows share one scene, and a drag row leaves the centre moved while a tap row leaves
        // a pin. Both are put back so that no row sees the result of the one before.
        m_data.m_ZoomCtrl.m_ptHeart = SHeartPoint{kMapCentre.x, kMapCentre.y, 0};
        m_preview->SetPushPinPOI(tagPOINT{0, 0});
        Press(m_preview, down);
        Move(m_preview, Offset(down, c.dx, c.dy));
        // Checked before the release, because both kinds of row are back at PREVIEW_PAN_IDLE after
        // it.
        EXPECT_EQ(Status().m_byPreviewPanState, c.drag ? PREVIEW_PAN_DRAGGED : PREVIEW_PAN_IDLE);
        Release(m_preview, Offset(down, c.dx, c.dy));
        EXPECT_EQ(Status().m_byPreviewPanState, PREVIEW_PAN_IDLE);
        const tagPOINT pin = m_preview->GetPushPinPOI();
        if (c.drag) {
            EXPECT_EQ(pin, (tagPOINT{0, 0}));
            EXPECT_NE(Heart(), kMapCentre);
        } else {
            // The pin belongs to the point of the press, not of the release: in the row (19, 0)
            // the release point is 19 pixels away, far outside the tolerance of 1.5.
            EXPECT_NEAR(pin.x, pressed.x, tolerance);
            EXPECT_NEAR(pin.y, pressed.y, tolerance);
            EXPECT_EQ(Heart(), kMapCentre);
        }
    }
}

// With p 400 left and 250 up from the centre in ground units, and q at (350, -250), the centre has
// to move by p - q = (-750, 500).
TEST_F(BrowsePanTest, ADragMovesTheCentreByTheDraggedGroundDistance) {
    // From the ground at p to the ground at q, in steps of 10 pixels: the ground under the finger
    // stays under it, so the centre moves by p - q.
    const tagPOINT p = Ground(-400, 250);
    const tagPOINT q = Ground(350, -250);
    const tagPOINT from = Screen(p);
    const tagPOINT to = Screen(q);
    Press(m_preview, from);
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding below one pixel at each step, and the
        // last step, i == steps, lands exactly on the end point.
        Move(m_preview, tagPOINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    Release(m_preview, to);
    const double tolerance = 2.0 * UnitsPerPixel();  // both ends are whole pixels
    EXPECT_NEAR(Heart().x - kMapCentre.x, static_cast<double>(p.x) - q.x, tolerance);
    EXPECT_NEAR(Heart().y - kMapCentre.y, static_cast<double>(p.y) - q.y, tolerance);
    // A finished drag leaves no pin, even though the finger was pressed and lifted on the map.
    EXPECT_EQ(m_preview->GetPushPinPOI(), (tagPOINT{0, 0}));
}

// The first move of 30 pixels only gets past the 20 pixel threshold; from there on the smaller
// limit of five pixels applies.
TEST_F(BrowsePanTest, StepsBelowFivePixelsDuringADragLeaveTheMap) {
    Press(m_preview, kDown);
    Move(m_preview, Offset(kDown, 30, 0));
    const tagPOINT started = Heart();
    // Both moves stay 4 pixels per axis from (30, 0), where the map last moved. The second is 8
    // pixels from the first, so measuring from the previous event would have moved the map.
    Move(m_preview, Offset(kDown, 34, 4));
    Move(m_preview, Offset(kDown, 26, -4));
    EXPECT_EQ(Heart(), started);
    // The step is measured from the last point the map moved at, so the small steps add up.
    Move(m_preview, Offset(kDown, 35, 0));
    // The finger goes right, so the centre goes left.
    EXPECT_LT(Heart().x, started.x);
    // The move counts 5 pixels, from 30 to 35, and not the 9 from the last event at 26; the
    // tolerance of 1.5 pixels tells the two apart.
    EXPECT_NEAR(started.x - Heart().x, 5 * UnitsPerPixel(), 1.5 * UnitsPerPixel());
    Release(m_preview, Offset(kDown, 35, 0));
}

// The rectangle ends at x 200 while the press is at x 160, so a drag of 40 pixels to the right
// leaves it.
TEST_F(BrowsePanTest, ADragOutsideTheSceneRectangleHoldsTheMapUntilTheFingerIsBack) {
    const tagRECT left{0, 0, 200, mapview_test::kScreenHeight};
    // Replaces the full-screen rectangle that Open() gave the scene.
    m_preview->SetRect(&left);
    Press(m_preview, kDown);
    Move(m_preview, Offset(kDown, 30, 0));  // x 190: inside
    const tagPOINT inside = Heart();
    // Makes sure the drag had really begun; otherwise the unchanged centre checked below would
    // prove nothing.
    EXPECT_NE(inside, kMapCentre);
    Move(m_preview, Offset(kDown, 60, 0));  // x 220: outside
    Move(m_preview, Offset(kDown, 90, 10));
    EXPECT_EQ(Heart(), inside);
    EXPECT_EQ(m_preview->GetPushPinPOI(), (tagPOINT{0, 0}));
    Move(m_preview, Offset(kDown, 20, 10));  // back inside
    // The finger is now at x 180, 10 pixels left of the last point inside, which is enough for a
    // step, and the same press goes on dragging.
    EXPECT_NE(Heart(), inside);
    Release(m_preview, Offset(kDown, 20, 10));
    EXPECT_EQ(m_preview->GetPushPinPOI(), (tagPOINT{0, 0}));
}

// The press is at y 245, five pixels below the last screen edge at 240.
TEST_F(BrowsePanTest, APressOffTheVisibleMapIsIgnored) {
    const tagPOINT below{160, mapview_test::kScreenHeight + 5};
    Press(m_preview, below);
    // An ignored press must not take the capture either.
    EXPECT_EQ(FGEGetCapture(), nullptr);
    // The test hands the events straight to the scene, so they arrive without capture. At y 185
    // they are on the map, and 60 pixels would be a drag had the press counted.
    Move(m_preview, Offset(below, 0, -60));
    Release(m_preview, Offset(below, 0, -60));
    EXPECT_EQ(Heart(), kMapCentre);
    EXPECT_EQ(m_preview->GetPushPinPOI(), (tagPOINT{0, 0}));
}

// A navigation scene that is a colleague of the root and counts what it was sent.
class CountingColleague : public CSceneBase, public IColleague {
public:
    // The root is passed twice: as the parent of the scene and as the mediator of the colleague.
    CountingColleague(CScreenScene* root, int sceneID, EGENERAL_MEDIATOR_ID id)
        : CSceneBase(root, sceneID, 1), IColleague(id, root) {}
    // Only the first byte of a message is kept, so the message must not be null and must have at
    // least one byte.
    void Notify(const void* message) override {
        received.push_back(*static_cast<const unsigned char*>(message));
    }
    std::vector<unsigned char> received;
};

class NaviPanTest : public PreviewSceneTest {
protected:
    void SetUp() override {
        PreviewSceneTest::SetUp();
        // The two colleagues get neither a virtual scene nor a rectangle; they are there only to
        // receive messages.
        m_zoomPanel = new CountingColleague(m_root, 3023, MEDIATOR_ZOOM_PANEL);
        m_toolbar = new CountingColleague(m_root, 3022, MEDIATOR_NAVI_TOOLBAR);
        m_navi = Open<CNaviPreviewScene>(3003);
    }
    CountingColleague* m_zoomPanel = nullptr;
    CountingColleague* m_toolbar = nullptr;
    CNaviPreviewScene* m_navi = nullptr;
};

// A move of 25 pixels passes the drag threshold and switches navigation into panning. The toolbar
// hears of the switch once, the zoom panel of each step that moves the map.
TEST_F(NaviPanTest, TheFirstDragTellsTheToolbarAndTheZoomPanelThenOnlyTheZoomPanel) {
    Press(m_navi, kDown);
    Move(m_navi, Offset(kDown, 25, 0));
    EXPECT_EQ(m_toolbar->received, (std::vector<unsigned char>{0}));
    EXPECT_EQ(m_zoomPanel->received, (std::vector<unsigned char>{0}));
    EXPECT_EQ(Status().m_bPanOn, 1);
    EXPECT_EQ(Status().m_byPanMode, PAN_MODE_PAN);
    EXPECT_LT(Heart().x, kMapCentre.x);
    // Another 25 pixels in the same drag: the zoom panel gets its second message, the toolbar
    // stays at one, and the release adds none.
    Move(m_navi, Offset(kDown, 50, 0));
    Release(m_navi, Offset(kDown, 50, 0));
    EXPECT_EQ(m_toolbar->received.size(), 1u);
    EXPECT_EQ(m_zoomPanel->received.size(), 2u);
    EXPECT_EQ(m_navi->GetPushPinPOI(), (tagPOINT{0, 0}));
}

// Panning is switched on by a tap too, but the centre stays where it is, unlike with a drag.
TEST_F(NaviPanTest, ATapStartsPanningAndPinsTheGroundUnderThePress) {
    const tagPOINT pressed = Ground(-250, 350);
    Press(m_navi, Screen(pressed));
    Release(m_navi, Screen(pressed));
    const double tolerance = 1.5 * UnitsPerPixel();
    EXPECT_NEAR(m_navi->GetPushPinPOI().x, pressed.x, tolerance);
    EXPECT_NEAR(m_navi->GetPushPinPOI().y, pressed.y, tolerance);
    EXPECT_EQ(Status().m_bPanOn, 1);
    EXPECT_EQ(m_toolbar->received.size(), 1u);
    EXPECT_EQ(Heart(), kMapCentre);
}

TEST_F(NaviPanTest, TheFingerComingBackWhilePressedClicks) {
    m_data.m_SystemConfig.GetConfig().option.SetByte(SWendaxCfg_Option::kVoiceOnFix, 1);
    // Drops the calls recorded while the scenes were set up, so that the counts below cover only
    // these events.
    fixtures::CoreDataCalls().clear();
    m_navi->OnMouseEnter(1, kDown);  // not pressed: silent
    EXPECT_TRUE(fixtures::CoreDataCalls().empty());
    Press(m_navi, kDown);
    m_navi->OnMouseEnter(1, kDown);
    // An ASSERT, because the next check reads element 0 and must not run on an empty list.
    ASSERT_EQ(fixtures::CoreDataCalls().size(), 1u);
    EXPECT_EQ(fixtures::CoreDataCalls()[0],
              "PlaySoundSYS " + fixtures::Narrow(m_data.m_pSoundsFolder) + " 0");
    Release(m_navi, kDown);
}

}  // namespace
