#pragma once
// The preview scenes over a flat map view: core data over a scratch folder whose projection looks
// straight down on the map centre (320 x 240 pixels), the status block and the links the core
// hands out, and a root screen scene (id 1, the mediator) with a surface of its own into which
// the preview scenes draw. Points are given as GIS points and converted with the forward
// projection, so that the tools' inverse conversions are checked against it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/subsystem_links.h"
#include "app/core/wendax_core_data.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/threed/square_view.h"
#include "ui/screenkit/paint_links.h"
#include "ui/scenes/scene_loop.h"
#include "ui/scenes/screen_scene.h"

inline bool operator!=(const tagPOINT& a, const tagPOINT& b) {
    return !(a == b);
}

namespace mapview_test {

constexpr tagPOINT kMapCentre{9521000, 47141000};
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr float kViewDistance = 1000;

class PreviewSceneTest : public ::testing::Test {
protected:
    PreviewSceneTest() : m_data(fixtures::WideText(m_dir.File("").c_str())) { g_pCoreData = &m_data; }
    ~PreviewSceneTest() override { g_pCoreData = nullptr; }

    void SetUp() override {
        InstallSubsystemLinks();
        threed_test::UseTiltedCamera(m_data.m_LineIntersection, kMapCentre, 0.0f, 0.0f, kViewDistance);
        m_data.m_ZoomCtrl.m_ptHeart = SHeartPoint{kMapCentre.x, kMapCentre.y, 0};
        m_root = new CScreenScene(nullptr, CScreenScene::kSceneID, 1);
        ASSERT_EQ(m_root->CreateBufferDevice(nullptr, nullptr, kScreenWidth, kScreenHeight, 24, 0), 1);
    }
    void TearDown() override {
        FGEReleaseCapture();
        CSceneBase::Exit();
        SceneLoop();
        SetLinkFunctions(nullptr, nullptr, nullptr, nullptr);
    }

    // A scene of the class over the whole screen, drawing into the root's surface.
    template <typename Scene>
    Scene* Open(int id, tagRECT rect = tagRECT{0, 0, kScreenWidth, kScreenHeight}) {
        auto* scene = new Scene(m_root, id, 1);
        scene->CreateVirtualScene(m_root, 0);
        scene->SetRect(&rect);
        return scene;
    }

    tagPOINT Screen(tagPOINT gis) { return m_data.m_LineIntersection.ProjectGis(gis.x, gis.y, 0); }
    static tagPOINT Ground(int dx, int dy) { return tagPOINT{kMapCentre.x + dx, kMapCentre.y + dy}; }
    // The ground units of one pixel, measured with the forward projection over 1000 units.
    double UnitsPerPixel() {
        const tagPOINT a = Screen(Ground(0, 0));
        const tagPOINT b = Screen(Ground(1000, 0));
        return 1000.0 / std::abs(b.x - a.x);
    }
    tagPOINT Heart() const { return tagPOINT{m_data.m_ZoomCtrl.m_ptHeart.x, m_data.m_ZoomCtrl.m_ptHeart.y}; }
    SNaviDeviceStatusData& Status() { return m_data.m_Status; }

    static void Press(CSceneBase* scene, tagPOINT at) { scene->OnLButtonDown(1, at); }
    static void Move(CSceneBase* scene, tagPOINT at) { scene->OnMouseMove(1, at); }
    static void Release(CSceneBase* scene, tagPOINT at) { scene->OnLButtonUp(0, at); }

    fixtures::ScratchDir m_dir;
    fixtures::CoreDataFakes m_fakes;
    CWendaxCoreData m_data;
    CScreenScene* m_root = nullptr;
};

}  // namespace mapview_test
