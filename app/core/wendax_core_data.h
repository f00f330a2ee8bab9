#pragma once
// The core data object: the single owner of the application's long-lived services, reached
// through g_pCoreData. The application object creates it at start-up with the data root, after
// the base libraries and before any scene or process, and destroys it at shut-down. It builds
// every file path under the data root, opens the UI resource packages on demand and chooses the
// active navigation voice player.
//
// Its members are public: screens, painters and processes reach them through the link records
// and the function apps. Members of the map display and of the voice prompts (picture sets,
// drawing resources, sound players) come from the makers those subsystems install.
#include <cstdint>

#include "app/core/foreground_job_info.h"
#include "app/core/lang_string_file.h"
#include "app/stores/mypoi_ctrl.h"
#include "app/core/navi_device_status.h"
#include "app/core/navi_state.h"
#include "app/core/psu_table.h"
#include "app/settings/system_config_agenda.h"
#include "app/settings/system_param_shell.h"
#include "app/stores/track_log_ctrl.h"
#include "app/core/wendax_environment.h"
#include "foundation/geometry_types.h"
#include "guidance/engine_map.h"
#include "guidance/navigation_route.h"
#include "guidance/route_ctrl.h"
#include "guidance/route_simulate.h"
#include "host/position_device.h"
#include "host/process_target.h"
#include "mapengine/map_engine.h"
#include "mapengine/style/map_profile.h"
#include "mapengine/style/zoom_ctrl.h"
#include "threed/landmark_db_manager.h"
#include "threed/line_intersection.h"
#include "ui/tools/ui_button_tool.h"
#include "ui/packages/ui_group_manager.h"
#include "ui/tools/ui_scroll_bar_tool.h"
#include "ui/tools/ui_tool.h"

class CMapDisplayMembers;
class CVoicePlayers;
class CPlaySound;
class CPlaySoundNaviBond;
class CShareGDIRes;
class CRampBitmap;

// The last external command, kept until the data-exchange process executes it.
struct SExternalCommandRecord {
    int id;
    int x;  // position in map micro-degrees
    int y;
    unsigned short text[64];  // zero-terminated, at most 63 units
};
static_assert(sizeof(SExternalCommandRecord) == 140, "external-command record layout");

// What the map-fetch process works with; the start-up fills it before the process starts. The
// layout bytes and POI layer flags are the map function app's copy of the display switches.
struct SMapFetchContext {
    CPositionDevice* positionDevice = nullptr;
    CZoomCtrl* zoomCtrl = nullptr;
    CMapEngine* mapEngine = nullptr;
    uint8_t layout[3] = {0, 1, 0};
    uint8_t poiLayers[256] = {};
    SWendaxCfg_Option* option = nullptr;
    CRampBitmap* rampBitmap = nullptr;
    SNaviCtrlData* naviCtrlData = nullptr;
    uint8_t northUp = 0;
    int32_t building3D = 0;
    int32_t refetchRequest = 0;
};

// What the route-planning process works with; the start-up fills it before the process starts.
struct SRoutingContext {
    SWendaxCfg_Option* option = nullptr;
    SWendaxCfg_RouteOption* routeOption = nullptr;
    SNaviDeviceStatusData* status = nullptr;
    CRouteCtrl* routeCtrl = nullptr;
    CMapEngine* mapEngine = nullptr;
    SWendaxNaviState* naviState = nullptr;
};

// The process-target slots of the core data, by the process that runs on each.
enum ECoreProcessTarget : int {
    TARGET_FOREGROUND_JOB = 0,
    TARGET_DAYLIGHT_MONITOR = 1,
    TARGET_DATA_EXCHANGE = 2,
    TARGET_STARTUP = 3,
    TARGET_MAP_FETCH = 5,
    TARGET_PROFILE_SWITCH = 6,
    TARGET_GPS_IMITATION = 7,
    TARGET_CONFIG_AUTO_SAVE = 9,
    TARGET_GPS_INDICATE = 10,
    TARGET_TRACK_LOG = 11,
    TARGET_TRACK_PLAY = 12,
    TARGET_TRIP_COMPUTER = 13,
    TARGET_GPS_BROADCAST = 14,
    TARGET_ROUTING_PATH = 15,
    CORE_PROCESS_TARGETS = 21,
};

struct SWendaxCoreData {
    SWendaxCoreData();
    ~SWendaxCoreData();
    SWendaxCoreData(const SWendaxCoreData&) = delete;
    SWendaxCoreData& operator=(const SWendaxCoreData&) = delete;

