// The link functions: which core-data member lands in which field of each link record.
#include "app/core/subsystem_links.h"

#include <gtest/gtest.h>

#include "app/core/wendax_core_data.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/recording_voice_player.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/screenkit/paint_links.h"

namespace {

// Core data is built and initialised first, then the link functions are installed; from then on a
// link record fills itself from g_pCoreData as it is constructed. The core data is deleted in
// TearDown, before the scratch folder and the fakes are destroyed as members.
class SubsystemLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_pCoreData = new CWendaxCoreData(fixtures::WideText(dir.File("").c_str()));
        g_pCoreData->Init(nullptr);
        InstallSubsystemLinks();
    }
    void TearDown() override {
        // The installed functions are global and would outlast this test, so they are taken out
        // before the core data they read is deleted.
        SetLinkFunctions(nullptr, nullptr, nullptr, nullptr);
        delete g_pCoreData;
        g_pCoreData = nullptr;
    }

    fixtures::ScratchDir dir;
    fixtures::CoreDataFakes fakes;
};

TEST_F(SubsystemLinksTest, MapPaintLinkGetsEveryMemberInItsField) {
    CWendaxCoreData& data = *g_pCoreData;
    SWendax_Config& config = data.m_SystemConfig.GetConfig();
    // No link call is needed here: constructing the record runs the installed function.
    CMapPaintLink link;
    EXPECT_EQ(link.m_pLabelGDIRes, data.m_pShareGDIRes[0]);
    EXPECT_EQ(link.m_pSecondGDIRes, data.m_pShareGDIRes[1]);
    // The two checks above would also pass if all four pointers were null or if both resources
    // were the same object; this one rules that out.
    EXPECT_NE(link.m_pLabelGDIRes, link.m_pSecondGDIRes);
    EXPECT_EQ(link.m_pMapEngine, &data.m_MapEngine);
    EXPECT_EQ(link.m_pZoomCtrl, &data.m_ZoomCtrl);
    EXPECT_EQ(link.m_pCfgOption, &config.option);
    // Only the address is compared, whatever type the field is declared with.
    EXPECT_EQ(static_cast<void*>(link.m_pConfig), static_cast<void*>(&config.general));
    EXPECT_EQ(link.m_pCfgGPS, &config.gps);
    EXPECT_EQ(link.m_pCfgRouteOption, &config.routeOption);
    EXPECT_EQ(link.m_pCfgRuntime, &config.runtime);
    EXPECT_EQ(link.m_pRouteCtrl, &data.m_RouteCtrl);
    EXPECT_EQ(link.m_pTrackLogCtrl, &data.m_TrackLog);
    EXPECT_EQ(link.m_pNaviCtrlData, &data.m_NaviCtrlData);
    EXPECT_EQ(link.m_pMyPOICtrl, &data.m_MyPOICtrl);
    EXPECT_EQ(link.m_pRectLmtCtrl, data.m_pDisplay->GetRectLmtCtrl());
    EXPECT_EQ(link.m_pLineIntersection, &data.m_LineIntersection);
    EXPECT_EQ(link.m_pPolyTextures, data.m_pDisplay->GetPolyTextures());
    EXPECT_EQ(link.m_pAniPOIBitmaps, data.m_pDisplay->GetAniPOIBitmaps());
    EXPECT_EQ(link.m_pRampBitmap, data.m_pDisplay->GetRampBitmap());
    EXPECT_EQ(link.m_p3DLMDBManager, &data.m_LandmarkDB);
    EXPECT_EQ(link.m_pNaviState, &data.m_NaviState);

    CStatusLink status;
    EXPECT_EQ(status.m_pNaviDeviceStatus, &data.m_Status);
}

TEST_F(SubsystemLinksTest, RoutePlannerAndNavigationControlLinks) {
    CWendaxCoreData& data = *g_pCoreData;
    SRoutingContext planner;
    // Unlike the paint and status records, this one is passed to its link function by hand.
    SYSLIB_LinkRoutePlannerData(&planner);
    EXPECT_EQ(planner.option, &data.m_SystemConfig.GetConfig().option);
    EXPECT_EQ(planner.routeOption, &data.m_SystemConfig.GetConfig().routeOption);
    EXPECT_EQ(planner.status, &data.m_Status);
    EXPECT_EQ(planner.routeCtrl, &data.m_RouteCtrl);
    EXPECT_EQ(planner.mapEngine, &data.m_MapEngine);
    EXPECT_EQ(planner.naviState, &data.m_NaviState);

    CNaviCtrl navi;
    SNaviModeRecord mode;
    // Set before linking, to show that the link function leaves this field alone.
    navi.naviMode = &mode;
    SYSLIB_LinkNaviCtrl(static_cast<void*>(&navi));
    EXPECT_EQ(navi.naviMode, &mode);  // kept
    EXPECT_EQ(navi.routeCtrl[0], &data.m_RouteCtrl);
    // This record takes m_EngineMap, while the map paint and route planner records take
    // m_MapEngine. They are separate members, so the two must not be swapped.
    EXPECT_EQ(navi.mapEngine, &data.m_EngineMap);
    // Asking again gives the same pointer because the player is kept as long as the selected voice
    // does not change.
    EXPECT_EQ(navi.voicePlayer, data.GetActivePlaySound());
}

TEST_F(SubsystemLinksTest, NullRecordOrNoCoreDataChangesNothing) {
    // These four calls have no expectation of their own: the test passes them by returning without
    // touching the null record.
    SYSLIB_LinkMapData(nullptr);
    SYSLIB_LinkMapPaint(nullptr);
    SYSLIB_LinkStatus(nullptr);
    SYSLIB_LinkRoutePlannerData(nullptr);
    CWendaxCoreData* data = g_pCoreData;
    g_pCoreData = nullptr;
    // The functions are still installed, so this constructor does call one; it finds no core data
    // and the fields stay null.
    CMapPaintLink link;
    EXPECT_EQ(link.m_pMapEngine, nullptr);
    EXPECT_EQ(link.m_pLabelGDIRes, nullptr);
    EXPECT_EQ(link.m_pNaviState, nullptr);
    // Put back so that TearDown deletes the object.
    g_pCoreData = data;
}

}  // namespace
