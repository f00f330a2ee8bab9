// The junction view: when it is wanted by kind, distance and road class, and its picture state.
#include "app/processes/navi_ramp_detect_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/map_display_members.h"
#include "app/processes/navi_shared_data.h"
#include "tests/fixtures/core_data_fakes.h"

namespace {

TEST(NaviRampDetect, WantedByKindDistanceAndRoadClass) {
    struct Case {
        int roadClass;
        uint32_t kind, distance;
        bool wanted;
    };
    const Case cases[] = {
        {1, 0, 569, true}, {1, 0, 570, false},                      // motorway junction
        {0, 0, 0, true},   {3, 0, 469, true},  {3, 0, 470, false},  // other roads
        {2, 0, 469, true}, {2, 0, 470, false},                      // class 2 is no motorway
        {1, 1, 519, true}, {1, 1, 520, false}, {3, 1, 100, false},  // exits on motorways only
        {1, 2, 10, false},                                          // unknown kind
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CRouteRampDetectProcess::IsJunctionViewWanted(c.roadClass, c.kind, c.distance), c.wanted)
            << c.roadClass << " " << c.kind << " " << c.distance;
    }
}

// The picture is shown only when the display's junction pictures have it, stays while the screen
// holds it, and is released when the view is no longer wanted.
TEST(NaviRampDetect, PictureStateFollowsThePackAndTheHoldWord) {
    fixtures::CoreDataFakes fakes;
    std::unique_ptr<CMapDisplayMembers> pictures(CMapDisplayMembers::Make());
    SJunctionViewRecord view;
    view.pictureId = 8;  // not in the pack
    view.hold = 1;
    CRouteRampDetectProcess::UpdateJunctionView(view, true, pictures.get());
    EXPECT_EQ(view.state, 0);
    EXPECT_EQ(view.cachedId, 0u);
    view.pictureId = 7;
    CRouteRampDetectProcess::UpdateJunctionView(view, true, pictures.get());
    EXPECT_EQ(view.state, 1);
    EXPECT_EQ(view.cachedId, 7u);
    CRouteRampDetectProcess::UpdateJunctionView(view, true, pictures.get());  // the same picture: no load
    view.hold = 0;
    CRouteRampDetectProcess::UpdateJunctionView(view, true, pictures.get());
    EXPECT_EQ(view.state, 0);
    // A held view keeps its picture when a new one comes.
    view.state = 2;
    view.pictureId = 9;
    CRouteRampDetectProcess::UpdateJunctionView(view, true, pictures.get());
    EXPECT_EQ(view.state, 2);
    EXPECT_EQ(view.cachedId, 7u);
    CRouteRampDetectProcess::UpdateJunctionView(view, false, pictures.get());
    EXPECT_EQ(view.state, 0);
    EXPECT_EQ(view.cachedId, 0u);
    EXPECT_EQ(fixtures::CoreDataCalls(),
              (std::vector<std::string>{"LoadJunctionPicture 8", "LoadJunctionPicture 7",
                                        "ReleaseJunctionPicture"}));
    // Without junction pictures nothing is shown.
    view.pictureId = 7;
    CRouteRampDetectProcess::UpdateJunctionView(view, true, nullptr);
    EXPECT_EQ(view.state, 0);
}

}  // namespace