    CUITool m_UITool;
    CUIButtonTool m_UIButtonTool;
    CUIScrollBarTool m_UIScrollBarTool;
    SWendaxCfg_Environment m_Environment;
    CSystemConfigAgenda m_SystemConfig;
    CSystemParamShell m_ParamShell;
    CMyPOICtrlDep m_MyPOICtrl;
    CRouteCtrl m_RouteCtrl{1};
    // The navigation control data holds the map matcher and the next-turn facts as well.
    CNaviCtrl m_NaviCtrlData;
    uint8_t m_NaviCtrlSpare[20] = {};
    SWendaxNaviState m_NaviState;
    SNaviDeviceStatusData* m_pStatus = nullptr;
    SNaviDeviceStatusData m_Status;
    CMapEngine m_MapEngine;
    CEngineMap m_EngineMap{m_MapEngine};  // the facade as guidance reads the map
    CMMapProfile m_MapProfile;
    SMapFetchContext m_MapFetch;
    SRoutingContext m_Routing;
    CRouteSimulate m_RouteSimulate;
    CTrackLogCtrl m_TrackLog;
    CPositionDevice m_PositionDevice;
    CZoomCtrl m_ZoomCtrl;
    CLineIntersection m_LineIntersection;
    CMapDisplayMembers* m_pDisplay = nullptr;  // picture sets and the label overlap control
    CShareGDIRes* m_pShareGDIRes[2] = {};
    CLangUStringFile m_LangStringFile;
    C3DLMDBManager m_LandmarkDB;
    CUIGroupManager m_UIGroupManager;
    CVoicePlayers* m_pVoicePlayers = nullptr;
    CPlaySound* m_pPlaySoundBond = nullptr;  // the system-sound player
    const unsigned short* m_pSoundsFolder = nullptr;
    CPlaySoundNaviBond* m_pActivePlaySound = nullptr;
    int m_nActiveVoiceId = -1;  // the voice the active player was made for
    SExternalCommandRecord m_Command{};
    int m_nCommandPending = 0;
    bool m_bConfigLoaded = false;  // InitWendaxSet has run
    CForegroundJobInfo m_ForegroundJobInfo;
    CProcessTargetOwner m_ProcessTargets[CORE_PROCESS_TARGETS];
};

class CWendaxCoreData : public SWendaxCoreData {
public:
    static constexpr int kPathUnits = SWendaxCfg_Environment::kPathUnits;

    // Builds the folder tree under the data root ("/sdcard/RedoRE/" for none) and links the
    // members to one another.
    explicit CWendaxCoreData(const unsigned short* dataRoot);
    // Destroys the active voice player, saves the configuration, closes the favourites and every
    // UI package, then deletes the drawing resources.
    virtual ~CWendaxCoreData();

    // Creates the two shared drawing resources; returns 1.
    virtual int Init(void* context);
    // Deletes the second and then the first shared drawing resource.
    void ReleaseShareGDIRes();

    // Paths: each writes into a buffer of 260 units and answers 1 when the file or folder exists.
    int GetCfgPath_IniFile(unsigned short* out);
    int GetCfgPath_DefaultConfig(unsigned short* out);
    int GetCfgPath_UserFile(unsigned short* out);
    int GetCfgPath_POIFile(unsigned short* out);
    int GetCfgPath_PhoneImeResFile(unsigned short* out);
    int GetCfgPath_TravelBook(unsigned short* out);
    int GetCfgPath_ChinaQPin(unsigned short* out);
    int GetCfgPath_PolyTextureFile(unsigned short* out);
    int GetCfgPath_China3City(unsigned short* out);
    int GetCfgPath_MapResource(unsigned short* out);
    int GetCfgPath_RoutePreferIniFile(unsigned short* out);
    int GetCfgPath_3DDMFile(unsigned short* out);
    int GetCfgPath_RampVRFile(unsigned short* out);
    int GetCfgPath_SystemIcon(unsigned short* out, emPsuId id);
    int GetCfgPath_Profile(unsigned short* out);
    int GetCfgPath_LangResource(unsigned short* out);
    int GetCfgPath_NaviComObj(unsigned short* out, emPsuId id);
    int GetCfgPath_MainUI(unsigned short* out, emPsuId id, int withSubPath);
    // The UI set's sub-path ("/<set name>", else "/<three-digit map header word>", else empty) and
    // the size sub-path (always empty), at most 32 units each.
    void GetSubPath_UI(unsigned short* out);
    void GetSubPath_Size(unsigned short* out);

    // The opened package file of a UI package (through the block cache when cached is non-zero),
    // opened on first use; null when it is missing or cannot be opened.
    CGFile* GetMMFile_MainUI(emPsuId id, int cached);
    // Closes and frees every opened package file.
    void ResetMMPsuResource();
    int InitMMPsuResource() { return 1; }

    // Configuration and data loading.
    void InitConfig();
    int InitWendaxSet();
    // Saves the configuration to the user file; 0 until InitWendaxSet has loaded it, so that a
    // record of defaults never replaces the user's file.
    int SaveConfigToFile();
    void RestoreWendaxSet();
    int InitNaviSystem();
    int InitPOIData();
    // With load non-zero: reads the map's parameter file at path, then route control's route
    // presets and avoidance groups and the configuration's map parameters from it; 1. With load 0
    // nothing is read and 0 is returned.
    int LoadMapIniFile(const unsigned short* path, int load);
    int LoadMapIconFile();
    int LoadMapLangFile();

    // The navigation voice player of the selected voice, made or replaced as needed; null for a
    // silent voice or when no player maker is installed.
    CPlaySoundNaviBond* GetActivePlaySound();

    // Clears the command record, stores id, position and at most 63 units of text, and marks the
    // command pending.
    void SaveCommandData(int id, const unsigned short* text, tagPOINT position);

    const unsigned short* GetFolder(int slot) const { return m_Environment.GetPath(slot); }
    // The process target of a slot (0 to 20).
    CProcessTarget* GetProcessTarget(int slot) const { return m_ProcessTargets[slot].GetTarget(); }
    CPositionDevice& GetPositionDevice() { return m_PositionDevice; }
    const SExternalCommandRecord& GetCommandData() const { return m_Command; }
    bool IsCommandPending() const { return m_nCommandPending != 0; }

private:
    void DestroyActivePlaySound();
    // The UI folder: root + "/<width>x<height>", with the UI and size sub-paths when asked.
    void GetUIFolder(unsigned short* out, int withSubPath);
};

extern CWendaxCoreData* g_pCoreData;
