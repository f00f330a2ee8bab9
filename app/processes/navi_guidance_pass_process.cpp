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
    return PROCESS_FINISHED;
}

void CNavigationCarRouteProcess::BeforePass() {
    m_bRealDrive = !(g_pCoreData && g_pCoreData->m_pStatus && g_pCoreData->m_pStatus->m_bSimulating);
    SetFollowVehicle(m_bRealDrive);
}
