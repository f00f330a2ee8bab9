// The navigation scenarios of the configuration's option block and the job each plot opens.
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"

namespace {

// Each scenario record: its current plot, then a list of eight plots.
constexpr unsigned kScenarioRecordBytes = 9;

// The navigation job of each plot.
constexpr uint32_t kPlotJobs[CNaviFunctionApp::kPlotCount] = {
    0x01020000, 0x01010000, 0x01030000, 0x01040000, 0x01050100, 0x01060200, 0x01070400, 0x01080800,
};

SWendaxCfg_Option* Options() {
    return g_pCoreData ? &g_pCoreData->m_SystemConfig.GetConfig().option : nullptr;
}

// The current-plot byte of the active scenario (an out-of-range stored index counts as 0).
unsigned ActivePlotOffset(const SWendaxCfg_Option& option) {
    unsigned active = option.Byte(SWendaxCfg_Option::kScenarioActiveIndex);
    if (active >= CNaviFunctionApp::kScenarioCount) {
        active = 0;
    }
    return SWendaxCfg_Option::kPlotIndex + kScenarioRecordBytes * active;
}

}  // namespace

void CNaviFunctionApp::SwitchScenarioMode(uint8_t mode) {
    if (SWendaxCfg_Option* option = Options(); option && mode < kScenarioCount) {
        option->SetByte(SWendaxCfg_Option::kScenarioActiveIndex, mode);
    }
}

void CNaviFunctionApp::SwitchScenarioPlot(uint8_t plot) {
    if (SWendaxCfg_Option* option = Options(); option && plot < kPlotCount) {
        option->SetByte(ActivePlotOffset(*option), plot);
    }
}

uint8_t CNaviFunctionApp::GetCurScenarioPlotType() {
    const SWendaxCfg_Option* option = Options();
    return option ? option->Byte(ActivePlotOffset(*option)) : 0;
}

void CNaviFunctionApp::SwitchMapToNorth(bool north) {
    if (SWendaxCfg_Option* option = Options()) {
        option->SetByte(SWendaxCfg_Option::kMap2North, north ? 1 : 0);
    }
}

int CNaviFunctionApp::IsMapToNorth() {
    const SWendaxCfg_Option* option = Options();
    return option && option->Byte(SWendaxCfg_Option::kMap2North) == 1 ? 1 : 0;
}

void CNaviFunctionApp::ArrangeSceneByScenario() {
    const uint8_t plot = GetCurScenarioPlotType();
    if (Options() && plot < kPlotCount) {
        g_obSystemFunctionApp.ChangeJob(kPlotJobs[plot], -1, nullptr);
    }
}

void CNaviFunctionApp::ResetNavigatorData() {
    if (g_pCoreData) {
        g_pCoreData->m_NaviCtrlData.ResetNavigatorData();
    }
}
