#include "app/functions/data_function_app.h"

#include "app/core/wendax_core_data.h"
#include "foundation/file_path.h"
#include "foundation/mstring.h"
#include "foundation/text_convert.h"

namespace {

constexpr unsigned kPrefixBytes = 3 * SWendaxCfg_General::kMapPrefixUnits;

// The map folder and file prefix of the configuration as 8-bit texts; false when either does not
// convert whole (a cut folder would name another map).
bool MapFolderAndPrefix(const SWendaxCfg_General& general, char* folder, char* prefix) {
    unsigned short text[SWendaxCfg_General::kMapFolderUnits];
    general.GetText(SWendaxCfg_General::kMapFolder, SWendaxCfg_General::kMapFolderUnits, text);
    if (!MNarrowPath(text, folder, kNarrowPathCapacity)) {
        return false;
    }
    general.GetText(SWendaxCfg_General::kMapPrefix, SWendaxCfg_General::kMapPrefixUnits, text);
    return MNarrowPath(text, prefix, kPrefixBytes);
}

// The route preferences beside the map: prefix + "prp" + ".kuf" in the map folder; read when the
// file exists.
void LoadRoutePreferences(CWendaxCoreData& data) {
    const SWendaxCfg_General& general = data.m_SystemConfig.GetConfig().general;
    unsigned short folder[SWendaxCfg_General::kMapFolderUnits];
    unsigned short name[SWendaxCfg_General::kMapPrefixUnits + 4];
    general.GetText(SWendaxCfg_General::kMapFolder, SWendaxCfg_General::kMapFolderUnits, folder);
    general.GetText(SWendaxCfg_General::kMapPrefix, SWendaxCfg_General::kMapPrefixUnits, name);
    static const unsigned short kSuffix[] = {'p', 'r', 'p', 0};
    static const unsigned short kExtension[] = {'k', 'u', 'f', 0};
    MStrCat(name, kSuffix);
    unsigned short path[SWendaxCfg_General::kMapFolderUnits + SWendaxCfg_General::kMapPrefixUnits + 8];
    FnFullPath(path, folder, name, kExtension);
    data.LoadMapIniFile(path, FnIsFileExist(path));
}

}  // namespace

int CDataFunctionApp::InitDataCenter() {
    if (!g_pCoreData || !g_pCoreData->InitWendaxSet()) {
        return 0;
    }
    return g_pCoreData->InitNaviSystem() ? 1 : 0;
}

int CDataFunctionApp::OpenMap() {
    if (!g_pCoreData) {
        return 0;
    }
    CWendaxCoreData& data = *g_pCoreData;
    char folder[kNarrowPathCapacity];
    char prefix[kPrefixBytes];
    if (!MapFolderAndPrefix(data.m_SystemConfig.GetConfig().general, folder, prefix)) {
        return 0;
    }
    static const SScreenCfg kScreen{10, 10, 0, 0};
    if (data.m_MapEngine.Open(folder, prefix, "", &kScreen, nullptr) != 1) {
        data.m_MapEngine.Close();
        return 0;
    }
    unsigned short profile[CWendaxCoreData::kPathUnits];
    data.GetCfgPath_Profile(profile);
    const int profileLoaded = data.m_MapProfile.LoadMPB(profile);
    LoadRoutePreferences(data);
    data.LoadMapIconFile();
    if (!profileLoaded) {
        data.m_MapEngine.Close();
        return 0;
    }
    return 1;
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

int CDataFunctionApp::RouteResultInit() {
    if (!g_pCoreData) {
        return 0;
    }
    static const unsigned short kName[] = {'R', 'o', 'u', 't', 'e', 'T', 'm', 'p', '1', '7', 0};
    static const unsigned short kExtension[] = {'d', 'a', 't', 0};
    unsigned short path[CWendaxCoreData::kPathUnits + 16];
    FnFullPath(path, g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_SAVE), kName, kExtension);
    g_pCoreData->m_RouteCtrl.SetFileName(path);
    return g_pCoreData->m_RouteCtrl.LoadFromFile(nullptr);
}

void CDataFunctionApp::GPS_OpenDevice() {}
void CDataFunctionApp::GPS_CloseDevice() {}
void CDataFunctionApp::GPS_SetRMCMode(uint8_t) {}
void CDataFunctionApp::SearchValidMap(int) {}
void CDataFunctionApp::PhotoPlayProcess(int) {}

int CDataFunctionApp::CreateJpegThumbnail(unsigned short*, int, int) {
    return 0;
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
