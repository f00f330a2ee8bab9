#pragma once
// The navigation panel scene over the panel world: a core data over a scratch root whose
// navigation scene package is the test package, the scene made by its maker and linked to the
// world, drawing into a 16-bit back buffer of 800 x 480.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/core/psu_table.h"
#include "app/core/wendax_core_data.h"
#include "foundation/gfile.h"
#include "mapview/scenes/plot_car_navi_map_scene.h"
#include "raster/dib_fill.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/mapview/navi_panel_fixture.h"
#include "tests/ui/ui_font_scope.h"

namespace mapview_test {

// The map under the panel.
constexpr unsigned kMapColour = MRGB(233, 229, 220);

class NaviSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GOLDEN_FONTS();
        m_fonts = std::make_unique<UIFontScope>(kPanelWidth, kPanelHeight);
        m_core = std::make_unique<CWendaxCoreData>(fixtures::WideText(m_dir.File("").c_str()));
        g_pCoreData = m_core.get();
        auto* package = new CGFile();
        const std::string path = m_dir.Write("NaviScene.psu", NaviScenePackageBytes());
        ASSERT_EQ(1, package->Open(fixtures::WideText(path.c_str()), GFILE_READ | GFILE_BINARY));
        g_cPsuTable[PSU_NAVI_SENCE].file = package;  // the core data closes it
        m_world = std::make_unique<NaviPanelWorld>();
        m_scene.reset(static_cast<CPlotCarNaviMapScene*>(MakePlotCarNaviMapScene(nullptr, 3009)));
        m_world->Link(*m_scene);
        m_scene->SetWidth(kPanelWidth);
        m_scene->SetHeight(kPanelHeight);
        ASSERT_EQ(1, m_scene->CreateBufferDevice(nullptr, nullptr, kPanelWidth, kPanelHeight, 16, 0));
        ASSERT_EQ(1, m_scene->InitRes());
    }
    void TearDown() override {
        m_scene.reset();
        m_world.reset();
        g_pCoreData = nullptr;
        m_core.reset();
        m_fonts.reset();
    }
    // One frame as the scene loop runs it, over a plain map.
    void Frame() {
        MDibFillRect(m_scene->GetBackBuffer(), 0, 0, kPanelWidth, kPanelHeight, kMapColour);
        m_scene->BeginRender();
        m_scene->Render();
    }
    // Objects of a layout group that are loaded.
    int Loaded(uint32_t layout) {
        CUIDyGroupObject* group = m_scene->GetLayoutGroups().FindUIResource(static_cast<int>(layout));
        if (!group) {
            return -1;
        }
        int count = 0;
        for (auto* node = group->GetObjects().GetHead(); node; node = node->next) {
            ++count;
        }
        return count;
    }

    fixtures::ScratchDir m_dir;
    fixtures::CoreDataFakes m_fakes;
    std::unique_ptr<UIFontScope> m_fonts;
    std::unique_ptr<CWendaxCoreData> m_core;
    std::unique_ptr<NaviPanelWorld> m_world;
    std::unique_ptr<CPlotCarNaviMapScene> m_scene;
};

}  // namespace mapview_test
