#pragma once
// The atlas painter over a view of the real Liechtenstein map in Schaan, styled and gathered as
// the atlas golden shows it (atlas_extract_fixture.h). The tests of the painters that draw over
// the map put their marks on this view.
#include "tests/mapview/atlas_extract_fixture.h"

namespace mapview_test {

constexpr float kSchaanViewDistance = 3600;

class ExtractViewTest : public ExtractAtlasTest {
protected:
    void SetUp() override {
        ExtractAtlasTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        m_zoom.m_rcValid = tagRECT{0, 0, kWidth, kHeight};
        threed_test::UseTiltedCamera(m_view, kSchaan, 0.0f, 0.0f, kSchaanViewDistance);
        ASSERT_NE(nullptr, GatherAround(kSchaan));
    }

    // The areas and roads of the view.
    void DrawMap() {
        m_painter.GisDrawAAPolygon_2D();
        m_painter.GisDrawAALine_2D();
    }

    const SMapViewElements* Gathered() const { return m_map->engine.GetSMapViewElementsStutPtr(); }
};

}  // namespace mapview_test
