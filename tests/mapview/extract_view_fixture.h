#pragma once
// The atlas painter over a view of the real Liechtenstein map in Schaan, gathered by the map
// engine from the folder the map builder writes, with the road classes (0 motorway .. 9 service)
// and the green and water areas in their colours, as the atlas golden shows them. The tests of the
// painters that draw over the map put their marks on this view.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "atlas_painter_fixture.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/extract_map_folder.h"

namespace mapview_test {

// Schaan, where one-way streets, woods and a river meet.
constexpr tagPOINT kSchaan{9508400, 47167300};
constexpr float kSchaanViewDistance = 3600;

class ExtractViewTest : public AtlasPainterTest {
protected:
    static constexpr unsigned kGreenClass = 0;
    static constexpr unsigned kWaterClass = 1;
    static constexpr unsigned kRoadClasses = 10;
    // The gathered rectangle, in micro-degrees, a little larger than the view.
    static constexpr int32_t kGatherSpan = 12000;

    static void SetUpTestSuite() {
        s_folder = std::make_unique<fixtures::EngineMapFolder>();
        s_extract = fixtures::WriteExtractMapFolder(s_folder->Folder());
        if (s_extract && !s_folder->Open(s_extract->layout)) {
            s_extract.reset();
        }
    }
    static void TearDownTestSuite() {
        s_folder.reset();
        s_extract.reset();
    }

    void SetUp() override {
        AtlasPainterTest::SetUp();
        if (!s_extract) {
            GTEST_SKIP() << "the Liechtenstein extract is not in the shared data";
        }
        StyleMap();
        m_zoom.m_rcValid = tagRECT{0, 0, kWidth, kHeight};
        m_painter.m_pViewElements = nullptr;
        m_painter.m_pMapEngine = &s_folder->engine;
        threed_test::UseTiltedCamera(m_view, kSchaan, 0.0f, 0.0f, kSchaanViewDistance);
        GatherAround(kSchaan);
    }

    void StyleMap() {
        struct RoadStyle {
            unsigned char width;
            unsigned int fill;
            unsigned int border;
        };
        const RoadStyle roads[kRoadClasses] = {
            {12, MRGB(233, 144, 160), MRGB(180, 90, 110)},  {11, MRGB(249, 178, 156), MRGB(190, 120, 100)},
            {10, MRGB(252, 214, 164), MRGB(190, 150, 100)}, {9, MRGB(247, 250, 190), MRGB(170, 170, 120)},
            {8, MRGB(255, 255, 255), MRGB(160, 160, 160)},  {7, MRGB(255, 255, 255), MRGB(170, 170, 170)},
            {6, MRGB(255, 255, 255), MRGB(180, 180, 180)},  {5, MRGB(250, 250, 250), MRGB(190, 190, 190)},
            {4, MRGB(245, 245, 245), MRGB(190, 190, 190)},  {3, MRGB(240, 240, 240), MRGB(200, 200, 200)},
        };
        for (unsigned c = 0; c < kRoadClasses; ++c) {
            LineStyle(c) = MM4_PROFILE_LINE_SET{1, 0, 0, roads[c].width, 0, 0};
            Palette().LineRGBInner[c] = roads[c].fill;
            Palette().LineRGB[c] = roads[c].border;
        }
        AreaStyle(kGreenClass) = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        Palette().PolyRGBBrush[kGreenClass] = MRGB(190, 222, 170);
        AreaStyle(kWaterClass) = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        Palette().PolyRGBBrush[kWaterClass] = MRGB(160, 200, 235);
    }

    // The engine gathers every layer of the rectangle about the centre, in GIS points, with the
    // names of the lines when asked.
    void GatherAround(tagPOINT centre, bool lineNames = false) {
        std::vector<std::vector<uint32_t>> enabled(3);
        SMapViewParam view{};
        view.centreX = centre.x;
        view.centreY = centre.y;
        view.width = kGatherSpan;
        view.height = kGatherSpan;
        for (unsigned category = 0; category < 3; ++category) {
            enabled[category].assign(s_folder->engine.GetLayerNum(category) + 1, 1);
            view.enable[category] = enabled[category].data();
        }
        if (lineNames) {
            view.values[1] = enabled[1].data();
        }
        ASSERT_EQ(1, s_folder->engine.GetMapViewElements(&view, false));
        ASSERT_NE(nullptr, Gathered());
    }

    // The areas and roads of the view.
    void DrawMap() {
        m_painter.GisDrawAAPolygon_2D();
        m_painter.GisDrawAALine_2D();
    }

    const SMapViewElements* Gathered() const { return s_folder->engine.GetSMapViewElementsStutPtr(); }

    static inline std::unique_ptr<fixtures::EngineMapFolder> s_folder;
    static inline std::unique_ptr<fixtures::ExtractMap> s_extract;
};

}  // namespace mapview_test
