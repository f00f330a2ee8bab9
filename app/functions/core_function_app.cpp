#include "app/functions/core_function_app.h"

#include "host/process_core.h"

void CCoreFunctionApp::ChangeForeground() {
    g_ProcessCore.SetRunning(1);
    g_ProcessCore.Timer(GETIMER_START);
}

void CCoreFunctionApp::ChangeBackground() {
    g_ProcessCore.SetRunning(0);
    g_ProcessCore.Timer(GETIMER_PAUSE);
}
