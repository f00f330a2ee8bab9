#include "app/processes/navi_guidance_pass_process.h"

#include "app/processes/map_motion_target_data.h"
#include "app/core/wendax_core_data.h"

SNaviDataPair CNavigationPassProcess::GetData() {
    const SNaviDataPair* pair = TargetDataOf<SNaviDataPair>(*this);
    return pair ? *pair : SNaviDataPair{nullptr, nullptr};
}

int CNavigationPassProcess::DoFunction() {
    BeforePass();
    // Route following runs the steps in their order under route control's plan lock: the road
    // match, then on a matched road the assignment, the analysis, the turn result and its prompt
    // when a next turn is known and the map centre; on no road the clean-up; the reminders last.
    FollowFix();
    PublishRoadMatch();
    return PROCESS_FINISHED;
}

// The map painters (the plate of the car's own road, the car's height on a raised road) and
// route planning (the node the car drives toward) read the match from the navigation state block.
void CNavigationPassProcess::PublishRoadMatch() {
    const SNaviCtrlData* navi = GetData().navi;
    if (!g_pCoreData || !navi) {
        return;
    }
    const SMatchedRoad& matched = navi->matched;
    g_pCoreData->m_NaviState.SetRoadMatch(matched.road, matched.targetNode, matched.segment);
}

void CNavigationCarRouteProcess::BeforePass() {
    m_bRealDrive = !(g_pCoreData && g_pCoreData->m_pStatus && g_pCoreData->m_pStatus->m_bSimulating);
    SetFollowVehicle(m_bRealDrive);
}
