/*
 * Overwrites the zoom control's palette number on every pass while core data exists.
 */
#include "app/processes/monitor_daylight_process.h"

#include "app/core/wendax_core_data.h"

int CProfileDaylightMonitorProcess::DoFunction() {
    if (g_pCoreData) {
        g_pCoreData->m_ZoomCtrl.m_nColorPalette = g_pCoreData->m_Status.m_byNightMode;
    }
    return PROCESS_CONTINUE;
}
