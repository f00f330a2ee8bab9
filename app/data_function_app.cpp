#include "app/data_function_app.h"

#include "app/wendax_core_data.h"

int CDataFunctionApp::InitDataCenter() {
    if (!g_pCoreData || !g_pCoreData->InitWendaxSet()) {
        return 0;
    }
    return g_pCoreData->InitNaviSystem() ? 1 : 0;
}

void CDataFunctionApp::CloseMap() {
    if (g_pCoreData) {
        g_pCoreData->m_MapEngine.Close();
    }
}

void CDataFunctionApp::LoadMapLangRltFile() {
    if (!g_pCoreData) {
        return;
    }
    g_pCoreData->LoadMapLangFile();
    g_pCoreData->m_LangStringFile.Close();
    unsigned short path[CWendaxCoreData::kPathUnits];
    if (g_pCoreData->GetCfgPath_LangResource(path)) {
        g_pCoreData->m_LangStringFile.Open(path);
    }
    g_pCoreData->InitPOIData();
}

void CDataFunctionApp::ConfigUpdate(int save) {
    if (!g_pCoreData) {
        return;
    }
    if (save) {
        g_pCoreData->SaveConfigToFile();
    }
    g_pCoreData->m_SystemConfig.ServiceUpdate(nullptr);
}
