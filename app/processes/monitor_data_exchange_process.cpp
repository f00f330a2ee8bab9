#include "app/processes/monitor_data_exchange_process.h"

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/core/wendax_core_data.h"

namespace {

// The host is trusted, but a point off every map would still wipe the user's route for nothing.
bool IsOnSomeMap(const SExternalCommandRecord& command) {
    return command.x >= -CDataFunctionApp::kMaxAbsX && command.x <= CDataFunctionApp::kMaxAbsX &&
           command.y >= -CDataFunctionApp::kMaxAbsY && command.y <= CDataFunctionApp::kMaxAbsY;
}

void NavigateTo(SExternalCommandRecord& command) {
    if (!IsOnSomeMap(command)) {
        return;
    }
    // The record is public: its text is terminated here whatever wrote it.
    command.text[sizeof(command.text) / sizeof(command.text[0]) - 1] = 0;
    g_obDataFunctionApp.Route_DeleteAllNodes();
    g_obDataFunctionApp.Route_AddRouteNode(1, tagPOINT{command.x, command.y}, command.text, 1, -1);
    g_obNaviFunctionApp.StartNavigation(1);
}

}  // namespace

int CDataExchangeProcess::DoFunction() {
    if (!g_pCoreData || g_pCoreData->m_nCommandPending < 1) {
        return PROCESS_CONTINUE;
    }
    CWendaxCoreData& data = *g_pCoreData;
    if (data.m_Command.id == kCommandNavigateTo) {
        NavigateTo(data.m_Command);
    }
    data.m_Command = SExternalCommandRecord{};
    data.m_nCommandPending = 0;
    return PROCESS_CONTINUE;
}
