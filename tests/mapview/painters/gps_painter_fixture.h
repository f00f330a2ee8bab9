#pragma once
// A GPS painter linked to a flat camera over the tests' map centre, a zoom controller, navigation
// data, a route controller, the option and GPS settings blocks, a status block, a track log and
// the default landmark database written by the landmark builder (the car symbol included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/navi_device_status.h"
#include "app/settings/system_config_blocks.h"
#include "app/stores/track_log_ctrl.h"
#include "guidance/navigation_route.h"
#include "guidance/route_ctrl.h"
#include "landmarkbuilder/landmark_database.h"
#include "landmarkbuilder/landmark_store_writer.h"
#include "mapview/painters/map_paint_gps.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/track_log_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/mapview/ground_painter_fixture.h"
#include "threed/landmark_db_manager.h"

namespace mapview_test {

// The links of a GPS painter beside its projection and zoom controller, with the data they point to.
struct GpsLinks {
    void Link(CMapPaintGPS& painter, CLineIntersection& view, CZoomCtrl& zoom) {
        painter.m_pLineIntersection = &view;
        painter.m_pZoomCtrl = &zoom;
        painter.m_pNaviCtrlData = &m_naviCtrl;
        painter.m_pRouteCtrl = &m_route;
        painter.m_pCfgOption = &m_option;
        painter.m_pCfgGPS = &m_gps;
        painter.m_pTrackLogCtrl = &m_tracks;
        painter.m_pNaviDeviceStatus = &m_status;
        painter.m_p3DLMDBManager = &m_db;
    }

    void OpenCarDatabase() {
        const std::string path = m_dir.File(landmarkbuilder::kLandmarkDatabaseFileName);
        ASSERT_TRUE(landmarkbuilder::WriteLandmarkDatabase(landmarkbuilder::DefaultLandmarkDatabase(), path,
                                                           nullptr));
        m_db.OpenDBFile(fixtures::Wide(std::u16string(path.begin(), path.end())).data());
    }

    // A display track of the GIS points, loaded into the track log; its colour is the log's.
    tagTrackPointsForDisp* LoadTrack(const std::vector<tagPOINT>& points) {
        fixtures::TrackLogContent content;
        content.records = {{points.front().x, points.front().y, 'A', 30, 0, 0}};
        for (const tagPOINT& p : points) {
            content.points.emplace_back(p.x, p.y);
        }
        const std::string path = m_dir.Write("track" + std::to_string(m_tracks.GetDispTrackCount()) + ".trk",
                                             fixtures::TrackLogBytes(content));
        tagTrackPointsForDisp* track = nullptr;
        EXPECT_EQ(0, m_tracks.InitEntireTrackPointsForDisp(fixtures::WideText(path.c_str()), &track));
        return track;
    }

    void ShowTracks(bool shown) { m_gps.SetByte(CMapPaintGPS::kTrackShownByte, shown ? 1 : 0); }

    fixtures::ScratchDir m_dir;
    SNaviCtrlData m_naviCtrl;
    CRouteCtrl m_route{0};
    SWendaxCfg_Option m_option;
    SWendaxCfg_GPS m_gps;
    SNaviDeviceStatusData m_status;
    CTrackLogCtrl m_tracks;
    C3DLMDBManager m_db;
};

class GpsPainterTest : public ::testing::Test, protected GpsLinks {
protected:
    void SetUp() override {
        MGraphShapeInit(kWidth, kHeight);
        g_mapViewState = SMapViewState{};
        m_zoom.m_rcValid = tagRECT{0, 0, kWidth, kHeight};
        Link(m_painter, m_view, m_zoom);
        UseFlatView();
    }
    void TearDown() override { MGraphShapeExit(); }

    // Looking straight down, north up, about 2.6 GIS units per pixel.
    void UseFlatView(float rotation = 0.0f) {
        threed_test::UseTiltedCamera(m_view, kCentre, 0.0f, rotation, 1000);
        g_mapViewState.m_n3DView = 0;
    }
    void UseTiltedView(float rotation) {
        threed_test::UseTiltedCamera(m_view, kCentre, 0.8f, rotation, 1000);
        g_mapViewState.m_n3DView = 1;
    }

    tagPOINT Screen(tagPOINT gis) { return m_view.ProjectGis(gis.x, gis.y, 0); }

    CLineIntersection m_view;
    CZoomCtrl m_zoom;
    CMapPaintGPS m_painter;
};

}  // namespace mapview_test
