#pragma once
// The atlas painter over the real Liechtenstein map (extract_map.h): a style for its classes (roads 0
// motorway .. 9 service in the width and colours of their class, woods and meadows in a texture,
// water in plain blue, buildings extruded with light roofs); and the gathering of every layer of
// a rectangle about a point of the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "atlas_painter_fixture.h"
#include "databuilder/packed_record_writer.h"
#include "mapview/stores/poly_texture_index_bitmaps.h"
#include "tests/fixtures/wide_text.h"
#include "tests/imagekit/bmp_file.h"
#include "tests/mapview/extract_map.h"
#include "tests/mapview/extract_road_styles.h"

namespace mapview_test {

// The polygon classes of the imported map.
constexpr unsigned kGreenClass = 0;
constexpr unsigned kWaterClass = 1;
constexpr unsigned kHouseClass = 2;
constexpr unsigned kRoadClasses = kExtractRoadClasses;
constexpr unsigned kGreenTexture = 3;

// A 4 x 4 texture: two greens with a darker dot.
inline std::string GreenTextureBmp() {
    auto texel = [](unsigned int c) {
        return std::string{static_cast<char>(MGetBlue(c)), static_cast<char>(MGetGreen(c)),
                           static_cast<char>(MGetRed(c))};
    };
    const std::string light = texel(MRGB(190, 222, 170));
    const std::string dark = texel(MRGB(140, 190, 120));
    const std::string plain = light + light + light + light;
    const std::string dotted = light + dark + light + light;
    return imagekit_test::BuildBmp({4, 4, 24, 0, 40, {}, {}, {plain, dotted, plain, plain}});
}

class ExtractAtlasTest : public AtlasPainterTest {
protected:
    static void TearDownTestSuite() { ExtractMap::Release(); }

    void SetUp() override {
        AtlasPainterTest::SetUp();
        REQUIRE_SHARED_DATA(fixtures::kLiechtensteinExtract);
        m_map = ExtractMap::Folder();
        ASSERT_NE(m_map, nullptr) << "the map written from the extract does not open";
        StyleMap();
        const std::string pack = m_map->dir.Write(
            "textures.pak",
            fixtures::BuildPackedRecordContainer({{kGreenTexture + 100, 1, 0, GreenTextureBmp()}}));
        ASSERT_EQ(1, m_textures.OpenPackImageFile(fixtures::WideText(pack.c_str())));
        m_painter.m_pPolyTextures = &m_textures;
        m_painter.m_pViewElements = nullptr;
        m_painter.m_pMapEngine = &m_map->engine;
    }

    void StyleMap() {
        const ExtractRoadStyle* roads = kExtractRoadStyles;
        for (unsigned c = 0; c < kRoadClasses; ++c) {
            LineStyle(c) = MM4_PROFILE_LINE_SET{1, 0, 0, roads[c].width, 0, 0};
            Palette().LineRGBInner[c] = roads[c].fill;
            Palette().LineRGB[c] = roads[c].border;
        }
        AreaStyle(kGreenClass) = MM4_PROFILE_POLYGON_SET{1, 0, 1, 0, 0, 0, 0, 0};
        Palette().PolyRGBBrush[kGreenClass] = MRGB(190, 222, 170);
        Palette().PolyTextureIndex[kGreenClass] = kGreenTexture;
        AreaStyle(kWaterClass) = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        Palette().PolyRGBBrush[kWaterClass] = MRGB(160, 200, 235);
        AreaStyle(kHouseClass) = MM4_PROFILE_POLYGON_SET{1, 0, 0, kAreaBuilding, 0, 0, 0, 0};
        Palette().PolyRGBBrush[kHouseClass] = MRGB(222, 216, 206);
        Palette().PolyRGBFrame[kHouseClass] = MRGB(196, 176, 156);
        m_zoom.m_ScaleSet.OneWayArrow = MMF_PROFILE_ARROWDRAW_SETV4{12, 4, 0};
        Palette().OneWayArrowRGB = MRGB(60, 90, 200);
        Palette().OneWayLineRGB = MRGB(20, 30, 90);
    }

    // The engine gathers every layer of the square of side span micro-degrees about the centre.
    const SMapViewElements* GatherAround(tagPOINT centre, int32_t span = kExtractGatherSpan,
                                         bool names = false) {
        const SMapViewElements* elements = ExtractMap::GatherAround(centre, span, names);
        EXPECT_NE(nullptr, elements);
        return elements;
    }

    fixtures::EngineMapFolder* m_map = nullptr;
    CPolyTextureIndexBitmaps m_textures;
};

}  // namespace mapview_test
