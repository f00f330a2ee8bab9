#include "app/core/ix_wendax.h"

#include <cstdlib>

#include "app/functions/core_function_app.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/core/load_string.h"
#include "app/core/subsystem_links.h"
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"
#include "drawing/text/font_lib.h"
#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "foundation/pool_heap.h"
#include "host/gps_satellite.h"
#include "host/host_bridge.h"
#include "host/process_core.h"
#include "mapengine/database/map_key_file.h"
#include "raster/graph_lib.h"
#include "ui/lists/list_slide_process.h"
#include "ui/tools/mouse_tool.h"
#include "ui/tools/repeat_down_process.h"
#include "ui/scenes/layout_switch_note.h"
#include "ui/scenes/scene_loop.h"
#include "ui/scenes/screen_scene.h"
#include "ui/fonts/ui_font.h"
#include "ui/controls/ui_string_source.h"
#include "ui/controls/ui_text.h"
#include "ui/views/ui_view.h"

CIxWendax g_obApp;
CScreenScene* m_pScreenScene = nullptr;

namespace {

constexpr unsigned int kHeapBytes = 0x100000;
constexpr unsigned int kFileCacheBytes = 0xA00000;
// Below this sum of width and height the screen is small: smaller glyphs, a smaller glyph cache.
constexpr int kSmallScreenSum = 640;
constexpr unsigned int kRootBackColor = 0x41332E;
constexpr int kRootBitCount = 24;
// The setting that names the deployment's map key file (read once at start-up, before any map
// opens); without it the decryptor keeps the keys handed to it before, if any.
constexpr char kMapKeyFileVariable[] = "NAVCORE_MAP_KEY_FILE";

constexpr uint32_t kJobStartupNotice = 0x60010000;
constexpr uint32_t kJobStartupNoticeAgain = 0x60020000;
constexpr uint32_t kJobMainMenu = 0x02000000;
constexpr int kStartupNoticeScene = 3017;
constexpr int kForegroundJobProcess = 294;
constexpr int kStartupProcess = 257;

void SetGraphicsBudget(int width, int height) {
    if (width + height < kSmallScreenSum) {
        MGraphSetMaxFontSize(48, 48);
        MGraphSetFontCacheSize(0x100000);
    } else {
        MGraphSetMaxFontSize(80, 80);
        MGraphSetFontCacheSize(0x300000);
    }
}

}  // namespace

CIxWendax::CIxWendax() {
    g_pProcessCore = &g_ProcessCore;
    ClearGpsSatellites(g_gps_satellite);
}

CIxWendax::~CIxWendax() {
    ReleaseStartUpScenes();
}

bool CIxWendax::AcceptsDataRoot(const unsigned short* dataRoot) {
    return SWendaxCfg_Environment::AcceptsRoot(dataRoot);
}

int CIxWendax::InitMLib(void* context, const unsigned short* dataRoot) {
    // A data root the folder tree cannot be built on stops here, before anything is made.
    if (!AcceptsDataRoot(dataRoot)) {
        return 0;
    }
    int width = Ext_GetWidth();
    int height = Ext_GetHeight();
    MHeapInit(kHeapBytes);
    MFileSystemInit(kFileCacheBytes);
    MMathInit();
    if (const char* keys = std::getenv(kMapKeyFileVariable); keys && *keys) {
        LoadMapKeyFile(keys);
    }
    SetGraphicsBudget(width, height);
    MGraphInit(width, height);
    delete g_pCoreData;
    g_pCoreData = new CWendaxCoreData(dataRoot);
    // The texts and captions of the screens' packages name their language strings by id.
    UISetStringSource(static_cast<UIStringSource>(&LoadString));
    return g_pCoreData->Init(context);
}

int CIxWendax::InitWendaxSence(void* context) {
    CLayoutSwitchServiceNote::SetSystemLayoutType(CLayoutSwitchServiceNote::LAYOUT_LANDSCAPE);
    InstallSubsystemLinks();
    int sceneMade = InitScene(context);
    InitProcess();
    InitStartUpScenes();
    return sceneMade;
}

int CIxWendax::InitScene(void* context) {
    ReleaseStartUpScenes();
    m_pScreenScene = new CScreenScene(nullptr, 1, 1);
    if (!m_pScreenScene->CreateDevice(nullptr, context, 1, Ext_GetWidth(), Ext_GetHeight(), kRootBitCount,
                                      1)) {
        return 0;
    }
    m_pScreenScene->SetActive(1);
    m_pScreenScene->SetVisible(1);
    m_pScreenScene->SetBackColor(kRootBackColor);
    m_pScreenScene->EnableClearBack(1);
    return 1;
}

int CIxWendax::InitProcess() {
    CNUIListSlideProcess::Register();
    auto* repeatDown = new CNUIRepeatDownProcess();
    repeatDown->SetPriority(2);
    if (!g_obProcessFunctionApp.InsertStdSystemProcess(repeatDown, CNUIRepeatDownProcess::kProcessID)) {
        delete repeatDown;
    }
    g_obCoreFunctionApp.ChangeForeground();
    if (!g_pCoreData) {
        return 0;
    }
    CProcessTarget* jobTarget = g_pCoreData->GetProcessTarget(TARGET_FOREGROUND_JOB);
    jobTarget->SetData(&g_pCoreData->m_ForegroundJobInfo, 0);
    return g_obProcessFunctionApp.InsertStdTargetProcess(jobTarget, kForegroundJobProcess,
                                                         static_cast<_EGE_ProcessPriority>(3)) != nullptr;
}

