#include "app/route_start_detect_process.h"

#include "app/function_apps.h"
#include "app/map_motion_target_data.h"
#include "app/navi_function_app.h"
#include "app/wendax_core_data.h"

int CNavigationStartDetectProcess::DoFunction() {
    const auto* routing = TargetDataOf<SRoutingContext>(*this);
    if (!routing || !routing->naviState || routing->naviState->m_nRouteState) {
        return PROCESS_CONTINUE;
    }
    g_obNaviFunctionApp.ArrangeSceneByScenario();
    g_obNaviFunctionApp.GoNavi();
    return PROCESS_FINISHED;
}
