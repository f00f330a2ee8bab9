/*
 * Calls ConfigUpdate from an endless timer process, and skips the call when the seed, its target
 * or the target's data is null.
 */
#include "app/processes/monitor_cfg_auto_save_process.h"

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"

CCfgAutoSaveProcess::CCfgAutoSaveProcess(int id) : CTimerProcess(id, TIMER_ENDLESS_LIFE, kIntervalSeconds) {}

int CCfgAutoSaveProcess::DoFunction() {
    CProcessSeed* seed = GetSeed();
    if (seed && seed->GetTarget() && seed->GetTarget()->GetData()) {
        g_obDataFunctionApp.ConfigUpdate(1);
    }
    return PROCESS_CONTINUE;
}
