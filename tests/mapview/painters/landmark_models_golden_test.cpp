// The default landmark database as the map shows it: written by the landmark builder, opened by
// the landmark database, the box building, the tower, the hall and the car symbol drawn by the
// model renderer with their textures on a tilted view, compared with a golden picture.
#include <gtest/gtest.h>

#include <string>

#include "landmarkbuilder/landmark_database.h"
#include "landmarkbuilder/landmark_store_writer.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/ground_painter_fixture.h"
#include "threed/landmark_db_manager.h"
#include "threed/model/chunks/gf_chunk_ids.h"
#include "threed/model/meshes/gf_mesh_records.h"

namespace {

using mapview_test::AtCentre;

// The car symbol about five metres long, scaled by its bounding sphere as the car painter does.
constexpr float kCarLength = 60.0f;

class LandmarkModelsGoldenTest : public mapview_test::GroundPainterTest {
protected:
    void SetUp() override {
        GroundPainterTest::SetUp();
        const std::string path = m_dir.File(landmarkbuilder::kLandmarkDatabaseFileName);
        ASSERT_TRUE(landmarkbuilder::WriteLandmarkDatabase(landmarkbuilder::DefaultLandmarkDatabase(), path,
                                                           nullptr));
        m_db.OpenDBFile(fixtures::Wide(std::u16string(path.begin(), path.end())).data());
    }

    void DrawLandmark(int index, tagPOINT pos) {
        _SGFFrame* frame = m_db.SeekBuildingFrame(index, GF_CHUNK_GROUP_LANDMARKS);
        ASSERT_NE(frame, nullptr) << index;
        m_painter.DrawModel(pos, frame, m_db.GetBuildingTextureDib(index, GF_CHUNK_GROUP_LANDMARKS), 1.0f);
    }

    void DrawCar(tagPOINT pos, float length = kCarLength) {
        _SGFMeshContainer* car = m_db.SeekMesh(0, GF_CHUNK_GROUP_CAR_SYMBOL, m_db.GetDefaultGroup(), 0);
        ASSERT_NE(car, nullptr);
        m_painter.DrawModel(pos, car->m_pMesh, m_db.GetTextureDib(0, m_db.GetDefaultGroup()),
                            length / car->m_pMesh->m_fRadius);
    }

    fixtures::ScratchDir m_dir;
    C3DLMDBManager m_db;
};

TEST_F(LandmarkModelsGoldenTest, BuildingsTowerAndCarOnTheTiltedMap) {
    UseTiltedView(0.8f, 0.35f, 2000);
    drawing_test::DrawingSurface target(mapview_test::kWidth, mapview_test::kHeight, 16,
                                        mapview_test::kBackground, false);
    // Far ones first, as the landmark painter orders them.
    DrawLandmark(1, AtCentre(260, 180));
    DrawLandmark(0, AtCentre(-330, -80));
    DrawLandmark(2, AtCentre(150, -340));
    DrawCar(AtCentre(-80, -560));
    EXPECT_EQ(fixtures::CompareWithGolden(target.Dib(), "mapview", "landmarks_and_car"), "");
}

// The car symbol near, so that its paint, glass and tyres show.
TEST_F(LandmarkModelsGoldenTest, CarSymbolUpClose) {
    UseTiltedView(0.8f, 0.6f, 1000);
    drawing_test::DrawingSurface target(mapview_test::kWidth, mapview_test::kHeight, 16,
                                        mapview_test::kBackground, false);
    DrawCar(AtCentre(0, 0), 400.0f);
    EXPECT_EQ(fixtures::CompareWithGolden(target.Dib(), "mapview", "car_symbol"), "");
}

}  // namespace
