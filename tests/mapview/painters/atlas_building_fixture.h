/*
 * Builds a small landmark database and a palette on top of the ground painter fixture, then hands
 * chosen polygons to the building pass. SetUp fills the style, writes and opens the database,
 * links it to the painter and sets a default tilted view, which a test may replace before it
 * draws. RunPass gathers the polygons into one array for the pass, and CachedModels then tells
 * from the database's cache which models were fetched.
 */
#pragma once
// The building pass over a tilted view: a landmark database written by the landmark builder
// (group 0x2170 with eight box models and group 8500 with four), a style whose area classes 3 and
// 5 are buildings and 4 a landmark, and named polygons of the view.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "landmarkbuilder/landmark_database.h"
#include "landmarkbuilder/landmark_models.h"
#include "landmarkbuilder/landmark_store_writer.h"
#include "mapview/painters/map_paint_atlas_buildings.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/ground_painter_fixture.h"
#include "threed/landmark_db_manager.h"

namespace mapview_test {

constexpr unsigned kBuildingClass = 3;
constexpr unsigned kLandmarkClass = 4;
constexpr unsigned kTallBuildingClass = 5;
constexpr int kLandmarkModels = 8;
constexpr int kOtherGroup = 8500;
constexpr int kOtherGroupModels = 4;

// A polygon of the view with its name.
struct NamedPolygon {
    NamedPolygon(std::vector<tagPOINT> points, unsigned layer, const char* name)
        : line(std::move(points), layer), text(name) {
        // The name is set in the body because text is declared after line and so is not yet
        // constructed when line is.
        line.Line()->name = text;
    }
    TestLine line;
    fixtures::WideText text;
};

// A square footprint of side 2 * half around the point, clockwise on the map.
inline std::vector<tagPOINT> Square(tagPOINT c, int half) {
    // For half 30 around (100, 200) the corners are (70, 170), (70, 230), (130, 230) and (130,
    // 170).
    return {{c.x - half, c.y - half},
            {c.x - half, c.y + half},
            {c.x + half, c.y + half},
            {c.x + half, c.y - half}};
}

class AtlasBuildingTest : public GroundPainterTest {
protected:
    void SetUp() override {
        GroundPainterTest::SetUp();
        m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
        m_zoom.m_pProfile = m_profile.get();
        // Palette 0 is the one SetArea writes to, so the two must agree.
        m_zoom.m_nColorPalette = 0;
        SetArea(kBuildingClass, kAreaBuilding, MRGB(214, 200, 170), MRGB(150, 120, 90));
        SetArea(kTallBuildingClass, kAreaBuilding, MRGB(170, 190, 220), MRGB(90, 110, 160));
        SetArea(kLandmarkClass, kAreaLandmark, 0, 0);
        OpenDatabase();
        m_painter.m_p3DLMDBManager = &m_db;
        UseTiltedView(0.8f, 0.0f, 2000);
    }
    void TearDown() override {
        // m_profile is destroyed before the base's m_zoom, so the raw pointer to it is cleared
        // first.
        m_zoom.m_pProfile = nullptr;
        GroundPainterTest::TearDown();
    }

    void SetArea(unsigned c, EAreaKind3D kind, unsigned roof, unsigned walls) {
        m_zoom.m_ScaleSet.PolySet[c].LayerType = kind;
        m_profile->ColorPalette[0].PolyRGBBrush[c] = roof;
        m_profile->ColorPalette[0].PolyRGBFrame[c] = walls;
    }

    void OpenDatabase() {
        landmarkbuilder::LandmarkDatabase database;
        database.name = "TEST";
        database.groups.resize(2);
        // In decimal this group is 8560, the number the landmark names of the tests use, as in
        // "L|8560|2".
        database.groups[0].id = C3DLMDBManager::kLandmarkGroup;
        for (int i = 0; i < kLandmarkModels; ++i) {
            // Each model has its own size: the side grows from 60 for L0 to 130 for L7.
            const float side = 60.0f + 10.0f * static_cast<float>(i);
            database.groups[0].models.emplace_back(
                landmarkbuilder::MakeBoxBuilding(("L" + std::to_string(i)).c_str(), side, side, 2 * side));
        }
        database.groups[1].id = kOtherGroup;
        // Indices run from 0 to 3, so "A|8500|1003" reaches the last model and "A|8500|9" none.
        for (int i = 0; i < kOtherGroupModels; ++i) {
            database.groups[1].models.emplace_back(
                landmarkbuilder::MakeTower(("T" + std::to_string(i)).c_str(), 8, 40.0f, 200.0f));
        }
        const std::string path = m_dir.File("landmarks.dbp");
        ASSERT_TRUE(landmarkbuilder::WriteLandmarkDatabase(database, path, nullptr));
        m_db.OpenDBFile(fixtures::Wide(std::u16string(path.begin(), path.end())).data());
    }

    // One pass over the polygons, listed in view order.
    void RunPass(const std::vector<NamedPolygon*>& polygons, int pass) {
        // The pass takes a contiguous array, so the elements are copied. What it writes, such as a
        // building's number in attributes[1], lands in these copies, which stay readable until the
        // next call.
        m_elements.clear();
        for (NamedPolygon* p : polygons) {
            m_elements.push_back(*p->line.Line());
        }
        SMapViewElements view{};
        view.polygons = m_elements.data();
        view.polygonCount = static_cast<uint32_t>(m_elements.size());
        m_pass.GisDrawPolygon_3DBuilding(&view, nullptr, pass);
    }

    // The (group, model) pairs the landmark cache holds.
    std::set<std::pair<int, int>> CachedModels() const {
        std::set<std::pair<int, int>> models;
        int group = 0, index = 0;
        // GetCacheSlot returning false ends the walk; a negative index marks a slot without a
        // model. The set drops slot order and repeats.
        for (int slot = 0; m_db.GetCacheSlot(slot, &group, &index); ++slot) {
            if (index >= 0) {
                models.insert({group, index});
            }
        }
        return models;
    }

    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> m_profile;
    fixtures::ScratchDir m_dir;
    C3DLMDBManager m_db;
    // Built before SetUp links the database, so the pass has to see later changes to m_painter's
    // pointers.
    CAtlasBuildingPass m_pass{m_painter};
    std::vector<SLine> m_elements;
};

}  // namespace mapview_test
