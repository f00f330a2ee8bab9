// The simulated drive along the planned route and the status flag that tells the screens.
#include "app/functions/data_function_app.h"
#include "app/core/wendax_core_data.h"

namespace {

void UpdateSimulatingFlag(CWendaxCoreData& data) {
    data.m_Status.m_bSimulating = data.m_RouteSimulate.GetRecordCount() > 0 ? 1 : 0;
}

}  // namespace

void CDataFunctionApp::MakeSimulation() {
    if (g_pCoreData) {
        g_pCoreData->m_RouteSimulate.MakeSimulateResult();
        UpdateSimulatingFlag(*g_pCoreData);
    }
}

void CDataFunctionApp::StopSimulation() {
    if (g_pCoreData) {
        g_pCoreData->m_RouteSimulate.ReleaseBuffer();
        UpdateSimulatingFlag(*g_pCoreData);
    }
}

int CDataFunctionApp::IsInSimulationg() {
    return g_pCoreData && g_pCoreData->m_RouteSimulate.GetRecordCount() > 0 ? 1 : 0;
}
