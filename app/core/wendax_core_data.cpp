#include "app/core/wendax_core_data.h"

#include "app/core/map_display_members.h"
#include "app/settings/system_param_runtime.h"
#include "app/core/voice_players.h"
#include "foundation/mstring.h"

CWendaxCoreData* g_pCoreData = nullptr;

namespace {

constexpr int kCommandTextUnits = 63;

const unsigned short* Units(const char16_t* text) {
    return reinterpret_cast<const unsigned short*>(text);
}

}  // namespace

SWendaxCoreData::SWendaxCoreData()
    : m_pDisplay(CMapDisplayMembers::Make()), m_pVoicePlayers(CVoicePlayers::Make()) {
    m_NaviCtrlData.ResetNavigatorData();
    if (m_pVoicePlayers) {
        m_pPlaySoundBond = m_pVoicePlayers->NewSystemSoundPlayer();
    }
}

SWendaxCoreData::~SWendaxCoreData() {
    if (m_pVoicePlayers) {
        m_pVoicePlayers->DeleteSystemSoundPlayer(m_pPlaySoundBond);
    }
    delete m_pVoicePlayers;
    delete m_pDisplay;
}

CWendaxCoreData::CWendaxCoreData(const unsigned short* dataRoot) {
    m_Environment.InitEnvironment(dataRoot);
    m_RouteCtrl.SetMapEngine(&m_EngineMap);
    m_pStatus = &m_Status;
    m_RouteSimulate.SetRouteCtrl(&m_RouteCtrl);
    m_pSoundsFolder = GetFolder(SWendaxCfg_Environment::PATH_SOUNDS);
    m_pActivePlaySound = nullptr;
    m_UITool.Connect();
    m_UIButtonTool.Connect();
    m_UIScrollBarTool.Connect();
    InitMMPsuResource();
}

CWendaxCoreData::~CWendaxCoreData() {
    DestroyActivePlaySound();
    RestoreWendaxSet();
    ResetMMPsuResource();
    ReleaseShareGDIRes();
}

void CWendaxCoreData::ReleaseShareGDIRes() {
    for (int i = 1; i >= 0; --i) {
        if (m_pShareGDIRes[i] && m_pDisplay) {
            m_pDisplay->DeleteShareGDIRes(m_pShareGDIRes[i]);
        }
        m_pShareGDIRes[i] = nullptr;
    }
}

int CWendaxCoreData::Init(void* context) {
    if (m_pDisplay) {
        m_pShareGDIRes[0] = m_pDisplay->NewShareGDIRes(context);
        m_pShareGDIRes[1] = m_pDisplay->NewShareGDIRes(context);
    }
    m_pSoundsFolder = GetFolder(SWendaxCfg_Environment::PATH_SOUNDS);
    return 1;
}

void CWendaxCoreData::InitConfig() {
    unsigned short folder[kPathUnits];
    MStrCpy(folder, GetFolder(SWendaxCfg_Environment::PATH_ROOT));
    MStrCat(folder, Units(u"Maps/CN"));
    m_SystemConfig.SetMapFolder(folder);
    m_SystemConfig.SetMapPrefix(Units(u"J8_Q2_"));
}

int CWendaxCoreData::InitWendaxSet() {
    InitConfig();
    unsigned short path[kPathUnits];
    if (GetCfgPath_DefaultConfig(path)) {
        m_SystemConfig.LoadFromFile(path);
    }
    if (GetCfgPath_UserFile(path)) {
        m_SystemConfig.LoadFromFile(path);
    }
    if (GetCfgPath_IniFile(path)) {
        m_ParamShell.LoadFromFile(path, &m_SystemConfig);
    }
    if (GetCfgPath_PolyTextureFile(path) && m_pDisplay) {
        m_pDisplay->OpenPolyTexturePack(path);
    }
    m_bConfigLoaded = true;
    return 1;
}

int CWendaxCoreData::SaveConfigToFile() {
    if (!m_bConfigLoaded) {
        return 0;
    }
    unsigned short path[kPathUnits];
    GetCfgPath_UserFile(path);
    return m_SystemConfig.SaveConfig(path);
}

void CWendaxCoreData::RestoreWendaxSet() {
    SaveConfigToFile();
    m_MyPOICtrl.Destroy();
}

int CWendaxCoreData::InitNaviSystem() {
    // The stored navigation position becomes route control's car position.
    const SWendaxCfg_General& general = m_SystemConfig.GetConfig().general;
    m_RouteCtrl.SetCarPosition(tagPOINT{general.Int(SWendaxCfg_General::kNaviCentreX),
                                        general.Int(SWendaxCfg_General::kNaviCentreY)});
    return 1;
}

int CWendaxCoreData::InitPOIData() {
    unsigned short path[kPathUnits];
    GetCfgPath_POIFile(path);
    return m_MyPOICtrl.Create(path);
}

int CWendaxCoreData::LoadMapIniFile(const unsigned short* path, int load) {
    if (!load) {
        return 0;
    }
    m_ParamShell.Read(path);
    // Presets and groups that the file does not name keep what route control holds.
    SRoutePreferMatrixArray presets;
    for (int k = 0; k < CRouteCtrl::kPresets; ++k) {
        presets.entries[k] = m_RouteCtrl.Preset(k);
    }
    m_ParamShell.LoadRoutePrefer(&presets, SRoutePreferMatrixArray::kEntries);
    for (int k = 0; k < CRouteCtrl::kPresets; ++k) {
        m_RouteCtrl.Preset(k) = presets.entries[k];
    }
    SRoutePreferAvoidParam avoid;
    for (int g = 0; g < SRoutePreferAvoidParam::kGroups; ++g) {
        avoid.groups[g] = m_RouteCtrl.SpecialLayerGroup(g);
    }
    m_ParamShell.LoadRouteAvoidPrefer(&avoid);
    for (int g = 0; g < SRoutePreferAvoidParam::kGroups; ++g) {
        m_RouteCtrl.SpecialLayerGroup(g) = avoid.groups[g];
    }
    SWendaxCfg_Runtime& runtime = m_SystemConfig.GetConfig().runtime;
    SSystemParam_Map map = ReadMapParam(runtime);
    m_ParamShell.LoadMapParam(&map);
    WriteMapParam(map, &runtime);
    return 1;
}

int CWendaxCoreData::LoadMapIconFile() {
    unsigned short path[kPathUnits];
    int result = 0;
    if (GetCfgPath_RampVRFile(path) && m_pDisplay) {
        result = m_pDisplay->OpenRampPack(path);
    }
    if (GetCfgPath_3DDMFile(path)) {
        m_LandmarkDB.OpenDBFile(path);
    }
    if (GetCfgPath_SystemIcon(path, PSU_MAP_ANI_POI) && m_pDisplay) {
        result = m_pDisplay->OpenAniPOIPackage(path);
    }
    return result;
}

int CWendaxCoreData::LoadMapLangFile() {
    unsigned short path[kPathUnits];
    if (GetCfgPath_NaviComObj(path, PSU_NAVI_COMMON_OBJECT) && m_pDisplay) {
        return m_pDisplay->OpenNaviObjectPackage(path);
    }
    return 0;
}

void CWendaxCoreData::SaveCommandData(int id, const unsigned short* text, tagPOINT position) {
    m_Command = SExternalCommandRecord{};
    m_Command.id = id;
    m_Command.x = position.x;
    m_Command.y = position.y;
    if (text) {
        MStrNCpy(m_Command.text, text, kCommandTextUnits);
    }
    m_nCommandPending = 1;
}
