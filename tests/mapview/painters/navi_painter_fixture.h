#pragma once
// The navigation panel painters over the panel world, drawing into an 800 x 480 surface of 24 bits
// with the installed fonts, and the layout groups of the navigation scene package loaded one by
// one as the scene loads them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "mapview/scenes/plot_car_navi_map_scene.h"
#include "raster/dib_pixels.h"
#include "tests/drawing/drawing_surface.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/mapview/navi_panel_fixture.h"
#include "tests/ui/ui_font_scope.h"
#include "ui/packages/ui_dy_group.h"
#include "ui/controls/ui_text.h"

namespace mapview_test {

// The screen colour of a package colour (0xRRGGBB).
constexpr unsigned ScreenColour(unsigned rgb) {
    return MRGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

// Pixels of a colour in a picture of the test icon set.
inline int IconPixels(const IconCanvas& icon, unsigned rgb) {
    const fixtures::PackageBitmap bitmap = icon.Bitmap();
    const int stride = (bitmap.width * 3 + 3) / 4 * 4;
    int n = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const unsigned char* p = &bitmap.pixels[static_cast<size_t>(y * stride + x * 3)];
            const unsigned colour = static_cast<unsigned>(p[2] << 16 | p[1] << 8 | p[0]);
            n += bitmap.mask[static_cast<size_t>(y * bitmap.width + x)] == 255 && colour == rgb ? 1 : 0;
        }
    }
    return n;
}

class NaviPainterTest : public ::testing::Test {
protected:
    static constexpr unsigned kGround = MRGB(233, 229, 220);

    void SetUp() override {
        REQUIRE_GOLDEN_FONTS();
        m_fonts = std::make_unique<UIFontScope>(kPanelWidth, kPanelHeight);
        m_surface = std::make_unique<drawing_test::DrawingSurface>(kPanelWidth, kPanelHeight, 24, kGround);
        m_world = std::make_unique<NaviPanelWorld>();
        m_packagePath = m_dir.Write("NaviScene.psu", NaviScenePackageBytes());
        m_world->Link(m_navi);
        m_world->Link(m_strip);
        m_navi.m_nStopIcon = -1;
    }
    void TearDown() override {
        m_groups.clear();
        m_world.reset();
        m_surface.reset();
        m_fonts.reset();
    }

    // The layout group, opened and loaded like the scene's.
    CUIDyGroupObject* Group(uint16_t id) {
        auto& group = m_groups[id];
        if (!group) {
            group = std::make_unique<CUIDyGroupObject>();
            fixtures::WideText path(m_packagePath.c_str());
            EXPECT_EQ(1, group->OpenUIResource(path, id, 0)) << id;
            group->SetObjectBudget(CPlotCarNaviMapScene::kGroupBudget);
            group->ForceLoadAll();
        }
        return group.get();
    }
    CUIBase* Object(uint16_t group, uint16_t id) { return Group(group)->TestFindID(id); }
    CUIText* Text(uint16_t group, uint16_t id) { return static_cast<CUIText*>(Object(group, id)); }
    // The text a text object shows; "(none)" before anything was drawn into it.
    std::string Shown(uint16_t group, uint16_t id) {
        const unsigned short* text = Text(group, id)->GetText();
        return text ? fixtures::Narrow(text) : "(none)";
    }
    // Pixels of the colour inside the object's rectangle.
    int PixelsIn(const CUIBase* object, unsigned rgb) {
        int n = 0;
        for (int y = object->GetY(); y < object->GetY() + object->GetHeight(); ++y) {
            for (int x = object->GetX(); x < object->GetX() + object->GetWidth(); ++x) {
                n += m_surface->Pixel(x, y) == ScreenColour(rgb) ? 1 : 0;
            }
        }
        return n;
    }

    fixtures::ScratchDir m_dir;
    std::unique_ptr<UIFontScope> m_fonts;
    std::unique_ptr<drawing_test::DrawingSurface> m_surface;
    std::unique_ptr<NaviPanelWorld> m_world;
    std::string m_packagePath;
    std::map<uint16_t, std::unique_ptr<CUIDyGroupObject>> m_groups;
    CMapPaintNavi m_navi;
    CMapPaintIndicateArea m_strip;
};

}  // namespace mapview_test
