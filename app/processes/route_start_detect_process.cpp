/*
 * Polls the shared navigation state each frame and, once it exists with m_nRouteState at zero,
 * arranges the scenes before calling GoNavi, then finishes so that guidance starts once.
 */
#include "app/processes/route_start_detect_process.h"

#include "app/functions/function_apps.h"
#include "app/processes/map_motion_target_data.h"
#include "app/functions/navi_function_app.h"
#include "app/core/wendax_core_data.h"

int CNavigationStartDetectProcess::DoFunction() {
    const auto* routing = TargetDataOf<SRoutingContext>(*this);
    if (!routing || !routing->naviState || routing->naviState->m_nRouteState) {
        return PROCESS_CONTINUE;
    }
    g_obNaviFunctionApp.ArrangeSceneByScenario();
    g_obNaviFunctionApp.GoNavi();
    return PROCESS_FINISHED;
}
