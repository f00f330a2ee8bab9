// The vehicle over the real map of Schaan: the recorded track along a road of the view, the car
// symbol turned to the car's heading a little off the road, the GPS cross under it and the dashed
// line to the point where it is matched onto the road; compared with a golden picture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/mapview/painters/extract_view_fixture.h"
#include "tests/mapview/painters/gps_painter_fixture.h"
#include "tests/fixtures/png_writer.h"

namespace {

using drawing_test::DrawingSurface;

constexpr double kPi = 3.14159265358979323846;
// The GPS fix lies this far (GIS units) to the left of the road, across the car's way.
constexpr double kFixOffRoad = 160.0;

class GpsGoldenTest : public mapview_test::ExtractViewTest, protected mapview_test::GpsLinks {
protected:
    void SetUp() override {
        ExtractViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        Link(m_gpsPainter, m_view, m_zoom);
        OpenCarDatabase();
        m_option.SetByte(SWendaxCfg_Option::kMap2North, 1);
        ShowTracks(true);
        m_zoom.m_ScaleSet.TrackLineWidth = 2;
    }

    // The road of the view that runs longest on the screen, continued at its end by the roads that
    // join it there (each used once), all wholly on the screen: a drive through the view.
    std::vector<tagPOINT> DriveOnScreen() {
        const SMapViewElements& view = *Gathered();
        std::vector<bool> used(view.lineCount, false);
        const SLine* first = nullptr;
        for (uint32_t i = 0; i < view.lineCount; ++i) {
            if (IsRoadOnScreen(view.lines[i]) &&
                (!first || ScreenLength(view.lines[i]) > ScreenLength(*first))) {
                first = &view.lines[i];
            }
        }
        if (!first) {
            return {};
        }
        used[static_cast<size_t>(first - view.lines)] = true;
        std::vector<tagPOINT> drive(first->points, first->points + first->pointCount);
        for (bool extended = true; extended;) {
            extended = false;
            for (uint32_t i = 0; i < view.lineCount && !extended; ++i) {
                const SLine& line = view.lines[i];
                if (used[i] || !IsRoadOnScreen(line)) {
                    continue;
                }
                const tagPOINT end = drive.back();
                const tagPOINT head = line.points[0], tail = line.points[line.pointCount - 1];
                if (head.x == end.x && head.y == end.y) {
                    drive.insert(drive.end(), line.points + 1, line.points + line.pointCount);
                    extended = used[i] = true;
                } else if (tail.x == end.x && tail.y == end.y) {
                    for (int k = line.pointCount - 2; k >= 0; --k) {
                        drive.push_back(line.points[k]);
                    }
                    extended = used[i] = true;
                }
            }
        }
        return drive;
    }

    bool IsRoadOnScreen(const SLine& line) {
        return line.layer < mapview_test::kRoadClasses && line.pointCount >= 2 && OnScreen(line);
    }

    double ScreenDistance(tagPOINT p, tagPOINT q) {
        const tagPOINT a = m_view.ProjectGis(p.x, p.y, 0), b = m_view.ProjectGis(q.x, q.y, 0);
        return std::hypot(double(b.x - a.x), double(b.y - a.y));
    }
    double ScreenLength(const SLine& line) {
        double length = 0;
        for (uint16_t k = 1; k < line.pointCount; ++k) {
            length += ScreenDistance(line.points[k - 1], line.points[k]);
        }
        return length;
    }

    bool OnScreen(const SLine& line) {
        for (uint16_t k = 0; k < line.pointCount; ++k) {
            const tagPOINT p = m_view.ProjectGis(line.points[k].x, line.points[k].y, 0);
            if (p.x < 30 || p.y < 30 || p.x >= mapview_test::kWidth - 30 ||
                p.y >= mapview_test::kHeight - 30) {
                return false;
            }
        }
        return true;
    }

    CMapPaintGPS m_gpsPainter;
};

TEST_F(GpsGoldenTest, TrackCarAndGpsMarkOverSchaan) {
    std::vector<tagPOINT> road = DriveOnScreen();
    // The car stands on a stretch of road, not on a stub into a junction.
    while (road.size() > 4 && ScreenDistance(road[road.size() - 2], road.back()) < 20) {
        road.pop_back();
    }
    ASSERT_GE(road.size(), 4u);
    // The car drives along the road to its last point, heading along the last segment.
    const tagPOINT matched = road.back();
    const tagPOINT before = road[road.size() - 2];
    const double dx = matched.x - before.x, dy = matched.y - before.y, length = std::hypot(dx, dy);
    const tagPOINT fix{matched.x + static_cast<int32_t>(std::lround(-dy / length * kFixOffRoad)),
                       matched.y + static_cast<int32_t>(std::lround(dx / length * kFixOffRoad))};
    const double heading = std::atan2(-dx, dy) * 180.0 / kPi;
    m_naviCtrl.fix.heading = static_cast<uint16_t>(std::lround(std::fmod(heading + 360.0, 360.0)));
    m_naviCtrl.matched.road = 1;
    m_naviCtrl.matched.point = matched;
    m_route.SetGpsPosition(fix);
    ASSERT_NE(LoadTrack(std::vector<tagPOINT>(road.begin(), road.end() - 1)), nullptr);

    DrawingSurface surface(mapview_test::kWidth, mapview_test::kHeight, 24, mapview_test::kBackground);
    DrawMap();
    m_gpsPainter.GisDrawGPSTrack_2D();
    m_gpsPainter.GisDrawGPS_StickAway(fix);
    m_gpsPainter.GisDrawGPS(nullptr, fix);
    m_gpsPainter.GisDrawGPSCircle(nullptr);
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "gps_track_and_car"), "");
}

}  // namespace
