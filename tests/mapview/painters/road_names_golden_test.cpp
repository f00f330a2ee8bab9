// Names on the real Liechtenstein map: road names written along curved roads, names of points of
// interest above their icons and of woods, meadows and water at their middle, flat and tilted, and
// Chinese names given to the roads of the same view.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/painters/road_names_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using fixtures::Narrow;
using fixtures::Wide;
using mapview_test::kBackground;
using mapview_test::kNamesHeight;
using mapview_test::kNamesWidth;

// The centre of Schaan: the main road bends through it, the streets of the centre meet it.
constexpr tagPOINT kSchaanCentre{9508700, 47167300};
constexpr float kFlatDistance = 4800;

class RoadNamesGoldenTest : public mapview_test::RoadNamesTest {
protected:
    // The map as the frame paints it, then the names: of the roads, the points of interest and
    // the areas, which compete for room in that order (the icons are left out of the competition,
    // as the frame empties the overlap control after them).
    void DrawNamedMap() {
        m_painter.GisDrawAAPolygon_2D();
        m_painter.GisDrawAALine_2D();
        m_painter.GisDrawPOI_2D();
        m_labels.ResetObjects();
        m_painter.GisDrawText_Road(nullptr);
        m_painter.GisDrawText_Point();
        m_painter.GisDrawText_Polygon(0);
    }

    // The gathering as the painter's own view, with the lines of the named roads renamed.
    void RenameRoads(const std::map<std::string, std::u16string>& names) {
        const SMapViewElements& gathered = *m_map->engine.GetSMapViewElementsStutPtr();
        m_lines.assign(gathered.lines, gathered.lines + gathered.lineCount);
        for (SLine& line : m_lines) {
            const std::string name = Narrow(line.name);
            const auto renamed = names.find(name.substr(0, name.find('|')));
            if (renamed != names.end()) {
                m_names.push_back(Wide(renamed->second));
                line.name = m_names.back().data();
            }
        }
        m_elements = gathered;
        m_elements.lines = m_lines.data();
        m_painter.m_pViewElements = &m_elements;
    }

    std::vector<std::vector<unsigned short>> m_names;
};

TEST_F(RoadNamesGoldenTest, SchaanFlat) {
    LookAt(kSchaanCentre, 0.0f, 0.0f, kFlatDistance);
    DrawingSurface surface(kNamesWidth, kNamesHeight, 16, kBackground, false);
    DrawNamedMap();
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "road_names_schaan_flat"), "");
}

TEST_F(RoadNamesGoldenTest, SchaanTiltedAndTurned) {
    LookAt(kSchaanCentre, 0.9f, 0.4f, 4000);
    DrawingSurface surface(kNamesWidth, kNamesHeight, 16, kBackground, false);
    DrawNamedMap();
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "road_names_schaan_tilted"), "");
}

// The main road across the view, its bend and the street that runs up the screen in Chinese, one
// name with a road number in front.
TEST_F(RoadNamesGoldenTest, ChineseNamesAlongTheRoadsAndDownTheScreen) {
    LookAt(kSchaanCentre, 0.0f, 0.0f, kFlatDistance);
    RenameRoads({{"Bahnhofstrasse", u"车站大街"},
                 {"Zollstrasse", u"海关路"},
                 {"Landstrasse", u"兰德大街"},
                 {"Poststrasse", u"邮政街"},
                 {"Im Bretscha", u"布雷查路"},
                 {"Bahnstrasse", u"铁路街"},
                 {"Reberastrasse", u"S325葡萄园路"}});
    DrawingSurface surface(kNamesWidth, kNamesHeight, 16, kBackground, false);
    m_painter.GisDrawAAPolygon_2D();
    m_painter.GisDrawAALine_2D();
    m_painter.GisDrawText_Road(nullptr);
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "road_names_chinese"), "");
}

}  // namespace