int CIxWendax::InitStartUpScenes() {
    g_obSystemFunctionApp.ChangeJob(kJobStartupNotice, -1, nullptr);
    if (!g_pCoreData) {
        return 0;
    }
    CProcessTarget* startupTarget = g_pCoreData->GetProcessTarget(TARGET_STARTUP);
    startupTarget->SetData(g_pCoreData, 0);
    return g_obProcessFunctionApp.InsertStdTargetProcess(startupTarget, kStartupProcess,
                                                         PROCESS_PRIORITY_DEFAULT) != nullptr;
}

// The main menu follows unless the notice is to be shown again. Only one job can be asked for at a
// time, so the main menu is asked for only when the notice is not.
void CIxWendax::CloseStartUpScenes() {
    if (!g_pCoreData) {
        return;
    }
    g_pCoreData->GetProcessTarget(TARGET_STARTUP)->CleanInstruction();
    g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kStartupNoticeScene), CLOSE_SCENE_DESTROY);
    if (g_pCoreData->m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kStartupNotice)) {
        g_obSystemFunctionApp.ChangeJob(kJobStartupNoticeAgain, -1, nullptr);
        return;
    }
    // A route that the start-up restored from the route file but has not planned: navigation
    // starts again and the planning process plans it. Without restored targets there is nothing to
    // navigate, and a start detection would wait for a plan that never comes.
    CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    if (!route.GetNavigatorResult(0) && route.GetTargetCount() > 0) {
        g_obNaviFunctionApp.StartNavigation(0);
    }
    g_obSystemFunctionApp.ChangeJob(kJobMainMenu, -1, nullptr);
}

void CIxWendax::InitWendaxApp(void* fontContext) {
    CUIFont::InitShareFont(fontContext);
    CUIText::SetDefaultFontCut(UI_FONT_CUT_WHOLE_WORD_MARKER);
}

void CIxWendax::CloseMap() {
    g_obDataFunctionApp.CloseMap();
}

void CIxWendax::MainProc() {
    if (g_ProcessCore.IsRunning()) {
        g_ProcessCore.GameProc(0, -1);
    }
}

int CIxWendax::GetPresentStatus() const {
    return m_pScreenScene && m_pScreenScene->IsPresentEnabled() ? 1 : 0;
}

void CIxWendax::EnablePresent(int enable) {
    if (m_pScreenScene) {
        m_pScreenScene->EnablePresent(enable);
    }
}

int CIxWendax::SceneProc() {
    SceneLoop();
    return 0;
}

int CIxWendax::MouseProc(tagMSG& msg) {
    if (m_pfnMouseObserver) {
        m_pfnMouseObserver(msg);
    }
    return CMouseTool::DoMouseTool(msg, nullptr, 0);
}

void CIxWendax::SwitchScreenLayout() {
    if (!g_pCoreData) {
        return;
    }
    g_pCoreData->m_MapEngine.Dijkstra_Cancel();
    int width = Ext_GetWidth();
    int height = Ext_GetHeight();
    CLayoutSwitchServiceNote::SetSystemLayoutType(width > height ? CLayoutSwitchServiceNote::LAYOUT_LANDSCAPE
                                                                 : CLayoutSwitchServiceNote::LAYOUT_PORTRAIT);
    g_pCoreData->m_LandmarkDB.CloseDBFile();
    CUIView::m_UIGroupManager.ReleaseAll();
    g_pCoreData->ResetMMPsuResource();
    unsigned short profile[CWendaxCoreData::kPathUnits];
    g_pCoreData->GetCfgPath_Profile(profile);
    g_pCoreData->m_MapProfile.LoadMPB(profile);
    g_pCoreData->LoadMapLangFile();
    g_pCoreData->LoadMapIconFile();
    // The glyph size and cache budget chosen at start-up stay.
    MGraphExit();
    MGraphInit(width, height);
    CLayoutSwitchServiceNote::NotifyChanges();
    SceneLoop();
}

void CIxWendax::ExitWendaxSence() {
    // A worker still running (the start-up's loading, a route search) reads the map: it ends
    // before the map closes under it.
    g_ProcessCore.StopThreadWorkers();
    CloseMap();
    g_obDataFunctionApp.ConfigUpdate(1);
}

void CIxWendax::ExitWendaxApp() {
    g_ProcessCore.TerminateProcess();
    CSceneBase::Exit();
    auto& scenes = CSceneBase::m_ScenePtrList;
    for (auto* node = scenes.GetHead(); node != nullptr;) {
        auto* next = node->next;
        CSceneBase* scene = node->object;
        if (scene == m_pScreenScene) {
            m_pScreenScene = nullptr;
        }
        scene->ReleaseRes();
        delete scene;
        node = next;
    }
}

void CIxWendax::ReleaseMLib() {
    if (g_pCoreData) {
        g_pCoreData->ReleaseShareGDIRes();
        delete g_pCoreData;
        g_pCoreData = nullptr;
    }
    MGraphExit();
    MFileSystemExit();
    MHeapExit();
}

void CIxWendax::ReleaseStartUpScenes() {
    if (m_pScreenScene) {
        m_pScreenScene->ReleaseRes();
        delete m_pScreenScene;
        m_pScreenScene = nullptr;
    }
}
